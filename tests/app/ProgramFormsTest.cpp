// The window owner: windows load on first touch, keep their state while
// hidden, and start afresh after an unload.
#include <gtest/gtest.h>

#include "FormsFixture.h"
#include "editor/FrmBossEditor.h"
#include "editor/FrmOptions.h"

namespace {

using testing_support::FormsFixture;

// Reading a control through the accessor loads the window, but it stays hidden and the presenter
// receives no call.
TEST(ProgramForms, TouchingAControlLoadsTheWindowHidden) {
    FormsFixture f;
    EXPECT_FALSE(f.forms->Loaded(FormId::frmBossEditor));
    EXPECT_EQ(f.forms->frmBossEditor().chkBossLevel.Value, 0);
    EXPECT_TRUE(f.forms->Loaded(FormId::frmBossEditor));
    EXPECT_FALSE(f.forms->Visible(FormId::frmBossEditor));
    EXPECT_TRUE(f.presenter.calls.empty());
}

TEST(ProgramForms, HiddenWindowsKeepTheirStateAndUnloadedOnesStartAfresh) {
    FormsFixture f;
    f.forms->Show(FormId::frmBossEditor);
    f.forms->frmBossEditor().chkBossLevel.Value = 1;
    f.forms->Hide(FormId::frmBossEditor);
    EXPECT_EQ(f.forms->frmBossEditor().chkBossLevel.Value, 1);
    f.forms->Unload(FormId::frmBossEditor);
    EXPECT_FALSE(f.forms->Loaded(FormId::frmBossEditor));
    // Touching the window after the unload loads it afresh, so the 1 set before is gone and the
    // designed 0 is back.
    EXPECT_EQ(f.forms->frmBossEditor().chkBossLevel.Value, 0);
    EXPECT_EQ(f.presenter.calls,
              (std::vector<std::string>{"show frmBossEditor", "hide frmBossEditor", "unload frmBossEditor"}));
}

TEST(ProgramForms, HidingAnUnloadedWindowLoadsNothingAndEndingIsTold) {
    FormsFixture f;
    // Hiding a window that was never loaded does not load it and sends the presenter nothing.
    f.forms->Hide(FormId::frmoptions);
    EXPECT_FALSE(f.forms->Loaded(FormId::frmoptions));
    EXPECT_TRUE(f.forms->Visible(FormId::frmsprite));
    f.forms->EndProgram();
    // The second EndProgram adds no call, so the presenter's log holds a single "end".
    f.forms->EndProgram();
    EXPECT_TRUE(f.forms->ProgramEnding());
    EXPECT_EQ(f.presenter.calls, (std::vector<std::string>{"end"}));
}

}  // namespace
