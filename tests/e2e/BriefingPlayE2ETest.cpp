// The briefing played by the real program on a virtual X server with real
// X events: Shift+F2, a mouse move, a short script through the character
// selection to "Play Level", and a click on it back to the game window.
#include <gtest/gtest.h>

#include <QImage>

#include "E2ESupport.h"

namespace {

using namespace e2e;

// The share of sampled pixels that differ between two pictures in a rectangle.
double Changed(const QImage& a, const QImage& b, const QRect& area) {
    int changed = 0, all = 0;
    for (int y = area.top(); y <= area.bottom(); y += 3)
        for (int x = area.left(); x <= area.right(); x += 3) {
            ++all;
            if (a.pixel(x, y) != b.pixel(x, y)) ++changed;
        }
    return all ? static_cast<double>(changed) / all : 0;
}

TEST(BriefingPlay, AShortScriptRunsThroughTheSelectionToPlayLevelWhichReturnsToTheGame) {
    // An empty level and the script as "OOO.ini".
    Program program({{"LEVEL101.ini", BareLevel()},
                     {"OOO.ini", "[BRIEFING]\r\nNAME=Short Run\r\n"
                                 "[B1]\r\nT=0\r\nMSG=Choose your driver.\r\n"
                                 "[B2]\r\nT=6\r\n"
                                 "[B3]\r\nT=0\r\nMSG=Go.\r\n"
                                 "[B4]\r\nT=10\r\n"}});
    ASSERT_TRUE(program.Started()) << "no window titled Zentrob appeared";
    Activate(program.Game());
    Key("shift+F2");

    const QString briefing = WaitForSwapFrom(program.Game());
    ASSERT_FALSE(briefing.isEmpty()) << "Shift+F2 did not swap the game window for the briefing";

    // The intro takes 66 frames of a little over 50 ms; the script's first
    // command follows, then CHOOSE builds the selection in 73 more frames.
    MoveMouse(briefing, 400, 120);
    MoveMouse(briefing, 420, 130);
    Pause(2000);
    const QImage introScreen = Grab(briefing);
    // The selection screen has come to rest when two pictures half a second
    // apart are the same (until then something moves in every frame).
    const auto [selection, waiting] = GrabUntilStill(briefing, 500, 20000);
    Document(waiting, "character-select.png");  // for the README
    ASSERT_EQ(selection.size(), QSize(800, 500));
    EXPECT_GT(Changed(introScreen, selection, QRect(0, 305, 216, 195)), 0.3) << "no Prev/Next panel came in";
    EXPECT_GT(Changed(introScreen, selection, QRect(300, 100, 450, 370)), 0.3) << "no character came in";
    EXPECT_EQ(Changed(selection, waiting, QRect(0, 0, 800, 500)), 0.0) << "the selection screen does not rest";
    EXPECT_EQ(Windows("Zentrob"), QStringList{briefing});

    // Done, then the script's last two commands; END shows "Play Level".
    Click(briefing, 5, 460, 150);
    Pause(1500);
    const QImage ended = Grab(briefing);
    EXPECT_GT(Changed(waiting, ended, QRect(300, 100, 450, 370)), 0.3) << "the selection screen stayed";
    EXPECT_EQ(Windows("Zentrob"), QStringList{briefing});

    // Moving onto the button while the monitor frames are out brings them
    // back first (a blocking animation); the click is handled after it.
    Click(briefing, 296 + 44, 416 + 20, 150);
    QStringList shown;
    WaitUntil(
        [&] {
            shown = Windows("Zentrob");
            return shown == QStringList{program.Game()};
        },
        10000, 100);
    EXPECT_EQ(shown, QStringList{program.Game()}) << "Play Level did not bring the game window back";
}

}  // namespace
