// The game keyboard: key-down and key-up set the flags the frame loop acts on.
#include "common/Convert.h"
#include "common/LevelFile.h"
#include "game/FrmSprite.h"
#include "platform/VirtualKeys.h"

namespace game {

namespace {
// Shift is compared with these for equality, not bit by bit, so a Shift value of 3 matches
// neither.
constexpr std::int16_t kShiftAlone = 1;
constexpr std::int16_t kNoModifier = 0;
}  // namespace

void FrmSprite::Form_KeyDown(std::int16_t KeyCode, std::int16_t Shift) {
    using namespace platform::vk;
    // Each test stands alone: one event can satisfy several (Shift+F1 both
    // cloaks and flips the start toggle).
    if (Shift == kShiftAlone) CloakRow = CloakEnergy > 0 ? 98 : 0;
    // These flags only start the move. CheckDir tests the 0 and 375 limits again each frame before
    // moving 8 pixels, and key-up clears the flags.
    if (KeyCode == Left && TankX > 0) MoveLeft = true;
    if (KeyCode == Right && TankX < 375) MoveRight = true;
    // Only one bullet at a time. It starts at the tank's right edge, 12 pixels above the tank's
    // middle: TankY 272 with TankHeight 98 gives 309. A failed rounding keeps the old BulletY but
    // still fires.
    if (KeyCode == Space && !BulletActive) {
        BulletX = TankX + TankWidth;
        if (auto y = conv::RoundToInt32(TankY + TankHeight / 2.0 - 12)) BulletY = *y;
        BulletActive = true;
        PlayWave("shotgun");
    }
    // Shift+F1 flips PlayToggle. A BossLevel other than empty, "0" or "1" sets the toggle, starts
    // no loop and carries on with the tests below.
    if (KeyCode == F1 && Shift == kShiftAlone) {
        if (!PlayToggle) {
            PlayToggle = true;
            // A started loop runs until the program ends; the rest of this
            // key event never runs.
            if (BossLevel.empty() || BossLevel == "0") {
                GameLoop();
                return;
            }
            if (BossLevel == "1") {
                BossLoop();
                return;
            }
        } else {
            PlayToggle = false;
        }
    }
    if (KeyCode == F12) {
        PlayToggle = false;
        host.ShowEditor();
    }
    // The jump shows the sheet's second row (98 down), the thruster cell at x 0. CheckDir's jump
    // phases then move the tank.
    if (KeyCode == Up && !Jumping) {
        Jumping = true;
        Rising = true;
        TankFrameY = 98;
        TankFrameX = 0;
    }
    // Boosting is allowed only in the air. Key-up or CheckDir clears it.
    if (KeyCode == Return && !Boosting && (Floating || Rising || Falling)) {
        PlayWave("atomicbomb");
        Boosting = true;
    }
    // The five meteors start at the top, at x 25, 160, 295, 430 and 565. Each takes the meteor
    // picture's size when it is found, and otherwise keeps its last size.
    if (KeyCode == 'Z' && SpecialsLeft > 0 && !SpecialActive) {
        PlayWave("atomicbomb");
        SpecialsLeft -= 1;
        SpecialActive = true;
        SpecialType = 1;
        for (int k = 1; k <= 5; ++k) {
            Sprite& m = Meteors[k];
            if (const platform::Surface* meteor = frmimages.imgbullet(3)) {
                m.Width = meteor->Width();
                m.Height = meteor->Height();
            }
            m.FrameX = 0;
            m.FrameY = 0;
            m.Y = 0;
            m.X = 25 + 135 * (k - 1);
        }
    }
    if (KeyCode == 'X' && SpecialsLeft > 0 && !SpecialActive) {
        PlayWave("atomicbomb");
        SpecialsLeft -= 1;
        SpecialActive = true;
        Sprite& bomb = Meteors[1];
        bomb.Width = 50;
        bomb.Height = 50;
        bomb.FrameX = 0;
        bomb.FrameY = 0;
        bomb.Y = BackHeight - 50;
        bomb.X = TankX + TankWidth;
        SpecialType = 2;
    }
    if (KeyCode == F2 && Shift == kShiftAlone) {
        host.HideGameWindow();
        host.ShowBriefing();
    }
    if (KeyCode == F3 && Shift == kShiftAlone) {
        host.HideGameWindow();
        host.ShowCampaign();
    }
}

void FrmSprite::Form_KeyUp(std::int16_t KeyCode, std::int16_t Shift) {
    using namespace platform::vk;
    if (KeyCode == Left) MoveLeft = false;
    if (KeyCode == Right) MoveRight = false;
    // Releasing any key with no modifier held ends the cloak. It also resets the frame interval,
    // unless a special weapon is still in flight.
    if (Shift == kNoModifier) {
        CloakRow = 0;
        if (!SpecialActive) FrameInterval = 50;
    }
    if (KeyCode == Escape) FrameInterval = 50;
    if (KeyCode == Return) Boosting = false;
}

}  // namespace game
