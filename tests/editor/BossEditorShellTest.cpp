// The boss editor window's Qt shell on the offscreen platform: its widgets
// stand where the design puts them and forward their events to the logic.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "BossEditorFixture.h"
#include "common/LevelFile.h"
#include "editor/qt/EditorShells.h"

namespace {

// A boss editor fixture with its window shown and wrapped in a live Qt shell. The designed boss
// picture is filled with one colour before any window takes it, so that ShowsTheBossPicture can
// find that colour on screen.
struct ShellFixture : testing_support::BossEditorFixture {
    // Owned here, so the shell is deleted together with the fixture.
    std::unique_ptr<platform::FormShell> shell;

    // The paint callback runs in the base constructor before the file name is set and before the
    // boss editor loads. The loaded window's imgBoss therefore already carries the fill.
    ShellFixture()
        : BossEditorFixture("boss", [](game::SpriteStore& pictures) {
              pictures.GetMutable("frmBossEditor", "imgBoss", 0)->Fill(0xFF0000C0u);
          }) {
        // The logic window is shown first; the shell is then built over the same forms object and
        // shown on the offscreen platform.
        forms->Show(FormId::frmBossEditor);
        shell.reset(editor::MakeFrmBossEditorShell(*forms));
        shell->show();
    }
    template <class W>
    W* Find(const QString& name) {
        // Widgets are looked up by object name among all of the shell's descendants.
        W* widget = shell->findChild<W*>(name);
        // A missing widget fails the current test with its name and yields null. Callers that
        // would dereference it at once ASSERT on the result first.
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    // QPushButton::click emits clicked just as a user's press would, so the shell's forwarding
    // runs synchronously.
    void Click(const QString& button) { Find<QPushButton>(button)->click(); }
    void MouseDown(QWidget* widget, Qt::MouseButton button, QPointF at) {
        // The event carries the local point and its global mapping, and the given button as both
        // the pressed and the held button. sendEvent delivers it at once, so the handler has run
        // by the time this returns.
        QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
    void Type(QWidget* widget, const QString& text) {
        for (QChar c : text) {
            // One KeyPress per character, with the character's code as the key and the character
            // itself as the text. A QLineEdit inserts it as typed and enforces its own maxLength.
            QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(widget, &press);
        }
    }
};

// Each widget is named after its control plus its array index (lblgen0, cmdCommands3…). Its
// geometry is the control's Left/Top/Width/Height and its text is the control's caption.
TEST(BossEditorShell, WidgetsAreNamedAndPlacedAsTheControls) {
    ShellFixture s;
    EXPECT_EQ(s.shell->objectName(), "frmBossEditor");
    EXPECT_EQ(s.shell->windowTitle(), "Boss Editor");
    EXPECT_EQ(s.shell->size(), QSize(586, 506));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(s.shell->minimumSize(), s.shell->maximumSize());
    EXPECT_FALSE(s.shell->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(s.shell->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(s.shell->palette().color(QPalette::Window), QColor(0, 0, 0));

    const auto& w = s.Boss();
    // Turns a control's design position and size into a QRect, so it can be compared with the
    // widget's geometry.
    auto rect = [](const platform::Control& c) { return QRect(c.Left, c.Top, c.Width, c.Height); };
    for (std::size_t i = 0; i < w.lblgen.size(); ++i) {
        auto* label = s.Find<QLabel>(QString("lblgen%1").arg(i));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->geometry(), rect(w.lblgen[i]));
        EXPECT_EQ(label->text().toStdString(), w.lblgen[i].Caption);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        EXPECT_FALSE(label->autoFillBackground());
    }
    for (std::size_t i = 0; i < w.cmdCommands.size(); ++i) {
        auto* button = s.Find<QPushButton>(QString("cmdCommands%1").arg(i));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), rect(w.cmdCommands[i]));
        EXPECT_EQ(button->text().toStdString(), w.cmdCommands[i].Caption);
    }
    for (std::size_t i = 0; i < w.cmdTargetArea.size(); ++i) {
        auto* button = s.Find<QPushButton>(QString("cmdTargetArea%1").arg(i));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), rect(w.cmdTargetArea[i]));
        EXPECT_EQ(button->text().toStdString(), w.cmdTargetArea[i].Caption);
    }
    // The shell shows the reference lists with "\n" line ends, where the logic's Text holds "\r\n"
    // (see the design test).
    const char* const lists[] = {"1) Bullet\n2) Fire\n3) Ice Pillars\n4) Ground Spikes\n5) Electricity\n",
                                 "1) Cloak\n2) Meteor\n3) Fire\n4) Plasma\n5) EMP\n",
                                 "1) Metal-Head\n2) Ice Rover\n3) Tycoon Copter\n"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* box = s.Find<QPlainTextEdit>(QString("txtprojectiles%1").arg(i));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->geometry(), rect(w.txtprojectiles[i]));
        EXPECT_EQ(box->toPlainText(), lists[i]);
        EXPECT_TRUE(box->isReadOnly());
    }
    // The design gives txtgen1 a MaxLength of 0, which shows here as 32767; the other two boxes
    // keep their limits of 2 and 3.
    const int limits[] = {2, 32767, 3};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* box = s.Find<QLineEdit>(QString("txtgen%1").arg(i));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->geometry(), rect(w.txtgen[i]));
        EXPECT_EQ(box->text().toStdString(), w.txtgen[i].Text);
        EXPECT_EQ(box->maxLength(), limits[i]);
    }
    // The literal rectangles match the positions the design test checks on the logic side.
    EXPECT_EQ(s.Find<QListWidget>("BossList")->geometry(), QRect(8, 24, 217, 277));
    EXPECT_EQ(s.Find<QWidget>("imgBoss")->geometry(), QRect(240, 296, 194, 207));
    auto* box = s.Find<QCheckBox>("chkBossLevel");
    EXPECT_EQ(box->geometry(), QRect(8, 424, 105, 17));
    EXPECT_EQ(box->text(), "Boss Level");
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(box->palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_EQ(box->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(s.Find<QPushButton>("cmdSave")->geometry(), QRect(8, 456, 89, 25));
}

TEST(BossEditorShell, ShowsTheBossPicture) {
    ShellFixture s;
    // grab renders the whole shell into an image, picture box included.
    const QImage shot = s.shell->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(240 + 5, 296 + 5)), QColor(0, 0, 0xC0));
    // The picture box starts at (240, 296) and is 194 by 207, so (433, 502) is its last pixel.
    EXPECT_EQ(QColor(shot.pixel(240 + 193, 296 + 206)), QColor(0, 0, 0xC0));
    // One column further right falls outside the box.
    EXPECT_EQ(QColor(shot.pixel(240 + 194, 296 + 206)), QColor(0, 0, 0)) << "the window's black background";
}

TEST(BossEditorShell, ACommandButtonAsksWritesAndShowsItsLine) {
    ShellFixture s;
    // Answers are queued before each click and consumed by its prompts. Move Left asks once; Shoot
    // Projectile asks three times.
    s.prompts.answers = {"5"};
    s.Click("cmdCommands0");
    s.prompts.answers = {"2", "10", "T"};
    s.Click("cmdCommands2");
    // Save appends the GEN section with the count of list lines; the command sections were already
    // written by the two clicks.
    s.Click("cmdSave");
    auto* list = s.Find<QListWidget>("BossList");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "Go Left");
    EXPECT_EQ(list->item(1)->text(), "Shoot Projectile");
    // The same bytes the logic test expects for this script.
    EXPECT_EQ(s.Level(),
              "[BOSS1]\r\nT=1\r\nSPEED=5\r\n[BOSS2]\r\nT=3\r\nTYPE=2\r\nSPEED=10\r\nTOP=T\r\n[GEN]\r\nBOSSTOTAL=2\r\n");
}

TEST(BossEditorShell, TheListDropsALineWhoseWritesFailed) {
    ShellFixture s;
    s.prompts.answers = {"5"};
    s.Click("cmdCommands0");
    // A directory in place of the level file makes the next command's write fail.
    std::filesystem::remove(s.folder.File("boss.ini"));
    std::filesystem::create_directory(s.folder.File("boss.ini"));
    // The line is shown while the prompt is open (the window is refreshed
    // through the owner), then taken away when the write fails.
    s.presenter.onRefresh = [&](FormId) { s.shell->SyncFromState(); };
    // Stays -1 if the prompt never opens.
    int shownDuringPrompt = -1;
    // onInput runs when the prompt opens, so this counts the rows the shell shows at that moment.
    s.prompts.onInput = [&](const std::string&) { shownDuringPrompt = s.Find<QListWidget>("BossList")->count(); };
    // Play Sound appends its line before its prompt, unlike the other buttons.
    s.Click("cmdCommands8");
    // Go Left plus the new Play Sound line.
    EXPECT_EQ(shownDuringPrompt, 2);
    // The line is gone again once the failed write is handled, and the failure is told in a single
    // message.
    EXPECT_EQ(s.Find<QListWidget>("BossList")->count(), 1);
    EXPECT_EQ(s.prompts.messages.size(), 1u);
}

TEST(BossEditorShell, ThePickerShowsTheClickedCoordinates) {
    ShellFixture s;
    QWidget* picture = s.Find<QWidget>("imgBoss");
    // X1 mode: a press on the picture puts its x into lblgen12.
    s.Click("cmdTargetArea1");
    s.MouseDown(picture, Qt::LeftButton, {37, 12});
    EXPECT_EQ(s.Find<QLabel>("lblgen12")->text(), "37");
    s.MouseDown(picture, Qt::RightButton, {50, 80});  // any button
    EXPECT_EQ(s.Find<QLabel>("lblgen12")->text(), "50");
    // Y2 mode takes the y of the press into lblgen15.
    s.Click("cmdTargetArea4");
    s.MouseDown(picture, Qt::MiddleButton, {50, 80});
    EXPECT_EQ(s.Find<QLabel>("lblgen15")->text(), "80");
    // Load Picture turns the picker off, so the next press changes no label and resets the mode to
    // 0.
    s.Click("cmdTargetArea0");
    s.MouseDown(picture, Qt::LeftButton, {1, 2});
    EXPECT_EQ(s.Find<QLabel>("lblgen12")->text(), "50");
    EXPECT_EQ(s.Find<QLabel>("lblgen15")->text(), "80");
    EXPECT_EQ(s.Boss().TargetAreaMode, 0);
}

TEST(BossEditorShell, TypingAndTickingReachTheState) {
    ShellFixture s;
    auto* hp = s.Find<QLineEdit>("txtgen0");
    // Selecting all first makes the typed text replace the design's "0".
    hp->selectAll();
    s.Type(hp, "123");
    // The QLineEdit's maxLength of 2 drops the third character before it reaches the logic.
    EXPECT_EQ(s.Boss().txtgen[0].Text, "12") << "at most 2 characters";
    auto* points = s.Find<QLineEdit>("txtgen2");
    points->selectAll();
    s.Type(points, "4567");
    // txtgen2 allows three characters.
    EXPECT_EQ(s.Boss().txtgen[2].Text, "456");
    s.Find<QCheckBox>("chkBossLevel")->click();
    EXPECT_EQ(s.Boss().chkBossLevel.Value, 1);
    // Clearing the list's selection must not open any prompt.
    s.Find<QListWidget>("BossList")->setCurrentRow(-1);
    EXPECT_TRUE(s.prompts.asked.empty());
}

TEST(BossEditorShell, ClosingUnloadsThisWindowAloneAndTheNextLoadStartsAfresh) {
    ShellFixture s;
    s.prompts.answers = {"5"};
    s.Click("cmdCommands0");
    s.Find<QCheckBox>("chkBossLevel")->click();
    // Forms already loaded are left alone by the close; presenter.calls is emptied so only what
    // the close does is recorded.
    s.forms->frmoptions();
    s.presenter.calls.clear();

    s.shell->close();
    // Closing runs exactly one presenter call: unloading this window.
    EXPECT_EQ(s.presenter.calls, std::vector<std::string>{"unload frmBossEditor"});
    EXPECT_FALSE(s.forms->Loaded(FormId::frmBossEditor));
    EXPECT_TRUE(s.forms->Loaded(FormId::frmoptions));
    // Closing this window does not end the program.
    EXPECT_FALSE(s.forms->ProgramEnding());

    // The closed shell lingers until it is deleted; it must not reach the
    // destroyed logic nor take over the next one's.
    platform::FormShell::SyncAll();
    // Showing again loads a new logic window from the design.
    s.forms->Show(FormId::frmBossEditor);
    EXPECT_TRUE(s.Boss().BossList.Items.empty());
    EXPECT_EQ(s.Boss().chkBossLevel.Value, 0);
    // A line added to the new logic must not reach the old shell.
    s.Boss().BossList.Items.push_back("Go Right");
    platform::FormShell::SyncAll();
    EXPECT_EQ(s.Find<QListWidget>("BossList")->count(), 1);
    // The old shell still shows the last line it synced from its own window.
    EXPECT_EQ(s.Find<QListWidget>("BossList")->item(0)->text(), "Go Left");

    // A shell built over the new logic reflects that logic's state.
    std::unique_ptr<platform::FormShell> fresh(editor::MakeFrmBossEditorShell(*s.forms));
    auto* list = fresh->findChild<QListWidget*>("BossList");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "Go Right");
    EXPECT_FALSE(fresh->findChild<QCheckBox*>("chkBossLevel")->isChecked());
    // The first window's command stays in the file after it is unloaded.
    EXPECT_EQ(ReadINI("BOSS1", "SPEED", s.folder.ProgramPath("boss.ini")), "5");
}

// The options window's File Save writes GEN BOSS from the boss editor's Boss Level box.
TEST(BossEditorShell, FileSaveWritesTheTickedBoxUntilTheWindowIsClosed) {
    testing_support::BossEditorFixture before;
    before.forms->frmoptions().mnusave_Click();  // never shown: loaded hidden, unticked
    // The hidden, freshly loaded window's unticked box writes "0".
    EXPECT_EQ(ReadINI("GEN", "BOSS", before.folder.ProgramPath("boss.ini")), "0");
    EXPECT_TRUE(before.forms->Loaded(FormId::frmBossEditor));
    EXPECT_FALSE(before.forms->Visible(FormId::frmBossEditor));

    ShellFixture s;
    const std::string path = s.folder.ProgramPath("boss.ini");
    s.Find<QCheckBox>("chkBossLevel")->click();
    // The tick reaches the file only at the next File Save.
    EXPECT_FALSE(std::filesystem::exists(s.folder.File("boss.ini"))) << "ticking writes nothing";
    s.forms->frmoptions().mnusave_Click();
    EXPECT_EQ(ReadINI("GEN", "BOSS", path), "1");
    // Closing unloads the window. The next File Save loads it again from the design, hidden and
    // unticked.
    s.shell->close();
    s.forms->frmoptions().mnusave_Click();
    EXPECT_EQ(ReadINI("GEN", "BOSS", path), "0");
    EXPECT_FALSE(s.forms->Visible(FormId::frmBossEditor));
}

}  // namespace
