// The script timer as the running program drives it: the window's Qt shell
// follows timeobj, and ticks that fell due while the program was busy are
// not made up.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <memory>

#include "ScriptPlayerFixture.h"
#include "briefing/qt/BriefingShells.h"

namespace {

using script_testing::ScriptPlayer;

TEST(ScriptPlayerTimer, TicksThatFellDueWhileTheProgramWasBusyAreNotMadeUp) {
    ScriptPlayer f(nullptr);  // no file: every tick counts one command on
    auto& w = f.StartPlaying();
    ASSERT_TRUE(w.timeobj.Enabled);
    std::unique_ptr<platform::FormShell> shell(briefing::MakeFrmBriefingShell(*f.forms));
    shell->SyncFromState();

    QThread::msleep(400);  // busy: sixteen ticks fall due
    QElapsedTimer waited;
    waited.start();
    while (w.CommandIndex == 0 && waited.elapsed() < 5000) QCoreApplication::processEvents();
    EXPECT_EQ(w.CommandIndex, 1) << "the ticks that fell due were delivered together";

    // The stopped timer delivers nothing.
    w.timeobj.Enabled = false;
    shell->SyncFromState();
    QThread::msleep(100);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.CommandIndex, 1);
}

}  // namespace
