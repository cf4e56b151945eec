// Where the real program's windows stand on a virtual X server with a window
// manager: a window the program shows comes to the front, and a hidden window
// shown again comes back where it was.
#include <gtest/gtest.h>

#include "E2ESupport.h"

namespace {

using namespace e2e;

// F12 and the level name: the options window, then the editor window.
struct LevelEditorOpen {
    Program program{{{"LEVEL101.ini", BareLevel()}}};
    QString options, editor;

    LevelEditorOpen() {
        if (!program.Started()) return;
        KeyIn(program.Game(), "F12");
        options = WaitForWindow("Options Window");
        if (options.isEmpty()) return;
        AnswerPrompt({program.Game(), options}, "places");
        editor = WaitForWindow("Zentrob Editor");
    }
    bool Open() const { return !options.isEmpty() && !editor.isEmpty(); }
};

TEST(WindowPlaces, TheFirstF12ShowsTheOptionsWindowOverTheGameWindowAndTheEditorWindowOnTop) {
    LevelEditorOpen e;
    ASSERT_TRUE(e.Open()) << "F12 and the level name did not open the level editor";
    QStringList stack;
    // The editor window comes last: on top, with the keyboard.
    ASSERT_TRUE(WaitUntil(
        [&] {
            stack = Stacking();
            return stack.value(stack.size() - 1) == e.editor && ActiveWindow() == e.editor;
        },
        5000))
        << stack.join(' ').toStdString();
    EXPECT_GT(stack.indexOf(e.options), stack.indexOf(e.program.Game()))
        << "the options window lies beneath the game window: " << stack.join(' ').toStdString();
}

TEST(WindowPlaces, TheGameWindowComesBackWhereItWasAfterTheCampaignWindow) {
    // With the editor windows open, the window manager would place the game
    // window elsewhere than where it stood.
    LevelEditorOpen e;
    ASSERT_TRUE(e.Open()) << "F12 and the level name did not open the level editor";
    const QString game = e.program.Game();
    const QPoint where = Position(game);

    KeyIn(game, "shift+F3");
    const QString campaign = WaitForWindow("Campaign Window");
    ASSERT_FALSE(campaign.isEmpty()) << "Shift+F3 showed no campaign window";
    ASSERT_TRUE(WaitUntil([&] { return !Viewable(game); }, 5000));
    Click(campaign, 70, 292);  // "< Back"
    ASSERT_TRUE(WaitUntil([&] { return Viewable(game); }, 5000)) << "\"< Back\" did not return to the game window";
    EXPECT_TRUE(WaitUntil([&] { return Position(game) == where; }, 2000))
        << "after \"< Back\" the game window stands at " << Position(game).x() << "," << Position(game).y()
        << ", not at " << where.x() << "," << where.y();

    // The campaign window's close box hands back as "< Back" does.
    KeyIn(game, "shift+F3");
    ASSERT_TRUE(WaitUntil([&] { return Viewable(campaign) && !Viewable(game); }, 5000));
    Close(campaign);
    ASSERT_TRUE(WaitUntil([&] { return Viewable(game); }, 5000)) << "the close box did not return to the game window";
    EXPECT_TRUE(WaitUntil([&] { return Position(game) == where; }, 2000))
        << "after the close box the game window stands at " << Position(game).x() << "," << Position(game).y();
}

}  // namespace
