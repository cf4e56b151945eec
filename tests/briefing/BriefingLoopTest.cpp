// The briefing's frame loop: its pace on the fake clock, its dispatch, and
// that it always ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "BriefingFixture.h"

namespace {

using namespace briefing_testing;

struct PaceCase {
    const char* name;
    std::uint32_t lastTick;
    std::uint32_t now;
    std::uint32_t frameAt;  // the tick of the one frame that runs
};

class Pace : public testing::TestWithParam<PaceCase> {};

// One frame to go: frame 2 is 8 pixels short of its place.
TEST_P(Pace, AFrameRunsAtTheFirstTickPastFiftyMilliseconds) {
    const auto& c = GetParam();
    BriefingFixture f;
    auto& b = f.Window();
    for (int j = 1; j <= 4; ++j) b.FrameBox[j].X = j <= 2 ? -8 : 808;
    b.LastTick = c.lastTick;
    f.ticks.Set(c.now);
    std::vector<std::uint32_t> frames;
    f.presenter.onRefresh = [&](FormId) { frames.push_back(f.ticks.Now()); };
    b.Animating = true;
    b.GameLoop();
    ASSERT_EQ(frames.size(), 1u);  // each frame shown once, at once
    EXPECT_EQ(frames[0], c.frameAt);
    EXPECT_EQ(b.LastTick, c.frameAt);
    EXPECT_EQ(f.presenter.slept, static_cast<long long>(c.frameAt - c.now));
    EXPECT_FALSE(b.Animating);
}

constexpr std::uint32_t k2To31 = 0x80000000u;

INSTANTIATE_TEST_SUITE_P(
    Clock, Pace,
    testing::Values(PaceCase{"FiftyWaits", 1000, 1050, 1051}, PaceCase{"FiftyOneRuns", 1000, 1051, 1051},
                    PaceCase{"FirstFrameFromZero", 0, 5000, 5000},
                    PaceCase{"Across2To31", k2To31 - 20, k2To31 + 30, k2To31 + 31},
                    PaceCase{"Across2To31Runs", k2To31 - 20, k2To31 + 31, k2To31 + 31},
                    PaceCase{"AcrossTheWrap", 0xFFFFFFF0u, 0x22u, 0x23u},
                    PaceCase{"AcrossTheWrapRuns", 0xFFFFFFF0u, 0x23u, 0x23u}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BriefingLoop, FramesComeFiftyOneMillisecondsApartWithoutSpinning) {
    BriefingFixture f;
    auto& b = f.Window();
    f.ticks.Set(100000);
    std::vector<std::uint32_t> ticks;
    int sleeps = 0;
    f.presenter.onSleep = [&](std::uint32_t) { ++sleeps; };
    f.presenter.onRefresh = [&](FormId) {
        if (ticks.empty() || ticks.back() != b.LastTick) ticks.push_back(b.LastTick);
    };
    b.Form_MouseMove(0, 0, 1, 1);
    ASSERT_EQ(ticks.size(), 66u);
    for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_EQ(ticks[i] - ticks[i - 1], 51u);
    EXPECT_EQ(sleeps, 65);  // one wait per frame after the first, no polling
    EXPECT_EQ(f.host.pumps, 0);  // no event of any window ran meanwhile
}

TEST(BriefingLoop, TheFrameThatBringsTheFramesInShowsOnlyTheBriefingScreen) {
    BriefingFixture f;
    f.PaintPictures();
    auto& b = f.Window();
    b.PortraitShown[1] = true;
    b.PortraitPicture[1] = 1;  // the briefing screen shows face 1, the talk screen face 3
    std::vector<std::uint32_t> slot1;
    f.presenter.onRefresh = [&](FormId) { slot1.push_back(b.screen.Pixel(60 + 65, 258 + 46)); };
    b.Form_MouseMove(0, 0, 1, 1);
    ASSERT_EQ(slot1.size(), 66u);  // one refresh a frame
    for (std::size_t i = 0; i < slot1.size(); ++i) EXPECT_NE(slot1[i], kFace[3]) << "refresh " << i;
    EXPECT_EQ(slot1.back(), kFace[1]);
}

// The loop must come back even when the test's expectation is wrong.
void GuardAgainstHanging(BriefingFixture& f) {
    f.presenter.onSleep = [&f](std::uint32_t) {
        if (f.presenter.slept > 10 * 60 * 1000) f.forms->EndProgram();
    };
}

TEST(BriefingLoop, ALoopEnteredWhileSomebodyTalksEndsWhenTheFramesHaveArrived) {
    BriefingFixture f;
    auto& b = f.AfterIntro();
    GuardAgainstHanging(f);
    // The selection screen has been left with the frames out; a slot talks.
    b.FrameBox[1].X = -202;
    b.FrameBox[2].X = -402;
    b.FrameBox[3].X = 1010;
    b.FrameBox[4].X = 1210;
    b.Talking[0] = b.Talking[2] = true;
    b.Form_MouseMove(0, 0, 1, 1);
    EXPECT_FALSE(f.forms->ProgramEnding());
    EXPECT_EQ(b.FrameBox[1].X, 206);
    EXPECT_EQ(b.FrameBox[2].X, 6);
    EXPECT_FALSE(b.Animating);
    EXPECT_TRUE(b.Talking[0]);  // the talking goes on with the script's ticks
}

TEST(BriefingLoop, NothingToAnimateReturnsAtOnce) {
    BriefingFixture f;
    auto& b = f.AfterIntro();
    GuardAgainstHanging(f);
    const int refreshes = f.presenter.refreshes;
    b.Talking[0] = true;
    b.GameLoop();
    EXPECT_EQ(f.presenter.refreshes, refreshes);
    // An animation asked for while the screen is already at rest has arrived.
    b.Animating = true;
    b.GameLoop();
    EXPECT_FALSE(b.Animating);
    EXPECT_FALSE(f.forms->ProgramEnding());
}

TEST(BriefingLoop, WhileTheSelectionIsOnTheBriefingScreenIsNotDrawn) {
    // Whatever the selection's routines do, the briefing screen's intro step
    // (frame 2 from -525 to -517) must not run in their frames.
    for (int which = 0; which < 3; ++which) {
        SCOPED_TRACE(which);
        BriefingFixture f;
        auto& b = f.Window();
        GuardAgainstHanging(f);
        b.ChoosingChar = which == 0;
        b.FramesLeaving = which == 1;
        b.ChangingChar = which == 2;
        int frames = 0;
        f.presenter.onRefresh = [&](FormId) {
            ++frames;
            b.Animating = false;  // one frame, whatever the routine does
        };
        b.Animating = true;
        b.GameLoop();
        EXPECT_GE(frames, 1);
        EXPECT_NE(b.FrameBox[2].X, -517);
        EXPECT_TRUE(b.IntroRunning);
    }
}

TEST(BriefingLoop, AClosedProgramEndsTheLoop) {
    BriefingFixture f;
    auto& b = f.Window();
    f.presenter.onRefresh = [&](FormId) { f.forms->EndProgram(); };
    b.Form_MouseMove(0, 0, 1, 1);
    EXPECT_EQ(b.FrameBox[2].X, -517);  // one frame, then the loop returned
}

}  // namespace
