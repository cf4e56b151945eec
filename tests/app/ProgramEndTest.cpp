// Ending the program with the real window shells on the offscreen platform:
// once a window whose close ends the program is closed, every other window
// lets itself be closed, in whatever order the window system closes them.
#include <gtest/gtest.h>

#include <QPointer>
#include <algorithm>
#include <map>
#include <vector>

#include "FormsFixture.h"
#include "app/qt/QtPresenter.h"
#include "game/qt/GameWindow.h"
#include "game/qt/QtGameHost.h"

namespace {

using testing_support::FormsFixture;

// Every window of the program shown at once through the Qt presenter.
struct EveryWindowShown : FormsFixture {
    game::QtGameHost qtHost;
    game::GameWindow gameWindow{*game, qtHost};
    app::QtPresenter qtPresenter{gameWindow, qtHost};
    app::ProgramForms program{*game, qtPresenter, [this] { return windowPictures; }};

    static constexpr FormId kAll[] = {FormId::frmsprite,    FormId::frmeditor,   FormId::frmoptions,
                                      FormId::frmBossEditor, FormId::frmBriefing, FormId::frmCampaign,
                                      FormId::frmbeditor};

    EveryWindowShown() {
        qtPresenter.SetForms(program);
        qtHost.endProgram = [this] { program.EndProgram(); };
        gameWindow.show();
        prompts.answers = {"LVL"};
        for (FormId form : kAll) program.Show(form);
        for (FormId form : kAll) windows[form] = qtPresenter.Widget(form);
    }
    ~EveryWindowShown() {
        for (auto& [form, window] : windows)
            if (form != FormId::frmsprite) delete window.data();
    }
    QWidget& Window(FormId form) { return *windows.at(form); }

    // Kept here: the presenter forgets a window once it is unloaded.
    std::map<FormId, QPointer<QWidget>> windows;
};

TEST(ProgramEnd, EveryOtherWindowClosesInAnyOrderAndNoneActsOnItsClose) {
    const FormId ending[] = {FormId::frmsprite, FormId::frmeditor, FormId::frmoptions, FormId::frmBriefing};
    for (const FormId first : ending) {
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(testing_support::RecordingPresenter::Name(first) + (reversed ? " then backwards" : ""));
            EveryWindowShown s;
            for (FormId form : EveryWindowShown::kAll) ASSERT_TRUE(s.Window(form).isVisible());
            ASSERT_TRUE(s.Window(first).close());
            EXPECT_TRUE(s.program.ProgramEnding());
            EXPECT_TRUE(s.qtHost.ProgramEnding()) << "a running game loop would go on";
            std::map<FormId, bool> shown;
            for (FormId form : EveryWindowShown::kAll) shown[form] = s.program.Visible(form);

            std::vector<FormId> rest;
            for (FormId form : EveryWindowShown::kAll)
                if (form != first) rest.push_back(form);
            if (reversed) std::reverse(rest.begin(), rest.end());
            for (FormId form : rest) {
                EXPECT_TRUE(s.Window(form).close()) << testing_support::RecordingPresenter::Name(form);
                EXPECT_FALSE(s.Window(form).isVisible());
            }
            // No window's own close ran: the campaign window's would have gone
            // back to the game, the editors' would have unloaded them.
            for (FormId form : EveryWindowShown::kAll) {
                EXPECT_TRUE(s.program.Loaded(form));
                EXPECT_EQ(s.program.Visible(form), shown[form]) << testing_support::RecordingPresenter::Name(form);
            }
        }
    }
}

}  // namespace
