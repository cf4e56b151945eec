#pragma once
// The base of every window's Qt shell: a widget that shows its window's plain
// state and forwards events to the window's logic. A handler can change the
// state of any window, so after forwarding an event a shell calls SyncAll,
// which brings every live shell up to date. Every shell shows its controls in
// the design font, their captions fitted to their boxes.
#include <QWidget>

namespace platform {

class FormShell : public QWidget {
    Q_OBJECT
public:
    explicit FormShell(QWidget* parent = nullptr);
    ~FormShell() override;

    // Brings captions, values, visibility, places and the picture up to date.
    virtual void SyncFromState() = 0;

    static void SyncAll();
};

}  // namespace platform
