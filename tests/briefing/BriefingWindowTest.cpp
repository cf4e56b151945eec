// Loading the briefing window, its font calls, Play Level and closing.
#include <gtest/gtest.h>

#include "BriefingFixture.h"

namespace {

using briefing_testing::BriefingFixture;

// Expected placement of one sprite after loading: its array index, then its position and size in
// pixels.
struct Placed {
    int index;
    int x, y, width, height;
};

TEST(BriefingLoad, PlacesEveryPanelAndFrameOutsideTheDrawingArea) {
    BriefingFixture f;
    auto& b = f.Window();
    // Each panel and frame box starts just outside the drawing area; panel 5 has no size at all.
    const Placed panels[] = {{1, 0, -59, 800, 59}, {2, -216, 559, 216, 195}, {3, -228, 120, 228, 160},
                             {4, 800, 85, 545, 389}, {5, 0, 0, 0, 0}};
    const Placed frames[] = {{1, -325, 100, 199, 177}, {2, -525, 250, 199, 177}, {3, 925, 100, 199, 177},
                             {4, 1125, 250, 199, 177}};
    auto check = [&b](const Sprite& s, const Placed& p, const char* what) {
        SCOPED_TRACE(testing::Message() << what << p.index);
        EXPECT_EQ(s.X, p.x);
        EXPECT_EQ(s.Y, p.y);
        EXPECT_EQ(s.Width, p.width);
        EXPECT_EQ(s.Height, p.height);
        EXPECT_EQ(s.FrameX, 0);
        EXPECT_EQ(s.FrameY, 0);
        // The drawing area overlap test counts touching an edge as outside: panel 1 at Y -59 with
        // height 59 ends at row 0, so Y + Height > 0 is false.
        const bool inside = s.X < b.ScaleWidth() && s.X + s.Width > 0 && s.Y < b.ScaleHeight() && s.Y + s.Height > 0;
        EXPECT_FALSE(inside);
    };
    for (const auto& p : panels) check(b.Panel[p.index], p, "Panel ");
    for (const auto& p : frames) check(b.FrameBox[p.index], p, "FrameBox ");
    // Only the portrait boxes' size is fixed at load; their position is not checked.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(b.PortraitBox[i].Width, 131);
        EXPECT_EQ(b.PortraitBox[i].Height, 92);
    }
}

TEST(BriefingLoad, ReadsTheLevelNamePlaysTheDoorAndStaysBlack) {
    BriefingFixture f;
    f.folder.Write("OOO.ini", "[BRIEFING]\r\nNAME=Operation Dawn\r\nMAX=3\r\n");
    f.folder.Write("electronicdoor.wav", "RIFF");
    // Showing the form loads it: the level name comes from NAME in [BRIEFING] and the door sound
    // plays once. The intro is flagged, but the 25 ms timer stays off, after a single refresh of
    // an all-black opaque screen.
    f.forms->Show(FormId::frmBriefing);
    auto& b = f.Window();
    EXPECT_EQ(b.LevelName, "Operation Dawn");
    EXPECT_EQ(f.sound.played, (std::vector<std::string>{"electronicdoor.wav"}));
    EXPECT_TRUE(b.IntroRunning);
    EXPECT_FALSE(b.Animating);
    EXPECT_EQ(b.CommandIndex, 0);
    EXPECT_FALSE(b.timeobj.Enabled);
    EXPECT_EQ(b.timeobj.Interval, 25);
    EXPECT_FALSE(b.cmdPlay.Visible);
    EXPECT_EQ(b.cmdPlay.Caption, "Play Level");
    EXPECT_EQ(f.presenter.refreshes, 1);
    for (auto [x, y] : {std::pair{0, 0}, {400, 250}, {799, 499}}) EXPECT_EQ(b.screen.Pixel(x, y), 0xFF000000u);

    // Read once: a name written later is not shown.
    f.folder.Write("OOO.ini", "[BRIEFING]\r\nNAME=Changed\r\n");
    // Hiding and showing again does not load again, so neither the changed name nor a second door
    // sound appears.
    f.forms->Hide(FormId::frmBriefing);
    f.forms->Show(FormId::frmBriefing);
    EXPECT_EQ(b.LevelName, "Operation Dawn");
    EXPECT_EQ(f.sound.played.size(), 1u);
}

TEST(BriefingLoad, WithoutTheScriptFileTheNameIsEmptyAndTheIntroStillRuns) {
    BriefingFixture f;
    // AfterIntro runs the intro with no OOO.ini present: the name is empty, yet the frame box
    // reaches X 3 and the timer starts.
    auto& b = f.AfterIntro();
    EXPECT_EQ(b.LevelName, "");
    EXPECT_EQ(b.FrameBox[2].X, 3);
    EXPECT_TRUE(b.timeobj.Enabled);
}

TEST(BriefingWindow, PlayLevelHidesItAndShowsTheGameWindowKeepingItsState) {
    BriefingFixture f;
    f.forms->Show(FormId::frmBriefing);
    auto& b = f.Window();
    b.cmdPlay.Visible = true;
    b.TalkText = "-=End of Briefing=-";
    f.presenter.calls.clear();
    // cmdPlay_Click hides the briefing without unloading it, so its button and text are unchanged
    // for a later show.
    b.cmdPlay_Click();
    EXPECT_EQ(f.presenter.calls, (std::vector<std::string>{"hide frmBriefing", "show frmsprite"}));
    EXPECT_TRUE(f.forms->Loaded(FormId::frmBriefing));
    EXPECT_TRUE(b.cmdPlay.Visible);
    EXPECT_EQ(b.TalkText, "-=End of Briefing=-");
}

TEST(BriefingWindow, ClosingEndsTheProgram) {
    BriefingFixture f;
    std::int16_t cancel = 0;
    // With cancel left at 0, the unload goes ahead and ends the program; the presenter's last call
    // is end.
    f.Window().Form_Unload(cancel);
    EXPECT_TRUE(f.forms->ProgramEnding());
    EXPECT_EQ(f.presenter.calls.back(), "end");
}

TEST(BriefingWindow, SetTextFontSetsTheWindowFontAndColour) {
    BriefingFixture f;
    auto& b = f.Window();
    const std::string name = "Arial Black";
    const std::int16_t size = 16;
    const bool yes = true, no = false;
    const std::int32_t colour = 0x000000FF;  // red in the lowest byte
    b.SetTextFont(name, size, yes, no, no, colour);
    EXPECT_EQ(b.Font.face, "Arial Black");
    EXPECT_EQ(b.Font.points, 16);
    EXPECT_TRUE(b.Font.bold);
    EXPECT_FALSE(b.FontItalic);
    EXPECT_FALSE(b.FontUnderline);
    EXPECT_EQ(b.ForeColor, 0x000000FF);

    // On a white screen, every pixel of the drawn text must be exactly the font colour. 0x000000FF
    // shows as opaque red 0xFFFF0000, with no blended edge pixels.
    b.screen.Fill(0xFFFFFFFFu);
    b.TextOut(10, 10, "MMMM");
    int red = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            const auto p = b.screen.Pixel(x, y);
            EXPECT_TRUE(p == 0xFFFFFFFFu || p == 0xFFFF0000u) << std::hex << p;
            red += p == 0xFFFF0000u;
        }
    EXPECT_GT(red, 0);
}

}  // namespace
