// The character selection, frame by frame: the build-up after the CHOOSE
// command, the page turns, the three hot spots and leaving the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "ScriptPlayerFixture.h"

namespace {

using script_testing::Command;
using script_testing::kCharColour;
using script_testing::kStatsColour;
using script_testing::kWhite;
using script_testing::ScriptPlayer;

constexpr int kCharRow = 285;   // crosses every character picture, below the statistics panel
constexpr int kStatsRow = 200;  // crosses the statistics panel

// What one frame of the frame loop left: the state after it, and where it
// drew each character's picture and statistics panel.
struct Frame {
    int frame1X, titleY, sideX, sideY, statsX, charX;
    bool framesLeaving, sidePanelsEntering, oldCharLeaving, animating;
    int charDrawnAt[3];   // leftmost column of character c's picture, -1: not on screen
    int statsRightEdge[3];  // one past the rightmost column of c's statistics panel, -1: not on screen
};

struct Selection : ScriptPlayer {
    explicit Selection(const std::string& script) : ScriptPlayer(script.c_str()) {
        WriteWave("electronicdoor");
        presenter.onRefresh = [this](FormId) {
            // Only the frame loop's frames on the selection screen.
            if (recording && W().ChoosingChar) frames.push_back(Snapshot());
        };
    }

    // Shows the window and runs the intro; the door sound of loading is forgotten.
    briefing::FrmBriefing& Begin() {
        StartPlaying();
        sound.played.clear();
        return W();
    }

    Frame Snapshot() {
        auto& w = W();
        Frame f{w.FrameBox[1].X, w.Panel[1].Y, w.Panel[2].X, w.Panel[2].Y, w.Panel[3].X, w.Panel[4].X,
                w.FramesLeaving, w.SidePanelsEntering, w.OldCharLeaving, w.Animating, {}, {}};
        for (int c = 0; c < 3; ++c) {
            f.charDrawnAt[c] = LeftmostOf(kCharColour[c], kCharRow);
            f.statsRightEdge[c] = -1;
            for (int x = w.screen.Width() - 1; x >= 0; --x)
                if (w.screen.Pixel(x, kStatsRow) == kStatsColour[c]) {
                    f.statsRightEdge[c] = x + 1;
                    break;
                }
        }
        return f;
    }

    // Runs ticks until the selection screen has been built (the CHOOSE
    // command's tick returns), recording the frames of its build-up.
    void TickUntilChosen() {
        frames.clear();
        recording = true;
        for (int i = 0; i < 400 && !W().ChoosingChar; ++i) Tick();
        recording = false;
    }

    void Click(float x, float y) {
        frames.clear();
        recording = true;
        W().Form_MouseDown(1, 0, x, y);
        recording = false;
    }

    int DoorSounds() const {
        return static_cast<int>(std::count(sound.played.begin(), sound.played.end(), "electronicdoor.wav"));
    }

    bool recording = false;
    std::vector<Frame> frames;
};

std::string ChooseThenMessage() {
    return Command(1, {{"T", "6"}}) + Command(2, {{"T", "0"}, {"MSG", "after"}});
}

TEST(CharacterSelect, TheFirstBuildUpFollowsItsTimeline) {
    Selection s(ChooseThenMessage());
    auto& w = s.Begin();
    ASSERT_EQ(w.FrameBox[1].X, 203);
    ASSERT_EQ(w.Panel[1].Y, 7);
    s.TickUntilChosen();
    ASSERT_EQ(s.frames.size(), 73u);
    const auto& F = s.frames;
    auto at = [&](int frame) { return F[static_cast<std::size_t>(frame - 1)]; };

    // Frames 1 to 27: the monitor frames leave, the title bar rises.
    for (int k = 1; k <= 26; ++k) {
        ASSERT_EQ(at(k).frame1X, 203 - 15 * k) << "frame " << k;
        ASSERT_EQ(at(k).titleY, 7 - 7 * k) << "frame " << k;
        ASSERT_TRUE(at(k).framesLeaving) << "frame " << k;
    }
    EXPECT_EQ(at(27).frame1X, -202);
    EXPECT_FALSE(at(27).framesLeaving);
    EXPECT_EQ(at(27).titleY, -182 + 10);  // risen to -182, and already coming down

    // Frames 27 to 52: the Prev/Next panel comes in, the title bar comes down.
    for (int k = 1; k <= 26; ++k) {
        const Frame f = at(26 + k);
        ASSERT_EQ(f.sideX, std::min(-216 + 9 * k, 0)) << "frame " << 26 + k;
        if (k < 26) {
            ASSERT_EQ(f.sideY, 559 - 10 * k) << "frame " << 26 + k;
        }
        ASSERT_EQ(f.titleY, std::min(-182 + 10 * k, 18)) << "frame " << 26 + k;
        ASSERT_EQ(f.sidePanelsEntering, k < 26) << "frame " << 26 + k;
    }
    EXPECT_EQ(at(50).sideX, 0);
    EXPECT_EQ(at(46).titleY, 18);
    EXPECT_EQ(at(45).titleY, 8);
    EXPECT_EQ(at(52).sideY, 305);
    EXPECT_EQ(at(52).charX, 800);
    EXPECT_EQ(at(52).statsX, -228);

    // Frames 53 to 73: the statistics panel and the picture come in.
    for (int n = 53; n <= 73; ++n) {
        const int drawn = 800 - 27 * (n - 53);
        ASSERT_EQ(at(n).charDrawnAt[0], drawn < 800 ? drawn : -1) << "frame " << n;
        ASSERT_EQ(at(n).statsX, std::min(-228 + 12 * (n - 52), 0)) << "frame " << n;
        ASSERT_EQ(at(n).animating, n < 73) << "frame " << n;
    }
    EXPECT_EQ(at(70).statsX, -12);
    EXPECT_EQ(at(71).statsX, 0);
    EXPECT_EQ(at(73).charDrawnAt[0], 260);
    EXPECT_EQ(at(73).charX, 250);
    EXPECT_EQ(at(73).titleY, 18);

    // Waiting: the last frame stays, the script timer is stopped.
    EXPECT_EQ(s.LeftmostOf(kCharColour[0], kCharRow), 260);
    EXPECT_EQ(s.LeftmostOf(kStatsColour[0], kStatsRow), 0);
    EXPECT_TRUE(w.ChoosingChar);
    EXPECT_FALSE(w.Animating);
    EXPECT_FALSE(w.timeobj.Enabled);
    EXPECT_FALSE(s.Tick());
}

TEST(CharacterSelect, APageTurnFollowsItsTimeline) {
    Selection s(ChooseThenMessage());
    auto& w = s.Begin();
    s.TickUntilChosen();
    ASSERT_EQ(w.Panel[4].X, 250);
    ASSERT_EQ(w.Panel[3].X, 0);

    s.Click(190, 400);  // Next: character 1 to 2
    EXPECT_EQ(s.DoorSounds(), 1);
    EXPECT_EQ(w.CurrentChar, 2);
    EXPECT_EQ(w.PreviousChar, 1);
    ASSERT_EQ(s.frames.size(), 24u);
    auto at = [&](int frame) { return s.frames[static_cast<std::size_t>(frame - 1)]; };

    for (int k = 1; k <= 12; ++k) {
        ASSERT_EQ(at(k).charX, 250 + 46 * k) << "frame " << k;
        ASSERT_EQ(at(k).statsX, std::max(-25 * k, -250)) << "frame " << k;
        ASSERT_EQ(at(k).charDrawnAt[0], 250 + 46 * (k - 1) < 800 ? 250 + 46 * (k - 1) : -1) << "frame " << k;
        ASSERT_TRUE(at(k).oldCharLeaving) << "frame " << k;
    }
    EXPECT_EQ(at(12).charX, 802);
    EXPECT_EQ(at(10).statsX, -250);

    // Frame 13 draws the old character out of sight and switches.
    EXPECT_EQ(at(13).charDrawnAt[0], -1);
    EXPECT_EQ(at(13).charDrawnAt[1], -1);
    EXPECT_FALSE(at(13).oldCharLeaving);
    EXPECT_EQ(at(13).charX, 752);
    EXPECT_EQ(at(13).statsX, -225);
    // Frame 14 draws the new character there.
    EXPECT_EQ(at(14).charDrawnAt[1], 752);
    EXPECT_EQ(at(14).statsRightEdge[1], -225 + 228);
    EXPECT_EQ(at(21).statsX, -25);
    EXPECT_EQ(at(22).statsX, 0);
    EXPECT_EQ(at(23).charX, 252);
    EXPECT_TRUE(at(23).animating);
    EXPECT_EQ(at(24).charDrawnAt[1], 252);
    EXPECT_EQ(at(24).charX, 250);
    EXPECT_FALSE(at(24).animating);

    EXPECT_EQ(s.LeftmostOf(kCharColour[1], kCharRow), 252);
    EXPECT_EQ(s.LeftmostOf(kStatsColour[1], kStatsRow), 0);
    EXPECT_TRUE(w.ChangingChar);
}

TEST(CharacterSelect, TwoNextsReachCharacterThreeWhoseNarrowerPictureLeavesTheBackgroundBesideIt) {
    Selection s(ChooseThenMessage());
    auto& w = s.Begin();
    s.TickUntilChosen();
    s.Click(190, 400);
    s.Click(190, 400);
    EXPECT_EQ(w.CurrentChar, 3);
    EXPECT_EQ(s.frames.size(), 24u) << "a later page turn goes straight to the turning frames";
    s.Click(190, 400);
    EXPECT_EQ(w.CurrentChar, 3);
    EXPECT_TRUE(s.frames.empty());
    EXPECT_EQ(s.DoorSounds(), 2);

    // Drawn at 252 into a 545 x 389 box: its own 426 columns and the first
    // 389 of its 396 rows; beside and below it the screen keeps the background.
    const std::uint32_t purple = kCharColour[2];
    EXPECT_EQ(s.LeftmostOf(purple, kCharRow), 252);
    EXPECT_EQ(w.screen.Pixel(252 + 425, kCharRow), purple);
    EXPECT_EQ(w.screen.Pixel(252 + 426, kCharRow), kWhite);
    EXPECT_EQ(w.screen.Pixel(252 + 544, kCharRow), kWhite);
    EXPECT_EQ(w.screen.Pixel(400, 85 + 388), purple);
    EXPECT_EQ(w.screen.Pixel(400, 85 + 389), kWhite);
    EXPECT_EQ(s.LeftmostOf(kStatsColour[2], kStatsRow), 0);
}

struct SpotCase {
    float x, y;
    int from;      // CurrentChar before the click
    int to;        // CurrentChar after it
    bool leaves;   // the Done spot
};

std::string SpotName(const SpotCase& c) {
    return "x" + std::to_string(static_cast<int>(c.x)) + "_y" + std::to_string(static_cast<int>(c.y)) + "_char" +
           std::to_string(c.from);
}
void PrintTo(const SpotCase& c, std::ostream* os) { *os << SpotName(c); }

class HotSpot : public ::testing::TestWithParam<SpotCase> {};

TEST_P(HotSpot, CountsBothBoundsAndTheCurrentCharacter) {
    const SpotCase c = GetParam();
    Selection s(ChooseThenMessage());
    auto& w = s.Begin();
    s.TickUntilChosen();
    w.CurrentChar = static_cast<std::uint8_t>(c.from);
    s.Click(c.x, c.y);
    EXPECT_EQ(w.CurrentChar, c.to);
    EXPECT_EQ(s.DoorSounds(), c.to != c.from ? 1 : 0);
    EXPECT_EQ(w.ChoosingChar, !c.leaves);
    EXPECT_EQ(w.timeobj.Enabled, c.leaves);
}

INSTANTIATE_TEST_SUITE_P(
    CharacterSelect, HotSpot,
    ::testing::Values(SpotCase{151, 345, 2, 1, false}, SpotCase{152, 345, 2, 2, false},
                      SpotCase{151, 346, 2, 2, false}, SpotCase{0, 310, 2, 1, false}, SpotCase{0, 309, 2, 2, false},
                      SpotCase{100, 320, 1, 1, false}, SpotCase{190, 400, 1, 2, false},
                      SpotCase{165, 316, 2, 3, false}, SpotCase{164, 316, 2, 2, false},
                      SpotCase{213, 460, 1, 2, false}, SpotCase{214, 460, 1, 1, false},
                      SpotCase{213, 461, 1, 1, false}, SpotCase{190, 400, 3, 3, false},
                      SpotCase{10, 468, 1, 1, true}, SpotCase{0, 457, 3, 3, true}, SpotCase{11, 468, 1, 1, false},
                      SpotCase{10, 469, 1, 1, false}, SpotCase{0, 456, 1, 1, false}, SpotCase{155, 330, 2, 2, false}),
    [](const auto& info) { return SpotName(info.param); });

TEST(CharacterSelect, DoneLeavesWithoutARedrawAndTheNextTickPlaysTheNextCommand) {
    Selection s(ChooseThenMessage());
    auto& w = s.Begin();
    s.TickUntilChosen();
    s.Click(190, 400);
    const platform::Surface before = w.screen;
    const int refreshes = s.presenter.refreshes;
    s.Click(5, 460);
    EXPECT_EQ(w.screen.Image(), before.Image());
    EXPECT_EQ(s.presenter.refreshes, refreshes);
    EXPECT_FALSE(w.ChoosingChar);
    EXPECT_FALSE(w.ChangingChar);
    EXPECT_FALSE(w.FramesLeaving);
    EXPECT_FALSE(w.CharAnimating);
    EXPECT_EQ(w.CurrentChar, 2) << "the choice stays";

    ASSERT_TRUE(s.Tick());
    EXPECT_EQ(s.LeftmostOf(kCharColour[1], kCharRow), -1) << "the briefing screen is back";
    EXPECT_EQ(w.CommandIndex, 2);
    EXPECT_EQ(w.TalkText, "after");
}

TEST(CharacterSelect, ClicksWhileTheSelectionIsClosedDoNothing) {
    Selection s(ChooseThenMessage() + Command(3, {{"T", "7"}, {"DUR", "5"}}));
    auto& w = s.Begin();
    auto clickEverySpot = [&] {
        const int refreshes = s.presenter.refreshes;
        for (auto [x, y] : {std::pair{151.f, 345.f}, {190.f, 400.f}, {10.f, 468.f}}) s.Click(x, y);
        EXPECT_EQ(s.presenter.refreshes, refreshes);
        EXPECT_EQ(s.DoorSounds(), 0);
        EXPECT_EQ(w.CurrentChar, 1);
        EXPECT_FALSE(w.ChoosingChar);
        EXPECT_FALSE(w.Animating);
    };
    clickEverySpot();  // before the CHOOSE command
    s.TickUntilChosen();
    s.Click(10, 468);
    s.Ticks(3);
    clickEverySpot();  // after leaving
    EXPECT_GT(w.PauseTicks, 0);
}

TEST(CharacterSelect, ASecondSelectionOfTheRunSkipsTheSidePanelPhase) {
    // The pause gives the monitor frames time to come back first.
    Selection s(Command(1, {{"T", "6"}}) + Command(2, {{"T", "7"}, {"DUR", "2"}}) + Command(3, {{"T", "6"}}) +
                Command(4, {{"T", "10"}}));
    auto& w = s.Begin();
    s.TickUntilChosen();
    s.Click(190, 400);
    s.Click(10, 468);
    s.Tick();  // the pause
    EXPECT_EQ(w.PauseTicks, 80);
    s.TickUntilChosen();
    EXPECT_EQ(w.CommandIndex, 3);
    ASSERT_EQ(s.frames.size(), 27u);
    auto at = [&](int frame) { return s.frames[static_cast<std::size_t>(frame - 1)]; };
    EXPECT_TRUE(at(26).framesLeaving);
    EXPECT_FALSE(at(27).framesLeaving);
    EXPECT_FALSE(at(27).animating);
    EXPECT_EQ(at(27).titleY, 18 - 7 * 27);
    EXPECT_EQ(at(27).charDrawnAt[1], 250) << "character 2 stays chosen";
    EXPECT_EQ(w.Panel[2].X, 0);
    EXPECT_EQ(w.Panel[2].Y, 305);
    EXPECT_EQ(w.Panel[4].X, 250);
    EXPECT_FALSE(w.SidePanelsEntering);
    EXPECT_FALSE(w.ChangingChar) << "Done ended the page turns: the build-up drew with DrawChar";

    s.Click(10, 468);
    s.Tick();
    EXPECT_TRUE(w.cmdPlay.Visible);
}

TEST(CharacterSelect, ChooseSilencesTheScreenButLeavesTheSlotsTalkingFlags) {
    Selection s(Command(1, {{"T", "3"}, {"PORT", "1"}}) + Command(2, {{"T", "6"}}) +
                Command(3, {{"T", "3"}, {"PORT", "3"}}));
    auto& w = s.Begin();
    s.TickUntilChosen();
    EXPECT_FALSE(w.Talking[0]);
    EXPECT_TRUE(w.Talking[1]);
    EXPECT_EQ(s.frames.size(), 73u) << "the build-up ran with nobody talking";
    s.Click(10, 468);
    s.Tick();
    EXPECT_TRUE(w.Talking[0]);
    EXPECT_TRUE(w.Talking[1]) << "slot 1 talks again after the next STALK";
    EXPECT_TRUE(w.Talking[3]);
}

}  // namespace
