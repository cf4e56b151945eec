// The briefing window's Qt shell on the offscreen platform.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "BriefingFixture.h"
#include "briefing/qt/BriefingShells.h"

namespace {

using briefing_testing::BriefingFixture;

// The form is shown in the shared model before its Qt shell is built, so the shell wraps a loaded
// window. Play finds the button by its object name, and Timer finds the shell's first QTimer
// child.
struct ShellFixture : BriefingFixture {
    std::unique_ptr<platform::FormShell> shell;
    ShellFixture() {
        forms->Show(FormId::frmBriefing);
        shell.reset(briefing::MakeFrmBriefingShell(*forms));
    }
    QPushButton* Play() { return shell->findChild<QPushButton*>("cmdPlay"); }
    QTimer* Timer() { return shell->findChild<QTimer*>(); }
};

TEST(BriefingShell, IsZentrobWithAFixed800By500AreaAndAHiddenPlayButton) {
    ShellFixture s;
    ASSERT_NE(s.shell, nullptr);
    EXPECT_EQ(s.shell->windowTitle(), "Zentrob");
    EXPECT_EQ(s.shell->minimumSize(), QSize(800, 500));
    EXPECT_EQ(s.shell->maximumSize(), QSize(800, 500));
    ASSERT_NE(s.Play(), nullptr);
    EXPECT_EQ(s.Play()->text(), "Play Level");
    EXPECT_EQ(s.Play()->geometry(), QRect(296, 416, 89, 41));
    // The Play button exists from the start but stays hidden and the timer idle until the state
    // says otherwise.
    EXPECT_FALSE(s.Play()->isVisibleTo(s.shell.get()));
    ASSERT_NE(s.Timer(), nullptr);
    EXPECT_FALSE(s.Timer()->isActive());
}

TEST(BriefingShell, AMouseMoveRunsTheIntroAndStartsTheScriptTimer) {
    ShellFixture s;
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 100), QPointF(100, 100), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // A mouse move over the shell starts the intro: the window state shows the second frame box at
    // X 3, and the shell's timer runs every 25 ms.
    QCoreApplication::sendEvent(s.shell.get(), &move);
    auto& b = s.Window();
    EXPECT_EQ(b.FrameBox[2].X, 3);
    EXPECT_TRUE(s.Timer()->isActive());
    EXPECT_EQ(s.Timer()->interval(), 25);

    // SyncFromState copies model flags onto the widgets: a disabled timeobj stops the QTimer, and
    // a visible cmdPlay shows the button.
    b.timeobj.Enabled = false;
    b.cmdPlay.Visible = true;
    s.shell->SyncFromState();
    EXPECT_FALSE(s.Timer()->isActive());
    EXPECT_TRUE(s.Play()->isVisibleTo(s.shell.get()));

    // Only the click's calls are kept: the briefing is hidden and the game window frmsprite is
    // shown.
    s.presenter.calls.clear();
    s.Play()->click();
    EXPECT_EQ(s.presenter.calls, (std::vector<std::string>{"hide frmBriefing", "show frmsprite"}));
}

TEST(BriefingShell, ClosingEndsTheProgram) {
    ShellFixture s;
    QCloseEvent close;
    // A close event on the shell reaches the model and ends the program.
    QCoreApplication::sendEvent(s.shell.get(), &close);
    EXPECT_TRUE(s.forms->ProgramEnding());
}

}  // namespace
