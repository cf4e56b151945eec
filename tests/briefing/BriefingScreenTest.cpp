// The briefing screen, the intro's motion and the talk screen, checked by
// position and by pixel on flat-coloured pictures.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "BriefingFixture.h"

namespace {

using namespace briefing_testing;

TEST(Intro, TakesSixtySixFramesAndRestsTheFramesAndTitleBar) {
    BriefingFixture f;
    auto& b = f.Window();
    std::vector<int> frame2;
    std::set<std::uint32_t> frameTicks;
    f.presenter.onRefresh = [&](FormId) {
        frameTicks.insert(b.LastTick);
        frame2.push_back(b.FrameBox[2].X);
    };
    b.Form_MouseMove(0, 0, 5, 5);
    EXPECT_EQ(frameTicks.size(), 66u);
    EXPECT_EQ(b.FrameBox[1].X, 203);
    EXPECT_EQ(b.FrameBox[2].X, 3);
    EXPECT_EQ(b.FrameBox[3].X, 405);
    EXPECT_EQ(b.FrameBox[4].X, 605);
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(b.FrameBox[j].Y, j % 2 ? 100 : 250);
    EXPECT_EQ(b.Panel[1].Y, 7);
    EXPECT_EQ(b.Panel[1].X, 0);
    EXPECT_FALSE(b.IntroRunning);
    EXPECT_FALSE(b.Animating);
    EXPECT_TRUE(b.timeobj.Enabled);
    ASSERT_FALSE(frame2.empty());
    EXPECT_EQ(frame2.front(), -517);  // every move exactly 8 pixels
}

TEST(Intro, TitleBarIsLastDrawnAtSixThenRestsAtSeven) {
    BriefingFixture f;
    f.PaintPictures();
    auto& b = f.AfterIntro();
    EXPECT_NE(b.screen.Pixel(400, 5), kTitle);
    EXPECT_EQ(b.screen.Pixel(400, 6), kTitle);
    EXPECT_EQ(b.screen.Pixel(400, 64), kTitle);
    EXPECT_NE(b.screen.Pixel(400, 65), kTitle);

    b.DrawBriefing();  // at rest: nothing moves any more
    EXPECT_EQ(b.Panel[1].Y, 7);
    EXPECT_EQ(b.FrameBox[3].X, 405);
    EXPECT_NE(b.screen.Pixel(400, 6), kTitle);
    EXPECT_EQ(b.screen.Pixel(400, 65), kTitle);
}

TEST(Intro, NameAndMessageAppearOnlyInTheLastFrame) {
    BriefingFixture f;
    f.PaintPictures();
    f.folder.Write("OOO.ini", "[BRIEFING]\r\nNAME=WWWWWWWW\r\n");
    auto& b = f.Window();
    b.TalkText = "WWWWWWWWWW";
    std::vector<int> namePixels;
    f.presenter.onRefresh = [&](FormId) { namePixels.push_back(f.TextPixels(300, 75, 500, 105)); };
    b.Form_MouseMove(0, 0, 5, 5);
    ASSERT_EQ(namePixels.size(), 66u);
    for (std::size_t i = 0; i + 1 < namePixels.size(); ++i) EXPECT_EQ(namePixels[i], 0) << "refresh " << i;
    EXPECT_GT(namePixels.back(), 0);
    EXPECT_GT(f.TextPixels(220, 290, 400, 305), 0);
}

TEST(Intro, AMouseMoveWithTheFramesInDoesNothing) {
    BriefingFixture f;
    auto& b = f.AfterIntro();
    const int refreshes = f.presenter.refreshes;
    b.Form_MouseMove(0, 0, 5, 5);
    EXPECT_EQ(f.presenter.refreshes, refreshes);
    EXPECT_FALSE(b.Animating);
}

TEST(BriefingScreen, ObjectivesLinesAreSplitAndTheSixthLiesUnderFrameTwo) {
    BriefingFixture f;
    f.PaintPictures();
    auto& b = f.AfterIntro();
    b.Objectives = "WWWW\\nWWWW\\NWWWW\\n\\nWWWW\\nWWWW";
    b.DrawBriefing();
    EXPECT_GT(f.TextPixels(5, 163, 60, 175), 0);  // heading
    for (int k : {0, 1, 2, 4}) EXPECT_GT(f.TextPixels(5, 175 + 15 * k, 60, 190 + 15 * k), 0) << "line " << k;
    EXPECT_EQ(f.TextPixels(5, 220, 60, 235), 0);  // the empty fourth line
    // Line 5 at y 250 is covered by frame 2 (x 3 to 201, y 250 to 426).
    EXPECT_EQ(f.TextPixels(5, 250, 55, 265), 0);
    EXPECT_EQ(b.screen.Pixel(50, 255), kLeftFrame);
}

TEST(BriefingScreen, DrawsTheScriptsPictureAndSkipsASlotThatNamesNoFace) {
    BriefingFixture f;
    f.PaintPictures();
    auto& b = f.AfterIntro();
    b.PortraitShown = {false, true, true, true, true};
    b.PortraitPicture = {0, 7, 2, -1, 1};
    b.DrawBriefing();
    EXPECT_EQ(b.screen.Pixel(60 + 65, 258 + 46), kBackground);  // slot 1 draws nothing
    EXPECT_EQ(b.screen.Pixel(261 + 5, 108 + 5), kFace[2]);
    EXPECT_EQ(b.screen.Pixel(413 + 5, 109 + 5), kBackground);  // nor does slot 3
    EXPECT_EQ(b.screen.Pixel(613 + 130, 258 + 91), kFace[1]);
    EXPECT_FALSE(b.Animating);
}

TEST(BriefingScreen, EachTextGetsItsFontAndTheLastOneStays) {
    BriefingFixture f;
    auto& b = f.AfterIntro();
    b.DrawBriefing();
    EXPECT_EQ(b.Font.face, "Arial");
    EXPECT_EQ(b.Font.points, 10);
    EXPECT_TRUE(b.Font.bold);
    EXPECT_EQ(b.ForeColor, 0);
    b.Animating = true;
    b.Cls();
    b.DrawTalk();
    EXPECT_EQ(b.Font.points, 8);  // the objectives' font: name and message are left out
}

TEST(BriefingScreen, DuringAnAnimationNeitherNameNorMessageIsDrawn) {
    BriefingFixture f;
    f.PaintPictures();
    f.folder.Write("OOO.ini", "[BRIEFING]\r\nNAME=WWWWWWWW\r\n");
    auto& b = f.Window();
    b.TalkText = "WWWWWWWW";
    b.Animating = true;
    b.DrawBriefing();
    EXPECT_EQ(f.TextPixels(0, 60, 800, 500), f.TextPixels(0, 160, 200, 180));  // only the heading
    EXPECT_GT(f.TextPixels(0, 160, 200, 180), 0);
}

// Portraits big enough to lie under the message: its lines cross slots 1 to
// 3 and slot 4.
struct BigFacesFixture : BriefingFixture {
    BigFacesFixture() {
        PaintPictures();
        for (int i = 0; i < 4; ++i)
            windowPictures.Put("frmBriefing", "imgPic", i, platform::Surface(400, 300, kFace[i]));
    }
};

TEST(TalkScreen, NameAndMessageLieOverFramesAndPortraitsOneToThreeAndUnderPortraitFour) {
    BigFacesFixture f;
    auto& b = f.AfterIntro();
    b.PortraitShown = {false, true, true, true, true};
    b.TalkText = std::string(120, 'W');
    b.Cls();
    b.DrawTalk();
    // Slot 1 spans x 60 to 459, slot 2 from 261, slot 3 from 413, slot 4 from 613.
    EXPECT_EQ(b.screen.Pixel(230, 320), kFace[3]);
    EXPECT_GT(f.TextPixels(220, 290, 261, 305), 0);  // over portrait 1
    EXPECT_GT(f.TextPixels(261, 290, 413, 305), 0);  // over portrait 2
    EXPECT_GT(f.TextPixels(413, 290, 613, 305), 0);  // over portrait 3
    EXPECT_EQ(f.TextPixels(613, 290, 800, 305), 0);  // under portrait 4
    EXPECT_EQ(b.screen.Pixel(700, 295), kFace[3]);

    // Without portrait 4 the message lies over frame 4.
    b.PortraitShown[4] = false;
    b.Cls();
    b.DrawTalk();
    EXPECT_GT(f.TextPixels(613, 290, 800, 305), 0);
    EXPECT_EQ(b.screen.Pixel(799, 320), kRightFrame);
}

TEST(BriefingScreen, NameAndMessageLieOverEveryPortrait) {
    BigFacesFixture f;
    auto& b = f.AfterIntro();
    b.PortraitShown = {false, true, true, true, true};
    b.PortraitPicture = {0, 1, 1, 1, 1};
    b.TalkText = std::string(120, 'W');
    b.DrawBriefing();
    EXPECT_GT(f.TextPixels(613, 290, 800, 305), 0);
}

// The rectangle of portrait slot j.
bool InSlot(int j, int x, int y) {
    constexpr int sx[] = {0, 60, 261, 413, 613}, sy[] = {0, 258, 108, 109, 258};
    return x >= sx[j] && x < sx[j] + 131 && y >= sy[j] && y < sy[j] + 92;
}

TEST(TalkScreen, TwoCallsDifferOnlyInTheTalkingMouths) {
    BriefingFixture f;
    f.PaintPictures();
    auto& b = f.AfterIntro();
    b.Objectives = "Hold\\nthe line";
    b.TalkText = "Hello";
    b.PortraitShown = {false, true, false, true, false};
    b.PortraitPicture = {0, 1, 0, 2, 0};
    b.Talking = {true, false, true, false, true};  // slot 2 talks hidden, slot 4 talks not shown either

    std::set<std::uint32_t> mouths2, mouths4;
    b.Cls();
    b.DrawTalk();
    const QImage first = b.screen.Image().copy();
    int differing = 0;
    for (int call = 0; call < 30; ++call) {
        b.Cls();
        b.DrawTalk();
        mouths2.insert(b.screen.Pixel(261 + 5, 108 + 5));
        mouths4.insert(b.screen.Pixel(613 + 5, 258 + 5));
        // Silent shown slots keep the closed mouth whatever the script's picture.
        EXPECT_EQ(b.screen.Pixel(60 + 5, 258 + 5), kFace[3]);
        EXPECT_EQ(b.screen.Pixel(413 + 5, 109 + 5), kFace[3]);
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 800; ++x)
                if (b.screen.Pixel(x, y) != first.pixel(x, y)) {
                    ++differing;
                    ASSERT_TRUE(InSlot(2, x, y) || InSlot(4, x, y)) << x << "," << y;
                }
    }
    EXPECT_GT(differing, 0);
    const std::set<std::uint32_t> mouths = {kFace[1], kFace[2], kFace[3]};
    for (auto m : mouths2) EXPECT_TRUE(mouths.count(m)) << std::hex << m;
    for (auto m : mouths4) EXPECT_TRUE(mouths.count(m)) << std::hex << m;
    EXPECT_GE(mouths2.size(), 2u);
    EXPECT_EQ(b.PortraitPicture[1], 1);  // nothing of the state changes
}

TEST(TalkScreen, ASlotNeitherShownNorTalkingShowsItsEmptyFrame) {
    BriefingFixture f;
    f.PaintPictures();
    auto& b = f.AfterIntro();
    b.Cls();
    b.DrawTalk();
    EXPECT_EQ(b.screen.Pixel(261 + 5, 108 + 5), kBackground);
    EXPECT_EQ(b.screen.Pixel(203 + 2, 100 + 2), kLeftFrame);
    EXPECT_EQ(b.screen.Pixel(0, 80), kBackground);
}

}  // namespace

namespace {

// The screen starts each briefing frame black with the background XORed over
// it, whatever the last frame left there.
TEST(BriefingScreen, BackgroundIsXoredOntoAClearedScreenWhateverWasThere) {
    for (const int backWidth : {800, 700}) {
        briefing_testing::BriefingFixture f;
        f.PaintPictures();
        platform::Surface pattern(backWidth, 500);
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < backWidth; ++x)
                pattern.SetPixel(x, y, 0xFF000000u | static_cast<std::uint32_t>((x * 7919 + y * 104729) & 0xFFFFFF));
        f.windowPictures.Put("frmBriefing", "imgBG", 0, pattern);
        auto& b = f.AfterIntro();
        b.screen.Fill(0xFF5A5A5Au);  // leftovers of an earlier frame
        b.DrawBriefing();
        SCOPED_TRACE(backWidth);
        // Outside the title bar, the frames and the texts: the background
        // where it reaches, black beyond it.
        EXPECT_EQ(b.screen.Pixel(3, 490), pattern.Pixel(3, 490));
        EXPECT_EQ(b.screen.Pixel(650, 480), pattern.Pixel(650, 480));
        EXPECT_EQ(b.screen.Pixel(790, 480), backWidth > 790 ? pattern.Pixel(790, 480) : 0xFF000000u);
    }
}

}  // namespace
