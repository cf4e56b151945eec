// The briefing window of the real program on a virtual X server: Shift+F2,
// a real mouse move running the intro, and closing.
#include <gtest/gtest.h>

#include <QImage>

#include "E2ESupport.h"

namespace {

using namespace e2e;

// The program in a folder of its own, with an empty level and no briefing
// script: the intro runs with an empty level name and the screen then rests.
std::vector<std::pair<QString, QByteArray>> NoBriefingScript() { return {{"LEVEL101.ini", BareLevel()}}; }

bool AllBlack(const QImage& image) {
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0) return false;
    return true;
}

TEST(BriefingWindow, ShiftF2ShowsItAMouseMoveRunsTheIntroAndClosingEndsTheProgram) {
    Program program(NoBriefingScript());
    ASSERT_TRUE(program.Started()) << "no window titled Zentrob appeared";
    Activate(program.Game());
    Key("shift+F2");

    const QString briefing = WaitForSwapFrom(program.Game());
    ASSERT_FALSE(briefing.isEmpty()) << "the game window stayed or no briefing window appeared";
    const QString geometry = Geometry(briefing);
    EXPECT_TRUE(geometry.contains("WIDTH=800")) << geometry.toStdString();
    EXPECT_TRUE(geometry.contains("HEIGHT=500")) << geometry.toStdString();
    Pause(300);
    const QImage loaded = Grab(briefing);
    EXPECT_TRUE(AllBlack(loaded)) << "the window is not black before the first mouse move";

    // The intro: 66 frames of a little over 50 ms.
    MoveMouse(briefing, 200, 200);
    MoveMouse(briefing, 220, 210);
    Pause(1200);
    const QImage during = Grab(briefing);
    EXPECT_FALSE(AllBlack(during)) << "the mouse move did not start the intro";
    // About 2.2 s of intro remain; a loaded machine may take longer.
    const auto [rested, later] = GrabUntilStill(briefing, 600, 15000);
    EXPECT_NE(rested, during) << "the picture did not move on";
    EXPECT_EQ(rested, later) << "the picture did not come to rest";

    Close(briefing);
    ASSERT_TRUE(program.Process().waitForFinished(5000)) << "closing the briefing window did not end the program";
    EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit);
}

TEST(BriefingWindow, ClosingItEndsTheProgramWhileTheGameLoopRunsBehindIt) {
    Program program(NoBriefingScript());
    ASSERT_TRUE(program.Started()) << "no window titled Zentrob appeared";
    Activate(program.Game());
    Key("shift+F1");
    Pause(300);
    Key("shift+F1");  // the game loop starts
    Pause(500);
    Key("shift+F2");

    const QString briefing = WaitForSwapFrom(program.Game());
    ASSERT_FALSE(briefing.isEmpty()) << "Shift+F2 during play did not show the briefing alone";
    // The intro runs inside the game loop's event handling.
    MoveMouse(briefing, 200, 200);
    MoveMouse(briefing, 230, 220);
    Pause(4500);
    EXPECT_FALSE(AllBlack(Grab(briefing)));

    Close(briefing);
    ASSERT_TRUE(program.Process().waitForFinished(5000)) << "the running game loop kept the program alive";
    EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit);
}

}  // namespace
