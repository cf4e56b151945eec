// The briefing's road through the real program on a virtual X server: the
// campaign window reached with Shift+F3, and a briefing written in the
// briefing editor with real key events, then played from the campaign window.
#include <gtest/gtest.h>

#include <QFile>

#include "E2ESupport.h"

namespace {

using namespace e2e;

// Presses keys in window, then answers the input boxes (titled like the
// program) that they open, in turn; then waits for window to be active again
// when asked to.
bool Answer(const Program& program, const QString& window, const QString& keys, const QStringList& answers,
            bool backToWindow = true) {
    Activate(window);
    Key(keys);
    QString previous;
    for (const QString& answer : answers) {
        QString box;
        if (!WaitUntil(
                [&] {
                    for (const QString& w : Windows("Zentrob"))
                        if (w != program.Game() && w != previous) box = w;
                    return !box.isEmpty();
                },
                10000, 100))
            return false;
        Activate(box);
        if (!answer.isEmpty()) Type(answer);
        Key("Return");
        if (!WaitUntil([&] { return !Viewable(box); }, 10000, 100)) return false;
        previous = box;
    }
    return !backToWindow || WaitUntil([&] { return ActiveWindow() == window; }, 10000, 100);
}

TEST(CampaignWindowE2E, ShiftF3ShowsItAndBothBackAndItsCloseBoxReturnToTheGame) {
    Program program({{"LEVEL101.ini", EmptyLevel()}});
    ASSERT_TRUE(program.Started()) << "no window titled Zentrob appeared";
    Activate(program.Game());
    Key("shift+F3");
    QString campaign = WaitForWindow("Campaign Window");
    ASSERT_FALSE(campaign.isEmpty()) << "Shift+F3 showed no campaign window";
    EXPECT_TRUE(WaitUntil([&] { return !Viewable(program.Game()); }, 5000)) << "the game window stays shown";
    const QString geometry = Geometry(campaign);
    EXPECT_TRUE(geometry.contains("WIDTH=687")) << geometry.toStdString();
    EXPECT_TRUE(geometry.contains("HEIGHT=311")) << geometry.toStdString();
    Document(campaign, "campaign.png");

    // "Load", the second picture and the rounded frame beside "< Back" do nothing.
    Click(campaign, 570, 292);
    Click(campaign, 300, 90);
    Click(campaign, 122, 292);
    Pause(500);
    EXPECT_TRUE(Viewable(campaign));
    EXPECT_FALSE(Viewable(program.Game()));

    Click(campaign, 70, 292);
    EXPECT_TRUE(WaitUntil([&] { return Viewable(program.Game()) && !Viewable(campaign); }, 5000))
        << "\"< Back\" did not return to the game window";

    Activate(program.Game());
    Key("shift+F3");
    ASSERT_TRUE(WaitUntil([&] { return Viewable(campaign); }, 5000)) << "the same campaign window comes back";
    Close(campaign);
    EXPECT_TRUE(WaitUntil([&] { return Viewable(program.Game()) && !Viewable(campaign); }, 5000))
        << "closing the campaign window left no window shown";
    Pause(300);
    EXPECT_TRUE(program.Running());
}

// F12, a level named OOO, Level > Mission Briefing, commands typed into the
// briefing editor, then Shift+F3, the first campaign picture and the briefing
// that was just written, played until its "Play Level" button.
TEST(BriefingEditorE2E, AWrittenBriefingPlaysFromTheCampaignWindowToPlayLevel) {
    Program program({{"LEVEL101.ini", EmptyLevel()}});
    ASSERT_TRUE(program.Started()) << "no window titled Zentrob appeared";
    ASSERT_TRUE(Answer(program, program.Game(), "F12", {"OOO"}, false)) << "F12 asked for no level name";
    const QString options = WaitForWindow("Options Window");
    ASSERT_FALSE(options.isEmpty()) << "the options window did not appear";

    Activate(options);
    Key("alt+l");
    Pause(300);
    Key("m");
    const QString editor = WaitForWindow("Mission Briefing Editor");
    ASSERT_FALSE(editor.isEmpty()) << "Level > Mission Briefing showed no briefing editor";

    // From the list, which has the focus: Tab to "Show Text", "Show Picture"
    // (three further), "Pause" (six further), "Level Name" (two), "End" and "Save".
    ASSERT_TRUE(Answer(program, editor, "Tab space", {"Hello"}));
    ASSERT_TRUE(Answer(program, editor, "Tab Tab space", {"1", "3"}));  // portrait 1, face 3
    ASSERT_TRUE(Answer(program, editor, "Tab Tab Tab Tab Tab Tab space", {"1"}));
    ASSERT_TRUE(Answer(program, editor, "Tab Tab space", {"Operation OOO"}));
    Activate(editor);
    Key("Tab space Tab space");
    Pause(500);
    Document(editor, "briefing-editor.png");

    QFile written(program.FilePath("OOO.ini"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << "nothing was written to OOO.ini";
    const QString text = QString::fromUtf8(written.readAll());
    for (const char* expected : {"[B1]", "MSG=Hello", "[B2]", "PORT=1", "[B3]", "DUR=1", "[B4]", "T=10",
                                 "NAME=Operation OOO", "MAX=4"})
        EXPECT_TRUE(text.contains(expected)) << expected << " missing from\n" << text.toStdString();

    Activate(program.Game());
    Key("shift+F3");
    const QString campaign = WaitForWindow("Campaign Window");
    ASSERT_FALSE(campaign.isEmpty());
    Click(campaign, 100, 90);
    QString briefing;
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (const QString& w : Windows("Zentrob")) {
                if (w != program.Game() && Geometry(w).contains("WIDTH=800")) briefing = w;
            }
            return !briefing.isEmpty();
        },
        15000, 100))
        << "the first campaign picture showed no briefing window";
    EXPECT_FALSE(Viewable(campaign));
    ASSERT_FALSE(Viewable(program.Game())) << "only Play Level may bring the game window back";

    // A mouse move starts the intro; the script then plays to its END, which
    // shows "Play Level", and that button brings the game window back.
    MoveMouse(briefing, 400, 200);
    MoveMouse(briefing, 420, 220);
    EXPECT_TRUE(WaitUntil(
        [&] {
            Click(briefing, 340, 436);
            return Viewable(program.Game());
        },
        60000, 100))
        << "the briefing never reached \"Play Level\"";
    EXPECT_TRUE(program.Running());
}

}  // namespace
