#include "app/qt/QtPresenter.h"

#include <chrono>
#include <thread>

#include "briefing/qt/BriefingShells.h"
#include "editor/qt/EditorShells.h"
#include "game/qt/QtGameHost.h"

namespace app {

namespace {
std::size_t Slot(FormId id) { return static_cast<std::size_t>(id); }
}  // namespace

platform::FormShell* QtPresenter::MakeShell(FormId form) {
    Forms& f = *forms_;
    switch (form) {
        case FormId::frmsprite: return nullptr;
        case FormId::frmeditor: return editor::MakeFrmEditorShell(f);
        case FormId::frmoptions: return editor::MakeFrmOptionsShell(f);
        case FormId::frmBossEditor: return editor::MakeFrmBossEditorShell(f);
        case FormId::frmBriefing: return briefing::MakeFrmBriefingShell(f);
        case FormId::frmCampaign: return briefing::MakeFrmCampaignShell(f);
        case FormId::frmbeditor: return briefing::MakeFrmBEditorShell(f);
    }
    return nullptr;
}

QWidget* QtPresenter::Widget(FormId form) {
    if (form == FormId::frmsprite) return &gameWindow_;
    return shells_[Slot(form)].data();
}

void QtPresenter::OnShow(FormId form) {
    QWidget* widget = Widget(form);
    if (!widget && forms_) {
        platform::FormShell* shell = MakeShell(form);
        shells_[Slot(form)] = shell;
        widget = shell;
    }
    if (!widget) return;
    platform::FormShell::SyncAll();
    widget->show();
    widget->raise();
    widget->activateWindow();
}

void QtPresenter::OnHide(FormId form) {
    if (QWidget* widget = Widget(form)) widget->hide();
}

void QtPresenter::OnUnload(FormId form) {
    if (form == FormId::frmsprite) return;
    if (platform::FormShell* shell = shells_[Slot(form)].data()) {
        shells_[Slot(form)] = nullptr;
        shell->hide();
        // The shell may be inside one of its own handlers (its close box).
        shell->deleteLater();
    }
}

// Ending closes every window; none may refuse or act on its close.
void QtPresenter::OnEndProgram() {
    platform::FormShell::ProgramEnds();
    host_.Quit();
}

void QtPresenter::Sleep(std::uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void QtPresenter::Refresh(FormId form) {
    QWidget* widget = Widget(form);
    if (!widget) return;
    if (auto* shell = qobject_cast<platform::FormShell*>(widget)) shell->SyncFromState();
    // Painted now, not when the message queue next runs: the caller's loop
    // never lets it run.
    widget->repaint();
}

}  // namespace app
