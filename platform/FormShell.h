#pragma once
// The base of every window's Qt shell: a widget that shows its window's plain
// state and forwards events to the window's logic. A handler can change the
// state of any window, so after forwarding an event a shell calls SyncAll,
// which brings every live shell up to date. Every shell shows its controls in
// the design font, their captions fitted to their boxes.
//
// Once the program ends, every window goes: from then on a shell lets itself
// be closed and its window's own close handling no longer runs (the campaign
// window's, for one, would go back to the game and refuse).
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
    // Every live shell from now on closes without asking its window.
    static void ProgramEnds();

protected:
    bool event(QEvent* event) override;

private:
    bool programEnds_ = false;
};

}  // namespace platform
