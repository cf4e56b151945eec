#pragma once
// Shows the windows of the running program: makes each window's Qt shell the
// first time it is shown, hides it, destroys it when the window is unloaded.
#include <QPoint>
#include <QPointer>
#include <array>
#include <optional>

#include "app/FormPresenter.h"
#include "platform/FormShell.h"

namespace game { class QtGameHost; }

namespace app {

class QtPresenter final : public FormPresenter {
public:
    QtPresenter(QWidget& gameWindow, game::QtGameHost& host) : gameWindow_(gameWindow), host_(host) {}
    void SetForms(Forms& forms) { forms_ = &forms; }

    void OnShow(FormId form) override;
    void OnHide(FormId form) override;
    void OnUnload(FormId form) override;
    void OnEndProgram() override;
    void Sleep(std::uint32_t ms) override;
    void Refresh(FormId form) override;

    // The shell of a window, or nullptr when none was made.
    QWidget* Widget(FormId form);

private:
    platform::FormShell* MakeShell(FormId form);

    QWidget& gameWindow_;
    game::QtGameHost& host_;
    Forms* forms_ = nullptr;
    std::array<QPointer<platform::FormShell>, 7> shells_{};
    // Where each hidden window's drawing area stood on the screen.
    std::array<std::optional<QPoint>, 7> hiddenAt_{};
};

}  // namespace app
