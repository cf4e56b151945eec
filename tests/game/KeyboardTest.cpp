/*
 * Checks the game window's key handlers, Form_KeyDown and Form_KeyUp, against the game state they
 * set. Each test loads a fresh fixture game, sets only the fields the handler reads, sends keys
 * with a shift-state bitmask, and compares fields and the sounds the fixture recorded. The case
 * names fix the bitmask as 1 for Shift, 2 for Ctrl and 4 for Alt, so 3 is Ctrl+Shift and 6 is
 * Ctrl+Alt. The last test builds the game on a recording host instead, so it can see which windows
 * the keys switch.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "platform/VirtualKeys.h"

namespace {

using testing_support::GameFixture;
namespace vk = platform::vk;

// Only a shift state of exactly 1 touches CloakRow, whatever the key. With energy above zero, even
// 0.25, it becomes 98, and with energy 0 it becomes 0. Shift state 0 or any other state leaves the
// -1 marker.
TEST(KeyDown, ShiftAloneCloaksWhileThereIsEnergyAndCombinationsDoNot) {
    struct Case {
        std::int16_t key, shift;
        double energy;
        int row;
    };
    const Case cases[] = {
        {vk::Shift, 1, 25, 98}, {'A', 1, 25, 98},       {vk::F1, 1, 0.25, 98},
        {vk::Shift, 1, 0, 0},   {vk::Shift, 3, 25, -1}, {vk::F1, 2, 25, -1},
        {vk::F1, 0, 25, -1},    {vk::Shift, 5, 25, -1},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, so no key state carries over from the case before.
        GameFixture f;
        auto& g = f.LoadQuiet();
        g.PlayToggle = true;  // a Shift+F1 here only clears the toggle
        g.CloakEnergy = c.energy;
        g.CloakRow = -1;  // untouched marker
        g.Form_KeyDown(c.key, c.shift);
        EXPECT_EQ(g.CloakRow, c.row) << c.key << " shift " << c.shift << " energy " << c.energy;
    }
}

// Left sets MoveLeft only while TankX is above 0 (1 yes, 0 and -4 no). Right sets MoveRight only
// while TankX is below 375 (374 yes, 375 no).
TEST(KeyDown, ArrowsSetMovementOnlyInsideTheirLimits) {
    struct Case {
        std::int16_t key;
        int tankX;
        bool left, right;
    };
    const Case cases[] = {{vk::Left, 0, false, false}, {vk::Left, 1, true, false}, {vk::Right, 375, false, false},
                          {vk::Right, 374, false, true}, {vk::Left, -4, false, false}};
    for (const Case& c : cases) {
        GameFixture f;
        auto& g = f.LoadQuiet();
        g.TankX = c.tankX;
        g.Form_KeyDown(c.key, 0);
        EXPECT_EQ(g.MoveLeft, c.left) << c.key << " at " << c.tankX;
        EXPECT_EQ(g.MoveRight, c.right) << c.key << " at " << c.tankX;
    }
}

TEST(KeyDown, SpaceFiresOneBulletFromTheTanksFront) {
    GameFixture f;
    auto& g = f.LoadQuiet();
    g.TankX = 100;
    g.Form_KeyDown(vk::Space, 0);
    EXPECT_TRUE(g.BulletActive);
    // The bullet starts at TankX + 188 across and 37 below the tank's y: 100 + 188 = 288, and 272
    // + 37 on the ground line.
    EXPECT_EQ(g.BulletX, 288);
    EXPECT_EQ(g.BulletY, 272 + 37);
    g.TankX = 200;
    g.Form_KeyDown(vk::Space, 0);  // a repeat while it flies
    // BulletX stays 288 although TankX is now 200, so a second Space neither refires the bullet
    // nor moves it.
    EXPECT_EQ(g.BulletX, 288);
    EXPECT_EQ(f.sound.played, (std::vector<std::string>{"<alert>"}));  // no shotgun.wav in the folder
    // Once the file exists, the next shot plays it by name instead of the alert.
    f.folder.Write("shotgun.wav", "RIFF");
    g.BulletActive = false;
    g.Form_KeyDown(vk::Space, 0);
    EXPECT_EQ(f.sound.played.back(), "shotgun.wav");
}

TEST(KeyDown, UpStartsAJumpOnlyOnce) {
    GameFixture f;
    auto& g = f.LoadQuiet();
    g.TankFrameX = 188;
    // Up sets Jumping and Rising, switches to row 98 of the tank sheet and resets the wheel cell
    // from 188 to 0.
    g.Form_KeyDown(vk::Up, 0);
    EXPECT_TRUE(g.Jumping);
    EXPECT_TRUE(g.Rising);
    EXPECT_EQ(g.TankFrameY, 98);
    EXPECT_EQ(g.TankFrameX, 0);
    g.Rising = false;
    g.Floating = true;
    // A second Up while Floating leaves Rising false, so a jump cannot be restarted in the air.
    g.Form_KeyDown(vk::Up, 0);
    EXPECT_FALSE(g.Rising);
}

TEST(KeyDown, EnterBoostsOnlyInTheAirAndOnlyOnceWhileItLasts) {
    GameFixture f;
    f.folder.Write("atomicbomb.wav", "RIFF");
    auto& g = f.LoadQuiet();
    // On the ground, Enter starts no boost.
    g.Form_KeyDown(vk::Return, 0);
    EXPECT_FALSE(g.Boosting);
    g.Jumping = g.Falling = true;
    g.Form_KeyDown(vk::Return, 0);
    g.Form_KeyDown(vk::Return, 0);
    EXPECT_TRUE(g.Boosting);
    // Two presses in the air give one boost and one sound.
    EXPECT_EQ(f.sound.played, (std::vector<std::string>{"atomicbomb.wav"}));
    g.Boosting = false;  // ended by the frame loop
    // Negative energy does not stop the key from starting a boost; the second sound shows it is a
    // new start.
    g.BoostEnergy = -2.5;
    g.Form_KeyDown(vk::Return, 0);
    EXPECT_TRUE(g.Boosting);
    EXPECT_EQ(f.sound.played.size(), 2u);
}

TEST(KeyDown, ZLaunchesTheMeteorShower) {
    GameFixture f;
    auto& g = f.LoadQuiet();
    g.Form_KeyDown('Z', 0);
    EXPECT_TRUE(g.SpecialActive);
    EXPECT_EQ(g.SpecialType, 1);
    EXPECT_EQ(g.SpecialsLeft, 2);
    // Z places meteors 1 to 5 on the top edge, 135 apart: x = 25 + 135 * (k - 1).
    const int xs[] = {25, 160, 295, 430, 565};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(g.Meteors[k].X, xs[k - 1]);
        EXPECT_EQ(g.Meteors[k].Y, 0);
        EXPECT_EQ(g.Meteors[k].Width, 32);
        EXPECT_EQ(g.Meteors[k].Height, 34);
    }
}

TEST(KeyDown, XLaunchesTheFireBombFromTheTank) {
    GameFixture f;
    auto& g = f.LoadQuiet();
    g.TankX = 375;
    g.Form_KeyDown('X', 0);
    EXPECT_TRUE(g.SpecialActive);
    EXPECT_EQ(g.SpecialType, 2);
    // The fire-bomb starts at TankX + 188 = 563, at y 320, 50 by 50.
    EXPECT_EQ(g.Meteors[1].X, 563);
    EXPECT_EQ(g.Meteors[1].Y, 320);
    EXPECT_EQ(g.Meteors[1].Width, 50);
    EXPECT_EQ(g.Meteors[1].Height, 50);
    g.Form_KeyDown('Z', 0);  // nothing while the fire-bomb flies
    EXPECT_EQ(g.SpecialType, 2);
    EXPECT_EQ(g.SpecialsLeft, 2);
}

TEST(KeyDown, NoSpecialsLeftMeansNoSpecialAndNoSound) {
    GameFixture f;
    auto& g = f.LoadQuiet();
    // With none left, both keys start nothing and play nothing.
    g.SpecialsLeft = 0;
    g.Form_KeyDown('Z', 0);
    g.Form_KeyDown('X', 0);
    EXPECT_FALSE(g.SpecialActive);
    EXPECT_TRUE(f.sound.played.empty());
}

TEST(KeyDown, CtrlF1AndShiftCtrlF1DoNothing) {
    GameFixture f;
    auto& g = f.LoadQuiet();
    g.Form_KeyDown(vk::F1, 2);
    g.Form_KeyDown(vk::F1, 3);
    // LoadQuiet leaves PlayToggle on and CloakRow at 0, and Ctrl+F1 and Ctrl+Shift+F1 leave both
    // unchanged.
    EXPECT_TRUE(g.PlayToggle);
    EXPECT_EQ(g.CloakRow, 0);
}

TEST(KeyUp, ReleasesWhatTheKeysSet) {
    GameFixture f;
    auto& g = f.LoadQuiet();
    g.MoveLeft = g.MoveRight = g.Boosting = true;
    g.CloakRow = 98;
    g.FrameInterval = 7;
    // Releasing Left with Shift (1) held clears only MoveLeft and keeps the cloak.
    g.Form_KeyUp(vk::Left, 1);
    EXPECT_FALSE(g.MoveLeft);
    EXPECT_EQ(g.CloakRow, 98);  // Shift still held
    // A release with no modifiers ends the cloak and sets FrameInterval back to 50. Boosting waits
    // for Return's own release, which ends it even with Shift held.
    g.Form_KeyUp(vk::Right, 0);
    EXPECT_FALSE(g.MoveRight);
    EXPECT_EQ(g.CloakRow, 0);
    EXPECT_EQ(g.FrameInterval, 50);
    EXPECT_TRUE(g.Boosting);
    g.Form_KeyUp(vk::Return, 1);
    EXPECT_FALSE(g.Boosting);
}

TEST(KeyUp, AReleaseWithoutModifiersKeepsTheIntervalWhileASpecialFlies) {
    GameFixture f;
    auto& g = f.LoadQuiet();
    g.SpecialActive = true;
    g.FrameInterval = 7;
    // While a special is active, a release with shift state 0 leaves FrameInterval at 7. A release
    // with Shift held (Escape here) still resets it to 50.
    g.Form_KeyUp(vk::Shift, 0);
    EXPECT_EQ(g.FrameInterval, 7);
    g.Form_KeyUp(vk::Escape, 1);
    EXPECT_EQ(g.FrameInterval, 50);
}

}  // namespace

namespace {

// Records the window switches the game window asks of the program.
class SwitchRecordingHost final : public game::NullGameHost {
public:
    void ShowEditor() override { calls.push_back("show editor"); }
    void ShowBriefing() override { calls.push_back("show briefing"); }
    void ShowCampaign() override { calls.push_back("show campaign"); }
    void HideGameWindow() override { calls.push_back("hide game"); }
    // Kept in call order, so a test sees both which switches happened and in what order.
    std::vector<std::string> calls;
};

TEST(KeyDown, WindowKeysSwitchWindowsWithTheirExactShiftStates) {
    struct Case {
        const char* name;
        std::int16_t key, shift;
        std::vector<std::string> calls;
        bool toggleAfter;
    };
    // F12 shows the editor under every shift state tried and turns PlayToggle off. F2 and F3
    // switch windows only with Shift alone (1): they hide the game window before showing the
    // briefing or campaign window, and they leave PlayToggle on.
    const Case cases[] = {
        {"F12 alone", vk::F12, 0, {"show editor"}, false},
        {"F12 with Shift", vk::F12, 1, {"show editor"}, false},
        {"F12 with Ctrl+Alt", vk::F12, 6, {"show editor"}, false},
        {"Shift+F2", vk::F2, 1, {"hide game", "show briefing"}, true},
        {"Ctrl+Shift+F2", vk::F2, 3, {}, true},
        {"F2 alone", vk::F2, 0, {}, true},
        {"Shift+F3", vk::F3, 1, {"hide game", "show campaign"}, true},
        {"Alt+Shift+F3", vk::F3, 5, {}, true},
    };
    for (const Case& c : cases) {
        // Builds the game by hand instead of through GameFixture so the recording host can be
        // passed in. Form_Load must run first, and the assert checks that the toggle is on before
        // the key is sent.
        testing_support::TempAppFolder folder;
        const game::SpriteStore store = game::SpriteStore::Blank();
        SwitchRecordingHost host;
        game::FrmSprite g(store, host);
        g.Form_Load();
        ASSERT_TRUE(g.PlayToggle);
        g.Form_KeyDown(c.key, c.shift);
        EXPECT_EQ(host.calls, c.calls) << c.name;
        EXPECT_EQ(g.PlayToggle, c.toggleAfter) << c.name;
    }
}

}  // namespace
