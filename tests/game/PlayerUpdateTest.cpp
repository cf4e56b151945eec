/*
 * Steps the per-frame update CheckDir and checks where it leaves the tank, its boost energy, the
 * special weapons and the bullet. Tests load the fixture game, set the fields a frame reads, call
 * CheckDir a counted number of times, and compare positions, flags and energies with traced
 * sequences. The special and bullet tests also plant opaque pixels in their pictures, so the
 * screen shows where each was drawn before it moved. Parameterised suites print and name each case
 * by its name field.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "GameFixture.h"

namespace {

using testing_support::GameFixture;

// Full alpha byte. ORed with an RGB value, it makes an opaque colour.
constexpr std::uint32_t kOpaque = 0xFF000000u;

TEST(PlayerWheels, EachCellIsHeldForTwoFrames) {
    GameFixture f;
    game::FrmSprite& g = f.Load();
    std::vector<int> cells;
    for (int i = 0; i < 5; ++i) {
        g.CheckDir();
        cells.push_back(g.TankFrameX);
    }
    // The wheel cell alternates between 188 and 0, starting from the state Load leaves, and each
    // cell is held for two CheckDir calls.
    EXPECT_EQ(cells, (std::vector<int>{188, 188, 0, 0, 188}));
}

TEST(PlayerJump, Runs44FramesFromTheGroundLineBackToIt) {
    GameFixture f;
    game::FrmSprite& g = f.Load();
    // As the Up key starts it; the tank also drives right meanwhile.
    g.Jumping = g.Rising = true;
    // Row 98 of the tank sheet is the jump picture, as the Up key sets it.
    g.TankFrameY = 98;
    g.TankFrameX = 0;
    g.MoveRight = true;
    std::vector<int> heights;
    for (int i = 0; i < 44; ++i) {
        g.CheckDir();
        heights.push_back(g.TankY);
        EXPECT_EQ(g.TankFrameX, 0) << "the wheels stand still in the air";
    }
    const std::vector<int> rise{266, 260, 254, 248, 242, 236, 230, 224, 218, 212, 206};
    // Floating: 22 frames bobbing between 188 and 218, the last one holding 206.
    const std::vector<int> float22{194, 188, 188, 194, 200, 206, 212, 218, 212, 206, 200,
                                   194, 188, 188, 194, 200, 206, 212, 218, 212, 206, 206};
    // Falling: 11 frames of 6 down each, back to 272, so 11 + 22 + 11 = 44.
    const std::vector<int> fall{212, 218, 224, 230, 236, 242, 248, 254, 260, 266, 272};
    std::vector<int> expected = rise;
    expected.insert(expected.end(), float22.begin(), float22.end());
    expected.insert(expected.end(), fall.begin(), fall.end());
    EXPECT_EQ(heights, expected);
    EXPECT_FALSE(g.Jumping);
    EXPECT_FALSE(g.Rising || g.Floating || g.Falling);
    EXPECT_EQ(g.TankFrameY, 0);
    // Landing clears the jump row to 0 and leaves TankTick at 22 for the next ground frame to
    // reset.
    EXPECT_EQ(g.TankTick, 22);

    g.CheckDir();  // the first ground frame only resets the tick
    EXPECT_EQ(g.TankTick, 0);
    EXPECT_EQ(g.TankFrameX, 0);
    g.CheckDir();
    EXPECT_EQ(g.TankFrameX, 188);
}

TEST(PlayerJump, LandingEndsTheBoostBeforeItMoves) {
    GameFixture f;
    game::FrmSprite& g = f.Load();
    g.Jumping = g.Falling = true;
    g.TankY = 266;
    g.Boosting = true;
    g.BoostEnergy = 50;
    g.TankX = 0;
    // From 266, one falling frame reaches 272. That ends the jump and the boost in the same frame,
    // before any boost move, so TankX stays 0. The energy then recharges by 0.5, from 50 to 50.5.
    g.CheckDir();
    EXPECT_EQ(g.TankY, 272);
    EXPECT_FALSE(g.Jumping);
    EXPECT_FALSE(g.Boosting);
    EXPECT_EQ(g.TankX, 0);
    EXPECT_EQ(g.BoostEnergy, 50.5);
}

struct MoveCase {
    const char* name;
    std::int32_t x;
    bool left, right;
    std::int32_t expected;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class PlayerMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(PlayerMove, TestsTheLimitsBeforeMoving) {
    const MoveCase& c = GetParam();
    GameFixture f;
    game::FrmSprite& g = f.Load();
    g.TankX = c.x;
    g.MoveLeft = c.left;
    g.MoveRight = c.right;
    g.CheckDir();
    EXPECT_EQ(g.TankX, c.expected);
}

// Read together, the cases fit a left step of 8 when x > 0, followed by a right step of 8 when the
// resulting x is below 375. At 375 both keys give 367 and then 375 again. At 0 only the right step
// runs, giving 8.
INSTANTIATE_TEST_SUITE_P(Keys, PlayerMove,
                         ::testing::Values(MoveCase{"LeftPassesZero", 4, true, false, -4},
                                           MoveCase{"LeftStopsAtZero", 0, true, false, 0},
                                           MoveCase{"RightPasses375", 370, false, true, 378},
                                           MoveCase{"RightStopsAt375", 375, false, true, 375},
                                           MoveCase{"BothCancel", 200, true, true, 200},
                                           MoveCase{"BothAtZeroGoRight", 0, true, true, 8},
                                           MoveCase{"BothAt375Cancel", 375, true, true, 375}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BoostCase {
    const char* name;
    std::int32_t x;
    double energy;
    bool right;
    int frames;
    std::int32_t endX;
    double endEnergy;
    bool boosting;
};
void PrintTo(const BoostCase& c, std::ostream* os) { *os << c.name; }

class PlayerBoost : public ::testing::TestWithParam<BoostCase> {};

TEST_P(PlayerBoost, MovesWhileBelow375AndEnergyLasts) {
    const BoostCase& c = GetParam();
    GameFixture f;
    game::FrmSprite& g = f.Load();
    g.TankX = c.x;
    g.BoostEnergy = c.energy;
    g.MoveRight = c.right;
    g.Boosting = true;
    for (int i = 0; i < c.frames; ++i) g.CheckDir();
    EXPECT_EQ(g.TankX, c.endX);
    EXPECT_EQ(g.BoostEnergy, c.endEnergy);
    EXPECT_EQ(g.Boosting, c.boosting);
}

// A boost frame moves 13 and costs 3 while x is below 375 and energy is above 0: 370 goes to 383
// and 100 to 97, and 0.5 becomes -2.5. The frame after that finds x past 375 and only ends the
// boost. Recharging by 0.5 starts the frame after. With MoveRight, the step of 8 to 378 comes
// first, so the boost ends with no cost.
INSTANTIATE_TEST_SUITE_P(
    Frames, PlayerBoost,
    ::testing::Values(BoostCase{"From370To383", 370, 100, false, 1, 383, 97, true},
                      BoostCase{"StopsNextFrameWithoutRecharge", 370, 100, false, 2, 383, 97, false},
                      BoostCase{"RechargesAfterStopping", 370, 100, false, 3, 383, 97.5, false},
                      BoostCase{"LastEnergyEndsBelowZero", 0, 0.5, false, 1, 13, -2.5, true},
                      BoostCase{"NoEnergyStopsAtOnce", 0, 0, false, 1, 0, 0, false},
                      BoostCase{"SeesTheRightMoveFirst", 370, 100, true, 1, 378, 100, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerBoost, RechargesByHalvesToExactly100) {
    GameFixture f;
    game::FrmSprite& g = f.Load();
    g.BoostEnergy = -2.5;
    // From -2.5, 204 steps of 0.5 give 99.5. The 205th step reaches 100, and later frames hold it
    // there.
    for (int i = 0; i < 204; ++i) g.CheckDir();
    EXPECT_EQ(g.BoostEnergy, 99.5);
    g.CheckDir();
    EXPECT_EQ(g.BoostEnergy, 100);
    for (int i = 0; i < 5; ++i) g.CheckDir();
    EXPECT_EQ(g.BoostEnergy, 100);
}

// ---- the special weapons ----

struct SpecialFixture : GameFixture {
    // Picture colours distinct from the masks' opaque black.
    static constexpr std::uint32_t kFlame = kOpaque | 0x00FF00u;
    static constexpr std::uint32_t kMeteor = kOpaque | 0xFF0000u;

    SpecialFixture() {
        // The top-left pixel of every picture is opaque, so the screen records where each was drawn.
        store.GetMutable("frmimages", "imgbullet", 2)->SetPixel(0, 0, kOpaque);
        store.GetMutable("frmimages", "imgbullet", 3)->SetPixel(0, 0, kMeteor);
        // The flame pixels sit at x 50, the middle cell, because the fire-bomb's first frame shows
        // that cell.
        store.GetMutable("frmimages", "imgbullet", 4)->SetPixel(50, 0, kOpaque);
        store.GetMutable("frmimages", "imgbullet", 5)->SetPixel(50, 0, kFlame);
        Load();
        // FrameInterval 0 and a visible power-up label are values that ExpectEnded can see being
        // reset.
        game->FrameInterval = 0;
        game->lblpowerup.Visible = true;
    }
    void StartShower() {
        game::FrmSprite& g = *game;
        g.SpecialActive = true;
        g.SpecialType = 1;
        // The same placement the Z key makes: top edge, x = 25 + 135 * (k - 1).
        for (int k = 1; k <= 5; ++k) g.Meteors[k] = Sprite{0, 0, 0, 25 + 135 * (k - 1), 0, 34, 32, 0};
    }
    void StartFireBomb(std::int32_t tankX) {
        game::FrmSprite& g = *game;
        g.SpecialActive = true;
        // As the X key places it: TankX + 188, y 320, 50 by 50.
        g.Meteors[1] = Sprite{0, 0, 0, tankX + 188, 320, 50, 50, 0};
        g.SpecialType = 2;
    }
    void ExpectEnded() const {
        // The end of a special turns SpecialActive off, sets FrameInterval to 50 and hides
        // lblpowerup.
        EXPECT_FALSE(game->SpecialActive);
        EXPECT_EQ(game->FrameInterval, 50);
        EXPECT_FALSE(game->lblpowerup.Visible);
    }
};

TEST(PlayerSpecial, MeteorsFall10AndDrift4PerFrameUntilTheFirstReaches350) {
    SpecialFixture f;
    f.StartShower();
    game::FrmSprite& g = *f.game;
    for (int n = 1; n <= 34; ++n) {
        g.CheckDir();
        ASSERT_TRUE(g.SpecialActive) << "frame " << n;
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(g.Meteors[k].Y, 10 * n) << "meteor " << k << " frame " << n;
        // Odd starting x (meteors 1, 3, 5) gain 5 once, then every x is even and gains 4.
        EXPECT_EQ(g.Meteors[1].X, 26 + 4 * n);
        EXPECT_EQ(g.Meteors[2].X, 160 + 4 * n);
        EXPECT_EQ(g.Meteors[3].X, 296 + 4 * n);
        EXPECT_EQ(g.Meteors[4].X, 430 + 4 * n);
        EXPECT_EQ(g.Meteors[5].X, 566 + 4 * n);
    }
    // The 35th frame draws at y 340, moves meteor 1 to 350 and ends the special. SpecialType keeps
    // 1.
    g.CheckDir();
    f.ExpectEnded();
    EXPECT_EQ(g.SpecialType, 1);
    EXPECT_EQ(g.Meteors[1].Y, 350);
    EXPECT_EQ(g.Meteors[1].X, 166);
    // Each frame draws before moving: the last drawing is at y 340, none at 350.
    EXPECT_EQ(g.screen.Pixel(162, 340), SpecialFixture::kMeteor);
    EXPECT_EQ(g.screen.Pixel(166, 350), game::FrmSprite::kBackColour);
    g.CheckDir();
    EXPECT_EQ(g.Meteors[1].Y, 350) << "the records keep their last positions";
}

TEST(PlayerSpecial, AMeteorMovedOutOf32BitsKeepsItsPlace) {
    SpecialFixture f;
    f.StartShower();
    game::FrmSprite& g = *f.game;
    // A fall of 10 would pass INT32_MAX, so y stays where it is; x still drifts 4, from 160 to
    // 164.
    g.Meteors[2].Y = std::numeric_limits<std::int32_t>::max() - 5;
    g.CheckDir();
    EXPECT_EQ(g.Meteors[2].Y, std::numeric_limits<std::int32_t>::max() - 5);
    EXPECT_EQ(g.Meteors[2].X, 164);
}

TEST(PlayerSpecial, FireBombFromTank375EndsAfter10FramesAt753) {
    SpecialFixture f;
    game::FrmSprite& g = *f.game;
    // Meteors 2 to 5 get marked places, to show that the fire-bomb moves only record 1.
    for (int k = 2; k <= 5; ++k) g.Meteors[k] = Sprite{0, 0, 0, 7 * k, 11 * k, 34, 32, 0};
    f.StartFireBomb(375);
    EXPECT_EQ(g.Meteors[1].X, 563);
    const std::vector<int> cells{50, 100, 0, 50, 100, 0, 50, 100, 0, 50};
    for (int n = 1; n <= 10; ++n) {
        EXPECT_TRUE(g.SpecialActive) << "frame " << n;
        g.CheckDir();
        // The bomb moves 19 across per frame, and its cell steps 50, 100, 0 from FrameX 0. After
        // ten frames it is at 563 + 190 = 753 and the special has ended.
        EXPECT_EQ(g.Meteors[1].X, 563 + 19 * n);
        EXPECT_EQ(g.Meteors[1].FrameX, cells[n - 1]);
    }
    EXPECT_EQ(g.Meteors[1].X, 753);
    f.ExpectEnded();
    EXPECT_EQ(g.screen.Pixel(563, 320), SpecialFixture::kFlame) << "the first frame shows the middle cell";
    for (int k = 2; k <= 5; ++k) {
        EXPECT_EQ(g.Meteors[k].X, 7 * k);
        EXPECT_EQ(g.Meteors[k].Y, 11 * k);
    }
}

// ---- the bullet ----

struct BulletCase {
    const char* name;
    std::int32_t x;
    std::int32_t endX;
    bool active;
};
void PrintTo(const BulletCase& c, std::ostream* os) { *os << c.name; }

class PlayerBullet : public ::testing::TestWithParam<BulletCase> {};

TEST_P(PlayerBullet, IsDrawnThenMoves10) {
    const BulletCase& c = GetParam();
    constexpr std::uint32_t kBullet = kOpaque | 0x0000FFu;
    GameFixture f;
    // The mask at index 1 is opaque black at the top-left, and the bullet picture is at index 0.
    f.store.GetMutable("frmimages", "imgbullet", 1)->SetPixel(0, 0, kOpaque);
    f.store.GetMutable("frmimages", "imgbullet", 0)->SetPixel(0, 0, kBullet);
    game::FrmSprite& g = f.Load();
    g.BulletActive = true;
    g.BulletX = c.x;
    g.BulletY = 309;
    g.CheckDir();
    EXPECT_EQ(g.BulletX, c.endX);
    EXPECT_EQ(g.BulletActive, c.active);
    // The bullet is drawn at its old x, before the move of 10.
    EXPECT_EQ(g.screen.Pixel(c.x, 309), kBullet);
}

// 749 is still in flight and 758 ends the bullet; positions between them are not tried.
INSTANTIATE_TEST_SUITE_P(Frames, PlayerBullet,
                         ::testing::Values(BulletCase{"FliesOn", 100, 110, true},
                                           BulletCase{"StaysJustInside", 739, 749, true},
                                           BulletCase{"LeavesAtTheEdge", 748, 758, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
