// The per-frame update of everything the player controls: wheels, special
// weapon, moves, jump, boost and bullet, each step seeing what the steps
// before it left.
#include "common/Convert.h"
#include "game/FrmSprite.h"

namespace game {

namespace {

// Moves a position by a fractional step, halves going to the even neighbour.
// A result outside 32 bits fails and the position keeps its value, as every
// failing assignment of the game does.
void MoveBy(std::int32_t& position, double step) {
    if (const auto moved = conv::RoundToInt32(position + step)) position = *moved;
}

}  // namespace

void FrmSprite::CheckDir() {
    const int groundLine = BackHeight - TankHeight;

    // Wheels: on the ground each tank cell is held for two frames.
    if (!Jumping) {
        if (TankTick == 0) TankFrameX = static_cast<std::int16_t>(TankFrameX + 188);
        TankTick = static_cast<std::int16_t>(TankTick + 1);
        if (TankTick > 1) TankTick = 0;
        if (TankFrameX >= 376) TankFrameX = 0;
    }

    // The special weapon is drawn where it is, then moved.
    if (SpecialActive) {
        bool ended = false;
        if (SpecialType == 1) {
            for (std::int16_t k = 1; k <= 5; ++k) {
                DrawMeteor(k);
                MoveBy(Meteors[k].Y, 9.5);
                MoveBy(Meteors[k].X, 4.5);
            }
            if (Meteors[1].Y >= BackHeight - 20) ended = true;
        }
        if (SpecialType == 2) {
            DrawMeteor(1);
            Meteors[1].X = Meteors[1].X + 19;
            if (Meteors[1].X >= ScaleWidth()) ended = true;
        }
        if (ended) {
            SpecialActive = false;
            FrameInterval = 50;
            lblpowerup.Visible = false;
        }
    }

    // Each limit is tested before its move, so the tank can end up to 7
    // pixels beyond 0 or 375; with both keys held the moves cancel out.
    if (MoveLeft && TankX > 0) TankX = TankX - 8;
    if (MoveRight && TankX < 375) TankX = TankX + 8;

    // The phases are tested in turn, so one frame can end a phase and run the next.
    if (Jumping) {
        if (Rising) {
            TankY = TankY - 6;
            if (TankY <= 200) {
                Rising = false;
                Floating = true;
                TankTick = 0;
                BobUp = true;
            }
        }
        if (Floating) {
            if (BobUp) {
                TankY = TankY - 6;
                if (TankY <= 185) {
                    BobUp = false;
                    BobDown = true;
                }
            }
            if (BobDown) {
                TankY = TankY + 6;
                if (TankY >= 215) {
                    BobUp = true;
                    BobDown = false;
                }
            }
            TankTick = static_cast<std::int16_t>(TankTick + 1);
            if (TankTick == 22) {
                Floating = false;
                Falling = true;
            }
        }
        if (Falling) {
            TankY = TankY + 6;
            if (TankY >= groundLine) {
                Falling = false;
                TankY = groundLine;
                TankFrameY = 0;
                Jumping = false;
                Boosting = false;
            }
        }
    }

    // The limits are tested before the step, so the tank can pass 375 by up
    // to 12 and the energy can end below 0.
    if (Boosting) {
        if (TankX < 375 && BoostEnergy > 0) {
            BoostEnergy = BoostEnergy - 3;
            TankX = TankX + 13;
        } else {
            Boosting = false;
        }
    } else if (BoostEnergy < 100) {
        BoostEnergy = BoostEnergy + 0.5;
    }

    if (BulletActive) {
        DrawBullet();
        BulletX = BulletX + 10;
        if (BulletX >= ScaleWidth()) BulletActive = false;
    }
}

}  // namespace game
