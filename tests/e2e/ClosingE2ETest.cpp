// Closing the real program on a virtual X server: a window whose close ends
// the program ends it whatever other windows are open, including the campaign
// window, whose own close only goes back to the game.
#include <gtest/gtest.h>

#include "E2ESupport.h"

namespace {

using namespace e2e;

// F12, a level name, Level > Boss Editor, Shift+F3, then the options
// window's close box: the program ends, with status 0. With gameRunning the
// game loop runs behind it all, so every event of the road, the last close
// included, is handled inside the loop.
void CloseTheOptionsWindowWithEverythingOpen(bool gameRunning) {
    Program program({{"LEVEL101.ini", BareLevel()}});
    ASSERT_TRUE(program.Started()) << "no window titled Zentrob appeared";
    if (gameRunning) {
        KeyIn(program.Game(), "shift+F1 shift+F1");
        const QImage still = Grab(program.Game());
        ASSERT_TRUE(WaitUntil([&] { return Grab(program.Game()) != still; }, 5000)) << "the game did not start";
    }

    KeyIn(program.Game(), "F12");
    const QString options = WaitForWindow("Options Window");
    ASSERT_FALSE(options.isEmpty()) << "F12 showed no options window";
    AnswerPrompt({program.Game(), options}, "closing");
    ASSERT_FALSE(WaitForWindow("Zentrob Editor").isEmpty()) << "the name prompt was not answered";

    KeyIn(options, "alt+l");
    KeyIn(options, "b");
    ASSERT_FALSE(WaitForWindow("Boss Editor").isEmpty()) << "Level > Boss Editor showed no boss editor";

    KeyIn(program.Game(), "shift+F3");
    ASSERT_FALSE(WaitForWindow("Campaign Window").isEmpty()) << "Shift+F3 showed no campaign window";
    ASSERT_TRUE(WaitUntil([&] { return !Viewable(program.Game()); }, 5000)) << "the game window stays shown";

    Close(options);
    ASSERT_TRUE(program.Process().waitForFinished(5000))
        << "closing the options window left the program running; windows still shown: editor "
        << Windows("Zentrob Editor").size() << ", boss editor " << Windows("Boss Editor").size() << ", campaign "
        << Windows("Campaign Window").size();
    EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.Process().exitCode(), 0);
}

// The window system closes the program's windows in an order of its own, so
// one run may pass by luck: the road is run afresh several times.
TEST(Closing, TheOptionsWindowEndsTheProgramWithTheBossEditorAndTheCampaignWindowOpen) {
    for (int run = 1; run <= 5; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        CloseTheOptionsWindowWithEverythingOpen(false);
        if (HasFatalFailure()) return;
    }
}

TEST(Closing, TheSameRoadEndsTheProgramWhileTheGameLoopRuns) {
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        CloseTheOptionsWindowWithEverythingOpen(true);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
