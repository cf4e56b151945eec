// The options window's Qt shell on the offscreen platform: what the author
// sees and does reaches the window's logic, and the logic's state is shown.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <memory>
#include <string>

#include "FileTextCases.h"
#include "OptionsFixture.h"
#include "editor/qt/EditorShells.h"
#include "platform/ShellWidgets.h"

namespace {

using testing_support::OptionsFixture;

// Sends a press and a release straight to the widget; sendEvent handles each one before returning,
// so no event loop has to run.
void Key(QWidget* w, int key, const QString& text = {}) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &event);
    }
}

void Type(QWidget* w, const QString& text) {
    // The key code is the letter's upper-case form, while the event text carries the character as
    // typed.
    for (QChar c : text) Key(w, c.toUpper().unicode(), QString(c));
}

// Presses and releases at 5,5 inside the widget. The press lists the button as held, and the
// release lists no button.
void Click(QWidget* w, Qt::MouseButton button) {
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

struct ShellFixture : OptionsFixture {
    // Built over the fixture's forms after the editor has started, so the shell shows the logic's
    // current state.
    std::unique_ptr<platform::FormShell> shell{editor::MakeFrmOptionsShell(*forms)};

    template <class W>
    W* Find(const char* name) {
        // Looks the child up by object name. A missing child fails the test without stopping it,
        // and null is returned.
        W* w = shell->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QAction* Item(const char* name) { return Find<QAction>(name); }
    // Turns a logic control's bounds into a QRect, so widget geometry can be compared with the
    // logic's.
    QRect Place(const platform::Bounds& b) { return QRect(b.Left, b.Top, b.Width, b.Height); }
};

TEST(OptionsShell, ShowsTheDesignedWindowMenusAndControls) {
    ShellFixture s;
    auto& o = s.options();
    EXPECT_EQ(s.shell->windowTitle(), "Options Window");
    QWidget* area = s.Find<QWidget>("drawingArea");
    // Equal minimum and maximum sizes fix the window's size. Since a QRect's bottom is its last
    // row, a height of bottom plus one makes the window end where the drawing area ends.
    EXPECT_EQ(area->size(), QSize(433, 292));
    EXPECT_EQ(s.shell->minimumSize(), s.shell->maximumSize());
    EXPECT_EQ(s.shell->height(), area->geometry().bottom() + 1);

    QMenuBar* bar = s.Find<QMenuBar>("menubar");
    QStringList menus;
    for (QAction* a : bar->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Level"}));
    QStringList file, level;
    for (QAction* a : s.Find<QMenu>("mnufile")->actions()) file << a->text();
    for (QAction* a : s.Find<QMenu>("mnulevel")->actions()) level << a->text();
    EXPECT_EQ(file, (QStringList{"&Open", "&Save", "E&xit"}));
    EXPECT_EQ(level, (QStringList{"&General Options", "&Enemies", "&Mission Briefing", "&Boss Editor"}));
    // General Options starts checked, while Enemies cannot hold a mark at all.
    EXPECT_TRUE(s.Item("mnuoptions")->isChecked());
    EXPECT_FALSE(s.Item("mnuenemies")->isCheckable());

    EXPECT_EQ(s.Find<QComboBox>("c_Type")->geometry(), s.Place(o.c_Type));
    EXPECT_EQ(s.Find<QComboBox>("c_Type")->currentText(), "Select..");
    EXPECT_EQ(s.Find<QComboBox>("c_Type")->count(), 5);
    EXPECT_EQ(s.Find<QLineEdit>("txtfilename")->text(), "LVL");
    EXPECT_EQ(s.Find<QLineEdit>("txtfilename")->geometry(), QRect(280, 128, 113, 19));
    EXPECT_EQ(s.Find<QScrollBar>("c_Length")->value(), 1000);
    EXPECT_EQ(s.Find<QScrollBar>("c_Length")->maximum(), 2500);
    EXPECT_EQ(s.Find<QScrollBar>("c_Length")->pageStep(), 100);
    EXPECT_EQ(s.Find<QCheckBox>("chkAl")->text(), "Align With Bottem");
    EXPECT_EQ(s.Find<QPushButton>("cmdclearmap")->geometry(), QRect(280, 264, 89, 17));
    EXPECT_EQ(s.Find<QLabel>("lblmisc1")->text(), "Level Length (In 100's.. Max 2500)");
    EXPECT_EQ(s.Find<QLabel>("lblmisc4")->geometry(), QRect(272, 88, 161, 17));
    QLabel* helicopter = s.Find<QLabel>("enemy3");
    // The enemy 3 image is 226 by 90, as is its picture.
    EXPECT_EQ(helicopter->geometry(), QRect(48, 56, 226, 90));
    EXPECT_EQ(helicopter->pixmap().size(), QSize(226, 90));

    // Focus moves type, file name, music, length, Clear Map, align, next file.
    EXPECT_EQ(s.Find<QLineEdit>("txtfilename")->nextInFocusChain(), s.Find<QLineEdit>("txtbg"));
    EXPECT_EQ(s.Find<QLineEdit>("txtbg")->nextInFocusChain(), s.Find<QScrollBar>("c_Length"));
    EXPECT_EQ(s.Find<QPushButton>("cmdclearmap")->nextInFocusChain(), s.Find<QCheckBox>("chkAl"));
    EXPECT_EQ(s.Find<QCheckBox>("chkAl")->nextInFocusChain(), s.Find<QLineEdit>("txtnextfile"));
}

TEST(OptionsShell, MenuItemsRunTheirHandlersAndTheWindowFollows) {
    ShellFixture s;
    // Triggering the menu item runs the logic's handler, and the shell then hides the widgets to
    // match the logic's Visible values.
    s.Item("mnuenemies")->trigger();
    EXPECT_FALSE(s.options().txtfilename.Visible);
    EXPECT_TRUE(s.Find<QLineEdit>("txtfilename")->isHidden());
    EXPECT_TRUE(s.Find<QLabel>("lblmisc3")->isHidden());
    EXPECT_FALSE(s.Find<QLineEdit>("txtnextfile")->isHidden());
    s.Item("mnuoptions")->trigger();
    EXPECT_FALSE(s.Find<QLineEdit>("txtfilename")->isHidden());
    EXPECT_TRUE(s.Item("mnuoptions")->isChecked());  // choosing it never moves the mark

    // Keystrokes in the next-file box reach the logic, so the save writes NEXT as L2.
    Type(s.Find<QLineEdit>("txtnextfile"), "L2");
    s.Item("mnusave")->trigger();
    EXPECT_EQ(s.Read("LVL", "GEN", "NEXT"), "L2");

    s.Item("mnuBoss")->trigger();
    EXPECT_EQ(s.presenter.calls, (std::vector<std::string>{"show frmBossEditor"}));
}

// A menu dropped down from the bar is a window of its own, out of the reach of
// the window's font: it shows the design font as the bar over it does.
TEST(OptionsShell, ItsMenusDropDownInTheDesignFont) {
    ShellFixture s;
    // The window must be shown before a menu can drop down from its bar.
    s.shell->show();
    QMenuBar* bar = s.Find<QMenuBar>("menubar");
    const QFontInfo design(platform::DesignFont());
    for (const char* name : {"mnufile", "mnulevel"}) {
        SCOPED_TRACE(name);
        QMenu* menu = s.Find<QMenu>(name);
        // Making a menu's action active on the bar drops that menu down as its own window.
        bar->setActiveAction(menu->menuAction());
        ASSERT_TRUE(menu->isVisible()) << "the menu did not drop down";
        ASSERT_TRUE(menu->isWindow());
        for (const QFont& font : {bar->font(), menu->font()}) {
            const QFontInfo shown(font);
            EXPECT_EQ(shown.family(), design.family());
            EXPECT_EQ(shown.pixelSize(), design.pixelSize());
            EXPECT_EQ(shown.bold(), design.bold());
        }
        // Each item in the menu's own font.
        for (QAction* item : menu->actions()) EXPECT_EQ(QFontInfo(item->font()).family(), design.family());
        // Closed again so the next menu drops down alone.
        menu->hide();
    }
}

TEST(OptionsShell, ChoosingATypeRunsTheHandlerButTypingDoesNot) {
    ShellFixture s;
    auto* type = s.Find<QComboBox>("c_Type");
    // The picture is cleared so that any run of the type handler would show.
    s.ed().Picture = nullptr;
    type->lineEdit()->selectAll();
    // Typing and Return change the logic's text but leave the picture null, so typing runs no
    // handler.
    Type(type->lineEdit(), "Mountain");
    Key(type->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(s.options().c_Type.Text, "Mountain");
    EXPECT_EQ(s.ed().Picture, nullptr);

    Key(type, Qt::Key_Down);  // a list choice by keyboard
    EXPECT_EQ(s.options().c_Type.Text, "Desert");
    // An activation with index 4, the index the test expects to be Mountain, sets the text and
    // runs the handler, which sets the editor's picture.
    emit type->activated(4);
    EXPECT_EQ(s.options().c_Type.Text, "Mountain");
    EXPECT_EQ(s.ed().Picture, s.forms->frmimages().imgback());
}

TEST(OptionsShell, LengthBarPaletteAndAlignReachTheLogic) {
    ShellFixture s;
    auto* length = s.Find<QScrollBar>("c_Length");
    // A page step down from 1000 gives 900, and the editor's map bar takes the same maximum.
    length->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(s.options().c_Length.Value, 900);
    EXPECT_EQ(s.ed().map_pos.Max, 900);

    QLabel* helicopter = s.Find<QLabel>("enemy3");
    // A right click leaves the selected type at 0, and only a left click selects type 3.
    Click(helicopter, Qt::RightButton);
    EXPECT_EQ(editor::SelectedEnemyType, 0);
    Click(helicopter, Qt::LeftButton);
    EXPECT_EQ(editor::SelectedEnemyType, 3);

    s.Find<QCheckBox>("chkAl")->click();
    EXPECT_EQ(s.options().chkAl.Value, 1);

    // An enemy is placed first so that Clear Map has something to empty. E0 reads N afterwards.
    s.ed().Form_MouseDown(1, 0, 10, 10);
    s.Find<QPushButton>("cmdclearmap")->click();
    EXPECT_EQ(s.Read("LVL", "E0", "X"), "N");
}

TEST(OptionsShell, TheCloseBoxEndsTheProgram) {
    ShellFixture s;
    QCloseEvent close;
    // The close event is accepted. It ends the program, and the presenter records only the end.
    QCoreApplication::sendEvent(s.shell.get(), &close);
    EXPECT_TRUE(close.isAccepted());
    EXPECT_TRUE(s.forms->ProgramEnding());
    EXPECT_EQ(s.presenter.calls, (std::vector<std::string>{"end"}));
}

// A level written in UTF-8 or in the older Windows-1252: File > Open shows the
// letters the file means, and File > Save gives back the same bytes when the
// author changed nothing; what the author types is kept in UTF-8.
class OptionsShellFileText : public testing::TestWithParam<testing_support::FileTextCase> {};

// MIDI and THEME are written with the case's raw bytes. Both boxes must show the letters those
// bytes mean.
TEST_P(OptionsShellFileText, OpenShowsTheLettersAndSaveKeepsTheBytes) {
    const testing_support::FileTextCase& c = GetParam();
    const QString text = testing_support::Text(c);
    ShellFixture s;
    s.folder.Write("OLD.ini", std::string("[GEN]\r\nMIDI=") + c.bytes + "\r\nTHEME=" + c.bytes + "\r\n");
    s.prompts.answers.push_back("OLD");
    s.Item("mnuopen")->trigger();
    auto* midi = s.Find<QLineEdit>("txtbg");
    auto* type = s.Find<QComboBox>("c_Type");
    EXPECT_EQ(midi->text(), text);
    EXPECT_EQ(type->currentText(), text);

    // A text-edited signal that changes nothing does not re-encode the value.
    emit midi->textEdited(midi->text());
    s.Item("mnusave")->trigger();
    EXPECT_EQ(s.Read("OLD", "GEN", "MIDI"), c.bytes);
    EXPECT_EQ(s.Read("OLD", "GEN", "THEME"), c.bytes);

    // Typing "!" makes MIDI a new value saved as UTF-8. THEME, left untouched, keeps its original
    // bytes.
    Type(midi, "!");
    EXPECT_EQ(midi->text(), text + "!");
    s.Item("mnusave")->trigger();
    EXPECT_EQ(s.Read("OLD", "GEN", "MIDI"), (text + "!").toStdString());
    EXPECT_EQ(s.Read("OLD", "GEN", "THEME"), c.bytes);
}

// One instance per encoding case, named after the case.
INSTANTIATE_TEST_SUITE_P(BothEncodings, OptionsShellFileText, testing::ValuesIn(testing_support::kFileTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
