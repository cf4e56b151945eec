/*
 * Runs the game's loops against GameFixture's fake host and clock to check frame pacing, the
 * labels and explosions updated each frame, the boss loop, the F1 start toggle and the designed
 * timers. The host ends a loop after endAfterPumps event pumps and calls onEvents with the pump
 * number at each one. A callback can therefore read state, press keys or move the clock between
 * frames. Ticks come only from f.ticks, so every timing is exact, and host.slept adds up the
 * milliseconds the loop asked to sleep.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameFixture.h"
#include "platform/Prompts.h"
#include "platform/VirtualKeys.h"

namespace {

using testing_support::GameFixture;
namespace vk = platform::vk;

// Runs the game loop for the given number of frames and returns the tick
// count at the start of each.
std::vector<std::uint32_t> FrameTicks(GameFixture& f, std::uint32_t start, int frames) {
    // onEvents runs once per pump and records LastTick, the tick at which the latest frame
    // started.
    auto& g = f.LoadQuiet();
    f.ticks.Set(start);
    std::vector<std::uint32_t> ticks;
    f.host.endAfterPumps = frames;
    f.host.onEvents = [&](int) { ticks.push_back(g.LastTick); };
    g.GameLoop();
    return ticks;
}

// Frames come 51 ms apart, not 50, because the loop waits until more than 50 ms have passed.
TEST(Pacing, TheFirstFrameComesAtOnceAndEachNextOneTheFirstTickPast50ms) {
    GameFixture f;
    const auto ticks = FrameTicks(f, 100000, 5);
    ASSERT_EQ(ticks.size(), 5u);
    EXPECT_EQ(ticks[0], 100000u);
    for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_EQ(ticks[i] - ticks[i - 1], 51u) << i;
}

TEST(Pacing, FiftyMillisecondsReleaseNoFrameAndFiftyOneDo) {
    GameFixture f;
    auto& g = f.LoadQuiet();
    f.ticks.Set(5000);
    int frames = 0;
    f.host.onEvents = [&](int) {
        ++frames;
        f.ticks.Advance(frames == 1 ? 50 : 1);  // the clock as the next pass sees it
    };
    f.host.endAfterPumps = 2;
    g.GameLoop();
    EXPECT_EQ(frames, 2);
    // One pass at +50 waited (1 ms, to the first tick past 50); the frame came at +51.
    EXPECT_EQ(f.host.slept, 1);
    EXPECT_EQ(g.LastTick, 5051u);
}

class PacingAcross : public ::testing::TestWithParam<std::uint32_t> {};

// Starting 120 ms before 2^31 and before the 32-bit wrap, the six frames cross the limit. The gaps
// are taken as uint32_t differences, so 51 shows the loop kept its pace across it.
TEST_P(PacingAcross, KeepsItsPaceWhereTheCountPassesALimit) {
    GameFixture f;
    const auto ticks = FrameTicks(f, GetParam() - 120, 6);
    ASSERT_EQ(ticks.size(), 6u);
    for (std::size_t i = 1; i < ticks.size(); ++i)
        EXPECT_EQ(static_cast<std::uint32_t>(ticks[i] - ticks[i - 1]), 51u) << i;
}

INSTANTIATE_TEST_SUITE_P(Limits, PacingAcross, ::testing::Values(0x80000000u, 0u),
                         [](const auto& info) { return info.param == 0 ? std::string("Wrap") : std::string("TwoTo31"); });

TEST(Pacing, WaitsWithoutSpinning) {
    GameFixture f;
    FrameTicks(f, 100000, 20);
    // 19 gaps of 51 ms, each waited out in one sleep rather than polled.
    EXPECT_EQ(f.host.slept, 19 * 51);
}

// After three pumps the host reports that the program is ending, and the loop returns with
// LoopRunning cleared.
TEST(Pacing, TheLoopEndsWhenTheProgramEnds) {
    GameFixture f;
    auto& g = f.LoadQuiet();
    f.ticks.Set(100000);
    f.host.endAfterPumps = 3;
    g.GameLoop();
    EXPECT_EQ(f.host.pumps, 3);
    EXPECT_FALSE(g.LoopRunning);
}

// lblgen 5, 6 and 8 show hit points, specials and boost. The boost label is written after the
// recharge, so it shows 97.5.
TEST(GameFrame, UpdatesTheThreeLabelsEveryFrame) {
    GameFixture f;
    auto& g = f.LoadQuiet();
    g.HitPoints = 70;
    g.SpecialsLeft = 1;
    g.BoostEnergy = 97;  // recharges 0.5 in the frame
    g.GameFrame();
    EXPECT_EQ(g.lblgen[5].Caption, "70");
    EXPECT_EQ(g.lblgen[6].Caption, "1");
    EXPECT_EQ(g.lblgen[8].Caption, "97.5");
    EXPECT_TRUE(g.Invalidated);
}

// The tick each frame leaves in the record, and whether it still plays.
std::vector<std::pair<int, bool>> PlayExplosion(game::FrmSprite& g, game::ExplosionRecord& e, int start, int frames) {
    // Tick() returns a reference into the record, so the same call both sets the start tick and
    // reads it back.
    e.Active = true;
    e.Tick() = start;
    std::vector<std::pair<int, bool>> seen;
    for (int i = 0; i < frames; ++i) {
        g.GameFrame();
        seen.emplace_back(e.Tick(), e.Active);
    }
    return seen;
}

// A advances by 2 per frame from 16, wraps from 28 to 0 and turns inactive on reaching 12. The
// fourteenth frame shows it stays idle at 12.
TEST(GameFrame, ExplosionAPlaysThirteenFramesThroughTheWrap) {
    GameFixture f;
    auto& g = f.LoadQuiet();
    const auto seen = PlayExplosion(g, g.ExplosionA, 16, 14);
    const std::vector<std::pair<int, bool>> expected = {
        {18, true}, {20, true}, {22, true}, {24, true}, {26, true}, {28, true}, {0, true},
        {2, true},  {4, true},  {6, true},  {8, true},  {10, true}, {12, false}, {12, false}};
    EXPECT_EQ(seen, expected);
}

// B runs from 34 to 58 in 13 active frames, then stops at 60 and keeps that tick.
TEST(GameFrame, ExplosionBPlaysFourteenFrames) {
    GameFixture f;
    auto& g = f.LoadQuiet();
    const auto seen = PlayExplosion(g, g.ExplosionB, 32, 15);
    for (int i = 0; i < 13; ++i) EXPECT_EQ(seen[i], std::make_pair(34 + 2 * i, true)) << i;
    EXPECT_EQ(seen[13], std::make_pair(60, false));
    EXPECT_EQ(seen[14], std::make_pair(60, false));
}

// Each frame runs the command of section BOSS(step+1) and then advances BossStep, wrapping to 0 at
// BOSSTOTAL. Commands 1, 2 and 3 therefore pair with steps 1, 2 and 0.
TEST(BossLoop, StepsThroughTheCommandsAndWrapsAtTheTotal) {
    GameFixture f;
    auto& g = f.LoadQuiet("[GEN]\r\nBOSS=1\r\nBOSSTOTAL=3\r\n[BOSS1]\r\nT=1\r\n[BOSS2]\r\nT=2\r\n[BOSS3]\r\nT=3\r\n");
    f.ticks.Set(100000);
    std::vector<int> commands, steps;
    f.host.endAfterPumps = 5;
    f.host.onEvents = [&](int) {
        commands.push_back(g.BossCommand);
        steps.push_back(g.BossStep);
    };
    g.BossLoop();
    EXPECT_EQ(commands, (std::vector<int>{1, 2, 3, 1, 2}));
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 0, 1, 2}));
}

TEST(BossLoop, ReadsTheFileAfreshEveryFrame) {
    GameFixture f;
    auto& g = f.LoadQuiet("[GEN]\r\nBOSSTOTAL=1\r\n[BOSS1]\r\nT=4\r\n");
    g.BossFrame();
    EXPECT_EQ(g.BossCommand, 4);
    // Rewriting the file between frames changes the next command, so the boss frame reads the file
    // again each time.
    f.folder.Write("LEVEL101.ini", "[GEN]\r\nBOSSTOTAL=1\r\n[BOSS1]\r\nT=7\r\n");
    g.BossFrame();
    EXPECT_EQ(g.BossCommand, 7);
}

TEST(BossLoop, WithoutATotalCountsUpToTheLimitAndKeepsTheLastCommand) {
    GameFixture f;
    auto& g = f.LoadQuiet("[BOSS2]\r\nT=5\r\n");
    // With BossTotal 0 the step never wraps and stops at 32767 after 32770 frames.
    for (int i = 0; i < 32770; ++i) g.BossFrame();
    EXPECT_EQ(g.BossStep, 32767);
    EXPECT_EQ(g.BossCommand, 5);  // empty reads after step 2 keep it
}

// A boss frame repaints the field in kBackColour from corner to corner and does not scroll. It
// leaves the label at its load value of 100 even though HitPoints is 50.
TEST(BossLoop, DrawsNothingButTheClearedFieldAndLeavesTheLabels) {
    GameFixture f;
    auto& g = f.LoadQuiet("[GEN]\r\nBOSS=1\r\n");
    g.HitPoints = 50;
    g.screen.Fill(0xFF000000u);
    g.BossFrame();
    EXPECT_EQ(g.lblgen[5].Caption, "100");
    EXPECT_EQ(g.screen.Pixel(0, 0), game::FrmSprite::kBackColour);
    EXPECT_EQ(g.screen.Pixel(749, 479), game::FrmSprite::kBackColour);
    EXPECT_EQ(g.BackScroll, 0);
}

// PlayToggle starts true. The first F1 turns it off and runs nothing; the second turns it on and
// enters the loop for one pump, whose game frame scrolls the background by 1.
TEST(StartToggle, TheFirstPressClearsTheSecondStartsTheLevelsLoop) {
    GameFixture f;
    auto& g = f.LoadQuiet();
    f.ticks.Set(100000);
    f.host.endAfterPumps = 1;
    g.Form_KeyDown(vk::F1, 1);
    EXPECT_FALSE(g.PlayToggle);
    EXPECT_EQ(f.host.pumps, 0);
    g.Form_KeyDown(vk::F1, 1);
    EXPECT_TRUE(g.PlayToggle);
    EXPECT_EQ(f.host.pumps, 1);
    EXPECT_EQ(g.BackScroll, -1);  // a game frame ran
}

// BOSS=1 enters the boss loop, which steps the boss but leaves BackScroll at 0. BOSS=2 runs no
// loop, so four presses only flip the toggle back to true and no pump happens.
TEST(StartToggle, ABossLevelRunsTheBossLoopAndAnUnknownValueRunsNothing) {
    {
        GameFixture f;
        auto& g = f.LoadQuiet("[GEN]\r\nBOSS=1\r\nBOSSTOTAL=2\r\n");
        f.ticks.Set(100000);
        f.host.endAfterPumps = 1;
        g.Form_KeyDown(vk::F1, 1);
        g.Form_KeyDown(vk::F1, 1);
        EXPECT_EQ(g.BossStep, 1);
        EXPECT_EQ(g.BackScroll, 0);
    }
    {
        GameFixture f;
        auto& g = f.LoadQuiet("[GEN]\r\nBOSS=2\r\n");
        f.host.endAfterPumps = 1;
        for (int i = 0; i < 4; ++i) g.Form_KeyDown(vk::F1, 1);
        EXPECT_EQ(f.host.pumps, 0);
        EXPECT_TRUE(g.PlayToggle);
    }
}

// Presses made from onEvents while the loop runs come in pairs, so the toggle ends where it
// started. The loop is not entered again, the pace stays at 51 ms, and exactly eight frames scroll
// by 8.
TEST(StartToggle, PressesWhileALoopRunsFlipOnlyTheToggleAndKeepThePace) {
    GameFixture f;
    auto& g = f.LoadQuiet();
    f.ticks.Set(100000);
    std::vector<std::uint32_t> ticks;
    f.host.endAfterPumps = 8;
    f.host.onEvents = [&](int pump) {
        ticks.push_back(g.LastTick);
        if (pump % 2 == 0) {  // two presses: off, then on again
            g.Form_KeyDown(vk::F1, 1);
            g.Form_KeyDown(vk::F1, 1);
        }
    };
    g.Form_KeyDown(vk::F1, 1);
    g.Form_KeyDown(vk::F1, 1);
    ASSERT_EQ(ticks.size(), 8u);
    for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_EQ(ticks[i] - ticks[i - 1], 51u);
    EXPECT_EQ(g.BackScroll, -8);  // one frame per pump, no nested loop
    EXPECT_TRUE(g.PlayToggle);
}

}  // namespace

namespace {

// Prompts that answer every question with empty text or no and keep each message shown, so the
// test can read what timetick_Timer reported.
class AnsweringPrompts final : public platform::Prompts {
public:
    std::string InputBox(const std::string&) override { return {}; }
    void MsgBox(const std::string& message) override { messages.push_back(message); }
    bool AskYesNo(const std::string&) override { return false; }
    std::vector<std::string> messages;
};

// The designed timers never run in the game; their handlers still do what
// they were made for when called.
TEST(DesignedTimers, HandlersActAsDesignedAndNothingEnablesThem) {
    testing_support::GameFixture f;
    auto& g = f.LoadQuiet();
    EXPECT_FALSE(g.TimerEnabled_timeen || g.TimerEnabled_timescroll || g.TimerEnabled_timetick);
    // timescroll moves only enemies right of the screen: the one at 800 comes one pixel closer,
    // and the one at 749 is on screen and stays.
    g.Enemies[1].X = 800;
    g.Enemies[2].X = 749;
    g.timescroll_Timer();
    EXPECT_EQ(g.Enemies[1].X, 799);  // waiting: one pixel nearer
    EXPECT_EQ(g.Enemies[2].X, 749);  // on screen: untouched
    EXPECT_EQ(g.Enemies[3].X, game::FrmSprite::kRemoved);

    g.timeen_Timer();  // a frame without pacing
    EXPECT_EQ(g.BackScroll, -1);

    AnsweringPrompts prompts;
    // The prompts are installed only around the call and uninstalled before the local prompts
    // object goes out of scope.
    platform::InstallPrompts(&prompts);
    g.TimerEnabled_timetick = true;
    // timetick disables its own timer and shows a single message, here "0".
    g.timetick_Timer();
    platform::InstallPrompts(nullptr);
    EXPECT_FALSE(g.TimerEnabled_timetick);
    EXPECT_EQ(prompts.messages, (std::vector<std::string>{"0"}));
}

}  // namespace

namespace {

// Marks the top-left pixel of an explosion picture with a colour bit of its own.
void Mark(testing_support::GameFixture& f, int index, std::uint32_t colour) {
    // Only pixel (0,0) changes, so each explosion picture index carries a single marker pixel.
    f.store.GetMutable("frmimages", "Explo", index)->SetPixel(0, 0, colour);
}

TEST(GameFrame, WhileBothExplosionsPlayEachIsDrawnTwice) {
    testing_support::GameFixture f;
    Mark(f, 30, 0x000100);  // A before its wrap
    Mark(f, 0, 0x000200);   // A after its wrap
    Mark(f, 32, 0x010000);  // B's start
    Mark(f, 34, 0x020000);  // B's first shown frame
    auto& g = f.LoadQuiet();
    // With both explosions active, each is drawn at its old tick and its new one. Each mark sets
    // its own colour bits, so the combined pixel shows which pictures landed there: 0x030000 holds
    // B's marks for 32 and 34, and 0x000300 holds A's for 30 and 0.
    g.ExplosionA.Active = g.ExplosionB.Active = true;
    g.ExplosionA.Tick() = 28;
    g.ExplosionB.Tick() = 32;
    g.ExplosionA.X = 100;
    g.ExplosionA.Y = 20;
    g.ExplosionB.X = 400;
    g.ExplosionB.Y = 20;
    g.GameFrame();
    // B under its old tick and its new one; A at 30 and, wrapped, at 0.
    EXPECT_EQ(g.screen.Pixel(400, 20), 0xFF030000u);
    EXPECT_EQ(g.screen.Pixel(100, 20), 0xFF000300u);
    EXPECT_EQ(g.ExplosionA.Tick(), 0);
    EXPECT_EQ(g.ExplosionB.Tick(), 34);
}

}  // namespace
