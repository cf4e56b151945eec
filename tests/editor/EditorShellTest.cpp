// The editor window's Qt shell on the offscreen platform: presses and moves
// reach the control under the pointer, the scroll bar reports its changes as
// the toolkit does, and the drawn state is what the author sees.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <memory>

#include "EditorFixture.h"
#include "editor/qt/EditorShells.h"

namespace {

using testing_support::EditorFixture;

void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

void Click(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    Send(w, QEvent::MouseButtonPress, at, button, button);
    Send(w, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

void Move(QWidget* w, QPoint at) { Send(w, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }

struct ShellFixture : EditorFixture {
    ShellFixture() : EditorFixture(nullptr) {
        // A red pillar, so the drawn picture can be told from the background.
        windowPictures.GetMutable("frmoptions", "enemy", 0)->Fill(0xFFFF0000u);
        Start("LVL");
        shell.reset(editor::MakeFrmEditorShell(*forms));
        bar = shell->findChild<QScrollBar*>("map_pos");
    }
    std::unique_ptr<platform::FormShell> shell;
    QScrollBar* bar = nullptr;
};

TEST(EditorShell, HasTheDesignedCaptionSizeAndScrollBar) {
    ShellFixture s;
    EXPECT_EQ(s.shell->windowTitle(), "Zentrob Editor");
    EXPECT_EQ(s.shell->size(), QSize(750, 450));
    ASSERT_NE(s.bar, nullptr);
    EXPECT_EQ(s.bar->geometry(), QRect(0, 440, 753, 10));
    EXPECT_EQ(s.bar->maximum(), 1000);
    EXPECT_EQ(s.bar->singleStep(), 5);
    EXPECT_EQ(s.bar->pageStep(), 100);
}

TEST(EditorShell, AnyButtonOnTheSurfacePlacesAndOnlyALeftClickRemoves) {
    ShellFixture s;
    Click(s.shell.get(), {100, 50}, Qt::RightButton);
    Click(s.shell.get(), {300, 50}, Qt::MiddleButton);
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"100,50", "300,50"}));
    EXPECT_EQ(s.Entry("LVL", 0), "10,50,0");

    Click(s.shell.get(), {110, 60}, Qt::RightButton);  // over image 0: no placement, no removal
    EXPECT_EQ(s.Shown().size(), 2u);
    Click(s.shell.get(), {110, 60});
    EXPECT_EQ(s.Shown(), std::vector<std::string>{"300,50"});
    EXPECT_EQ(s.Entry("LVL", 0), "N,N,N");
}

TEST(EditorShell, LabelsAndTheCursorImageTakeTheirOwnPresses) {
    ShellFixture s;
    Click(s.shell.get(), {230, 430});  // "Current Position:"
    Click(s.shell.get(), {310, 430});  // the position
    Move(s.shell.get(), {100, 100});
    Click(s.shell.get(), {115, 110});  // the cursor image, hanging right of the pointer
    EXPECT_TRUE(s.Shown().empty());
    Click(s.shell.get(), {744, 100});  // the gauge's shapes let it through
    EXPECT_EQ(s.Shown(), std::vector<std::string>{"744,100"});
}

TEST(EditorShell, CursorFollowsThePointerOnlyOverTheSurface) {
    ShellFixture s;
    Move(s.shell.get(), {40, 60});
    EXPECT_EQ(s.ed().imgcursel.Left, 50);
    EXPECT_EQ(s.ed().imgcursel.Top, 60);
    Click(s.shell.get(), {400, 200}, Qt::RightButton);
    Move(s.shell.get(), {405, 210});  // over the placed enemy
    EXPECT_EQ(s.ed().imgcursel.Left, 50);
}

TEST(EditorShell, ScrollBarReportsArrowAndTrackClicksAndAReleasedThumb) {
    ShellFixture s;
    s.SetEntry("LVL", 5, "40", "7", "1");
    s.bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(s.ed().map_pos.Value, 5);
    EXPECT_EQ(s.ed().lblcurpos.Caption, "5");
    EXPECT_EQ(s.Shown(), std::vector<std::string>{"395,7"});
    s.bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(s.ed().lblcurpos.Caption, "105");

    s.bar->setSliderDown(true);
    s.bar->setSliderPosition(300);
    EXPECT_EQ(s.ed().lblcurpos.Caption, "105") << "no reload while the thumb is dragged";
    s.bar->setSliderDown(false);
    EXPECT_EQ(s.ed().map_pos.Value, 300);
    EXPECT_EQ(s.ed().lblcurpos.Caption, "300");
    EXPECT_EQ(s.Shown(), std::vector<std::string>{"100,7"});
}

TEST(EditorShell, StateSetByOtherWindowsDoesNotRunTheReload) {
    ShellFixture s;
    s.ed().map_pos.Max = 300;
    s.ed().map_pos.Value = 200;
    s.ed().map_pos.Enabled = false;
    s.shell->SyncFromState();
    EXPECT_EQ(s.bar->maximum(), 300);
    EXPECT_EQ(s.bar->value(), 200);
    EXPECT_FALSE(s.bar->isEnabled());
    EXPECT_EQ(s.ed().lblcurpos.Caption, "0");
}

TEST(EditorShell, DrawsEnemiesOverTheSandAndTheGaugeInFront) {
    ShellFixture s;
    s.options().chkAl.Value = 1;
    Click(s.shell.get(), {100, 10});  // the red pillar stands on the sand line
    s.shell->SyncFromState();
    const QImage shot = s.shell->grab().toImage();
    EXPECT_EQ(shot.pixel(110, 300), 0xFFFF0000u);
    EXPECT_EQ(shot.pixel(300, 400), 0xFFFFFF80u) << "sand";
    // One unit up from the designed fill: the pink now starts near 360.
    EXPECT_EQ(shot.pixel(744, 363), 0xFFFFC0C0u);
    EXPECT_EQ(shot.pixel(744, 200), 0xFF000000u) << "gauge back";
}

TEST(EditorShell, TheCloseBoxEndsTheProgram) {
    ShellFixture s;
    QCloseEvent close;
    QCoreApplication::sendEvent(s.shell.get(), &close);
    EXPECT_TRUE(s.forms->ProgramEnding());
}

}  // namespace
