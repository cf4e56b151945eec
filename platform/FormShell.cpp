#include "platform/FormShell.h"

#include <QCloseEvent>
#include <algorithm>
#include <vector>

#include "platform/ShellWidgets.h"

namespace platform {

namespace {
std::vector<FormShell*>& LiveShells() {
    static std::vector<FormShell*> shells;
    return shells;
}
}  // namespace

FormShell::FormShell(QWidget* parent) : QWidget(parent) {
    LiveShells().push_back(this);
    UseDesignFont(*this);
}

FormShell::~FormShell() {
    auto& shells = LiveShells();
    shells.erase(std::remove(shells.begin(), shells.end(), this), shells.end());
}

void FormShell::SyncAll() {
    // A sync may create or destroy nothing, but copy the list all the same so
    // that a shell going away during a sync cannot invalidate the walk.
    const std::vector<FormShell*> shells = LiveShells();
    for (FormShell* shell : shells) {
        if (std::find(LiveShells().begin(), LiveShells().end(), shell) != LiveShells().end()) shell->SyncFromState();
    }
}

void FormShell::ProgramEnds() {
    for (FormShell* shell : LiveShells()) shell->programEnds_ = true;
}

bool FormShell::event(QEvent* event) {
    if (event->type() == QEvent::Close && programEnds_) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

}  // namespace platform
