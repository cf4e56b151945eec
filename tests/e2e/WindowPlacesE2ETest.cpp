// Where the real program's windows stand on a virtual X server with a window
// manager: a window the program shows comes to the front, a box opens in
// front of the window it belongs to, centred over it, and a hidden window
// shown again comes back where it was.
#include <gtest/gtest.h>

#include <string>
#include <utility>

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

std::string Text(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The box that took the keyboard from the program's windows, and where it
// stands once the window manager has placed it.
struct Box {
    QString window;
    QRect place;
};

Box OpenedBox(const QStringList& windows) {
    Box box;
    WaitUntil(
        [&] {
            const QString active = ActiveWindow();
            if (!active.isEmpty() && !windows.contains(active)) box.window = active;
            return !box.window.isEmpty();
        },
        5000);
    if (box.window.isEmpty()) return box;
    QRect before;
    box.place = Place(box.window);
    WaitUntil(
        [&] {
            before = std::exchange(box.place, Place(box.window));
            return box.place == before;
        },
        2000, 200);
    return box;
}

// Whether the box stands centred over window, in front of it and of the
// game window; what is wrong with it otherwise.
std::string Misplaced(const Box& box, const QString& window, const QString& game) {
    const QRect owner = Place(window);
    if (!owner.contains(box.place.center()))
        return "the box stands at " + Text(box.place) + ", its centre outside its window at " + Text(owner) +
               " (game window at " + Text(Place(game)) + ")";
    const QStringList stack = Stacking();
    if (stack.indexOf(box.window) < stack.indexOf(window)) return "the box lies beneath its window";
    if (stack.indexOf(box.window) < stack.indexOf(game)) return "the box lies beneath the game window";
    return {};
}

// The level-name box is asked for while the editor starts, by the options
// window that is to hold the name and was shown just before it: the box opens
// over that window, in front of it, not wherever the options window stood
// before the window manager placed it.
TEST(WindowPlaces, F12sLevelNameBoxOpensCentredOverTheOptionsWindowInFront) {
    Program program{{{"LEVEL101.ini", BareLevel()}}};
    ASSERT_TRUE(program.Started()) << "no window titled Zentrob appeared";
    KeyIn(program.Game(), "F12");
    const QString options = WaitForWindow("Options Window");
    ASSERT_FALSE(options.isEmpty()) << "F12 showed no options window";
    const Box box = OpenedBox({program.Game(), options});
    ASSERT_FALSE(box.window.isEmpty()) << "no box took the keyboard after F12";
    EXPECT_EQ(Misplaced(box, options, program.Game()), "");
    RecordProperty("box", Text(box.place));
    RecordProperty("options", Text(Place(options)));

    Type("places", 60);
    Key("Return");
    EXPECT_FALSE(WaitForWindow("Zentrob Editor").isEmpty()) << "the level name was not taken";
}

// File > Open asks for a name, then whether to open it: the second box opens
// where the first did, while the window system has yet to hand the keyboard
// back to the options window.
TEST(WindowPlaces, ABoxAskedRightAfterAnotherOpensOverTheSameWindow) {
    LevelEditorOpen e;
    ASSERT_TRUE(e.Open()) << "F12 and the level name did not open the level editor";
    const QStringList windows{e.program.Game(), e.options, e.editor};
    KeyIn(e.options, "alt+f");
    Key("o");
    const Box name = OpenedBox(windows);
    ASSERT_FALSE(name.window.isEmpty()) << "File > Open asked for no name";
    EXPECT_EQ(Misplaced(name, e.options, e.program.Game()), "") << "the name box";
    RecordProperty("name box", Text(name.place));
    Type("places", 60);
    Key("Return");

    const Box question = OpenedBox(windows + QStringList{name.window});
    ASSERT_FALSE(question.window.isEmpty()) << "File > Open asked no Yes/No question";
    EXPECT_EQ(Misplaced(question, e.options, e.program.Game()), "") << "the Yes/No box";
    RecordProperty("Yes/No box", Text(question.place));
    RecordProperty("options", Text(Place(e.options)));
    Key("Escape");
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
