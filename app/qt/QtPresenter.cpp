#include "app/qt/QtPresenter.h"

#include <QWindow>
#include <chrono>
#include <thread>
#include <utility>

#include "briefing/qt/BriefingShells.h"
#include "editor/qt/EditorShells.h"
#include "game/qt/QtGameHost.h"
#include "platform/ShellWidgets.h"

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
    // A window manager places a window shown again as if it were new unless
    // the window asks for a place, so a hidden window asks for where it was;
    // through its native window, as moving the widget to where the widget
    // already stands asks for nothing.
    if (const std::optional<QPoint> at = std::exchange(hiddenAt_[Slot(form)], std::nullopt))
        widget->windowHandle()->setPosition(*at);
    platform::ShowInFront(*widget);
}

void QtPresenter::OnHide(FormId form) {
    QWidget* widget = Widget(form);
    if (!widget || !widget->isVisible()) return;
    hiddenAt_[Slot(form)] = widget->geometry().topLeft();
    widget->hide();
}

void QtPresenter::OnUnload(FormId form) {
    if (form == FormId::frmsprite) return;
    hiddenAt_[Slot(form)].reset();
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
