// The briefing editor as designed, in its state and in its Qt shell.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>

#include "BEditorFixture.h"
#include "briefing/qt/BriefingShells.h"
#include "game/SpriteStore.h"

namespace {

using testing_support::BEditorFixture;

// Turns the state's Bounds into a QRect so state positions compare directly with widget geometry
// and print readably when a check fails.
QRect Rect(const platform::Bounds& b) { return {b.Left, b.Top, b.Width, b.Height}; }

TEST(BEditorDesign, ButtonsAtTheirPlacesWithTheirCaptions) {
    BEditorFixture f;
    const auto& e = f.Editor();
    struct Expected {
        int index;
        const char* caption;
        int left, top;
    };
    // Listed by rows of the design: index 11 (Hide Text) sits beside index 0, and index 9 is
    // absent because it is hidden; every command button is 89 by 41.
    const Expected buttons[] = {
        {0, "Show Text", 304, 16},       {11, "Hide Text", 392, 16},
        {1, "Show Picture", 304, 56},    {2, "Hide Picture", 392, 56},
        {3, "Start Talking Animation", 304, 96}, {4, "Stop Talking Animation", 392, 96},
        {5, "Play Wave", 304, 136},      {6, "Prompt Choose Player Screen", 392, 136},
        {7, "Pause", 304, 176},          {8, "Change Mission Objectives", 392, 176},
        {10, "End", 392, 216},
    };
    for (const Expected& b : buttons) {
        const auto& button = e.cmdCommands[static_cast<std::size_t>(b.index)];
        EXPECT_EQ(button.Caption, b.caption);
        EXPECT_EQ(Rect(button), QRect(b.left, b.top, 89, 41)) << b.caption;
    }
    EXPECT_FALSE(e.cmdCommands[9].Visible);
    EXPECT_EQ(Rect(e.listCommands), QRect(16, 16, 289, 251));
    EXPECT_EQ(Rect(e.cmdSave), QRect(24, 272, 81, 25));
    EXPECT_EQ(e.cmdSave.Caption, "Save");
    EXPECT_EQ(Rect(e.cmdLevelName), QRect(120, 272, 89, 25));
    EXPECT_EQ(e.cmdLevelName.Caption, "Level Name");
    EXPECT_EQ(e.lblgen[0].Caption, "Character Properties For This Level:");
    EXPECT_EQ(Rect(e.lblgen[0]), QRect(24, 304, 177, 17));
}

TEST(BEditorDesign, PortraitsAreTheWindowsOwnPicturesStretchedWithOrangeNumbers) {
    BEditorFixture f;
    const auto& e = f.Editor();
    const int tops[] = {8, 144, 280};
    const int numberTops[] = {40, 200, 352};
    for (int i = 0; i < 3; ++i) {
        const auto& portrait = e.char_[static_cast<std::size_t>(i)];
        EXPECT_EQ(Rect(portrait), QRect(480, tops[i], 153, 139));
        EXPECT_TRUE(portrait.Stretch);
        // Equality ties each portrait to the picture the window-picture store holds under the form
        // name, control name and index.
        EXPECT_EQ(portrait.Picture, f.forms->WindowPictures().Get("frmbeditor", "char", i));
        ASSERT_NE(portrait.Picture, nullptr);
        const auto& number = e.lblnum[static_cast<std::size_t>(i)];
        EXPECT_EQ(number.Caption, std::to_string(i + 1));
        EXPECT_EQ(Rect(number), QRect(640, numberTops[i], 17, 25));
        // In ARGB this is opaque orange, the same colour the shell paints lblnum0 with,
        // QColor(255, 128, 0).
        EXPECT_EQ(number.ForeColor, 0xFFFF8000u);
    }
    // The picture is 161 wide while its box is 153, so only Stretch makes it fit the box.
    EXPECT_EQ(e.char_[1].Picture->Width(), 161);
}

TEST(BEditorDesign, TheCharacterPanelColumnByColumn) {
    BEditorFixture f;
    const auto& e = f.Editor();
    const int lefts[] = {0, 128, 272};
    const char* heads[] = {"Hero:", "Rye:", "Sam:"};
    const char* specials[3][4] = {{"Meteor", "Fire Ball", "Cloak", "Boost"},
                                  {"Plasma", "Inferno", "No Cool", "Boost"},
                                  {"Speed", "Ice Pillar", "Cloak", "Boost"}};
    const int second[] = {56, 64, 56};
    // Column c owns heading lblgen[c+1], chkHero 5c to 5c+4 (Selectable, then four specials),
    // txthero 3c to 3c+2 and lblgen 4+4c to 7+4c; e.g. Sam (c = 2) uses chkHero 10 to 14, txthero
    // 6 to 8 and lblgen 12 to 15.
    for (std::size_t c = 0; c < 3; ++c) {
        const int x = lefts[c];
        SCOPED_TRACE(heads[c]);
        EXPECT_EQ(e.lblgen[c + 1].Caption, heads[c]);
        EXPECT_EQ(Rect(e.lblgen[c + 1]).topLeft(), QPoint(x, 320));
        EXPECT_EQ(e.chkHero[5 * c].Caption, "Selectable");
        EXPECT_EQ(Rect(e.chkHero[5 * c]), QRect(x, 336, 81, 17));
        const char* valueLabels[] = {"HP:", "Bullets:", "Boost:"};
        const int labelOffsets[] = {0, 24, 64};
        const int boxOffsets[] = {0, 32, 64};
        // Maximum lengths: HP and Boost take 3 characters, Bullets only 1.
        const int limits[] = {3, 1, 3};
        for (std::size_t k = 0; k < 3; ++k) {
            const auto& label = e.lblgen[4 + 4 * c + k];
            EXPECT_EQ(label.Caption, valueLabels[k]);
            EXPECT_EQ(Rect(label), QRect(x + labelOffsets[k], 352, 33, 17));
            const auto& box = e.txthero[3 * c + k];
            EXPECT_EQ(Rect(box), QRect(x + boxOffsets[k], 368, 33, 19));
            EXPECT_EQ(box.Text, "0");
            EXPECT_EQ(box.MaxLength, limits[k]);
        }
        EXPECT_EQ(e.lblgen[7 + 4 * c].Caption, "Specials:");
        EXPECT_EQ(Rect(e.lblgen[7 + 4 * c]).topLeft(), QPoint(x, 392));
        // The four specials form a two-by-two grid whose second column sits 56 pixels right for
        // Hero and Sam and 64 for Rye.
        const QPoint places[] = {{x, 408}, {x + second[c], 408}, {x, 424}, {x + second[c], 424}};
        for (std::size_t m = 0; m < 4; ++m) {
            const auto& box = e.chkHero[5 * c + 1 + m];
            EXPECT_EQ(box.Caption, specials[c][m]);
            EXPECT_EQ(Rect(box), QRect(places[m], QSize(65, 17)));
            EXPECT_EQ(box.Value, 0);
        }
    }
    // Every label in the window, headings included, is light green on a transparent ground.
    for (const auto& label : e.lblgen) {
        EXPECT_EQ(label.ForeColor, 0xFF80FF80u) << label.Caption;
        EXPECT_TRUE(label.BackTransparent);
    }
}

// Widgets that take the focus, from the list on, in the order Tab visits them.
std::vector<QString> FocusChain(QWidget& window, QWidget* first) {
    std::vector<QString> names;
    QWidget* w = first;
    // Follows nextInFocusChain until it comes back to first, keeping only the widgets Tab stops
    // on; the cap of 100 names ends the walk if the chain never returns.
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&window) && w->isEnabled())
            names.push_back(w->objectName());
        w = w->nextInFocusChain();
    } while (w != first && names.size() < 100);
    return names;
}

struct ShellFixture : BEditorFixture {
    std::unique_ptr<platform::FormShell> shell;
    ShellFixture() {
        // The window is shown in the state before its shell is built, so the shell starts from a
        // loaded, visible window.
        forms->Show(FormId::frmbeditor);
        // The unique_ptr deletes the shell when the fixture ends.
        shell.reset(briefing::MakeFrmBEditorShell(*forms));
        shell->show();
    }
    template <class W>
    W* Find(const QString& name) {
        return shell->findChild<W*>(name);
    }
};

TEST(BEditorShell, AToolWindowOfTheDesignedSizeWithTheListFocusedAndTheDesignedTabOrder) {
    ShellFixture s;
    EXPECT_EQ(s.shell->windowTitle(), "Mission Briefing Editor");
    EXPECT_EQ(s.shell->size(), QSize(669, 448));
    EXPECT_EQ(s.shell->minimumSize(), s.shell->maximumSize());
    EXPECT_TRUE(s.shell->windowFlags() & Qt::Tool);
    auto* list = s.Find<QListWidget>("listCommands");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(s.shell->focusWidget(), list);

    // The expected order follows the design rather than the indices: Hide Text (11) comes right
    // after Show Text (0), and End (10) after Level Name. Each character column then gives
    // Selectable, its three value boxes and its four specials.
    std::vector<QString> expected{"listCommands"};
    for (int i : {0, 11, 1, 2, 3, 4, 5, 6, 7, 8}) expected.push_back(QString("cmdCommands%1").arg(i));
    for (const char* n : {"cmdLevelName", "cmdCommands10", "cmdSave"}) expected.push_back(n);
    for (int c = 0; c < 3; ++c) {
        expected.push_back(QString("chkHero%1").arg(5 * c));
        for (int k = 0; k < 3; ++k) expected.push_back(QString("txthero%1").arg(3 * c + k));
        for (int m = 1; m <= 4; ++m) expected.push_back(QString("chkHero%1").arg(5 * c + m));
    }
    EXPECT_EQ(FocusChain(*s.shell, list), expected);
}

TEST(BEditorShell, ControlsStandWhereTheStateSaysWithTheirLimitsAndColours) {
    ShellFixture s;
    const auto& e = s.Editor();
    EXPECT_EQ(s.Find<QWidget>("cmdCommands7")->geometry(), Rect(e.cmdCommands[7]));
    // Command 9 is hidden in the state, and the shell has no widget by that name at all.
    EXPECT_EQ(s.Find<QWidget>("cmdCommands9"), nullptr);
    EXPECT_EQ(s.Find<QWidget>("char2")->geometry(), Rect(e.char_[2]));
    EXPECT_EQ(s.Find<QLabel>("lblnum0")->palette().color(QPalette::WindowText), QColor(255, 128, 0));
    EXPECT_TRUE(s.Find<QLabel>("lblnum0")->font().bold());
    EXPECT_EQ(s.Find<QLabel>("lblgen9")->text(), "Bullets:");
    EXPECT_EQ(s.Find<QLabel>("lblgen9")->geometry(), Rect(e.lblgen[9]));
    auto* sel = s.Find<QCheckBox>("chkHero10");
    EXPECT_EQ(sel->geometry(), Rect(e.chkHero[10]));
    EXPECT_EQ(sel->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(sel->palette().color(QPalette::Window), QColor(0, 0, 0));
    // txthero4 is Rye's Bullets box with limit 1, and txthero5 is his Boost box with limit 3.
    EXPECT_EQ(s.Find<QLineEdit>("txthero4")->maxLength(), 1);
    EXPECT_EQ(s.Find<QLineEdit>("txthero5")->maxLength(), 3);
    EXPECT_EQ(s.Find<QLineEdit>("txthero5")->text(), "0");
}

TEST(BEditorShell, ButtonsBoxesAndTheDeleteKeyReachTheLogic) {
    ShellFixture s;
    // The queued answer is taken as the text for Show Text, which makes the first entry "MSG:
    // Hello"; End then adds the second entry.
    s.prompts.answers = {"Hello"};
    s.Find<QPushButton>("cmdCommands0")->click();
    s.Find<QPushButton>("cmdCommands10")->click();
    auto* list = s.Find<QListWidget>("listCommands");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "MSG: Hello");

    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // The Delete key goes to the list itself, which removes one entry and brings CommandNumber
    // down to 1.
    QCoreApplication::sendEvent(list, &del);
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(s.Editor().CommandNumber, 1);

    auto* boost = s.Find<QLineEdit>("txthero8");
    // Selecting all first lets the typed 5 replace the box's "0", so the text becomes "50" and not
    // "050".
    boost->selectAll();
    QKeyEvent five(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
    QCoreApplication::sendEvent(boost, &five);
    QKeyEvent zero(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, "0");
    QCoreApplication::sendEvent(boost, &zero);
    EXPECT_EQ(s.Editor().txthero[8].Text, "50");
    s.Find<QCheckBox>("chkHero14")->click();
    EXPECT_EQ(s.Editor().chkHero[14].Value, 1);
    // Save writes Sam's column as CHAR3: txthero8 is his Boost box and chkHero14 his fourth
    // special. The one command left is saved as BRIEFING.MAX=1.
    s.Find<QPushButton>("cmdSave")->click();
    const auto level = s.Level();
    EXPECT_NE(std::find(level.begin(), level.end(), "CHAR3.BOOST=50"), level.end());
    EXPECT_NE(std::find(level.begin(), level.end(), "CHAR3.MAGIC4=1"), level.end());
    EXPECT_NE(std::find(level.begin(), level.end(), "BRIEFING.MAX=1"), level.end());
}

TEST(BEditorShell, TheCloseBoxUnloadsThisWindowAlone) {
    ShellFixture s;
    s.Press(6);
    // Closing the shell unloads only this editor: the sprite window stays visible and the program
    // does not start ending.
    s.shell->close();
    EXPECT_FALSE(s.forms->Loaded(FormId::frmbeditor));
    EXPECT_TRUE(s.forms->Visible(FormId::frmsprite));
    EXPECT_FALSE(s.forms->ProgramEnding());
    s.shell->SyncFromState();  // a shell about to go away must not load the window again
    EXPECT_FALSE(s.forms->Loaded(FormId::frmbeditor));
}

}  // namespace
