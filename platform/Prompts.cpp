#include "platform/Prompts.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

#include "platform/ShellWidgets.h"

namespace platform {

namespace {
const QString kTitle = QStringLiteral("Zentrob");

// The window a box opens over (BoxOwner), once the window system has placed
// it, so that the box opens centred over where it stands; with none, the box
// opens centred on the screen. Once the box has closed, a box asked next opens
// over the same window, though the window system may not yet have handed the
// keyboard back to it.
class BoxOver {
public:
    BoxOver() : window_(BoxOwner()) {
        if (window_) AwaitPlace(*window_);
    }
    ~BoxOver() {
        if (window_ && window_->isVisible()) ExpectInFront(*window_);
    }
    BoxOver(const BoxOver&) = delete;
    BoxOver& operator=(const BoxOver&) = delete;

    QWidget* Window() const { return window_.data(); }

private:
    QPointer<QWidget> window_;
};

class QtDialogPrompts final : public Prompts {
public:
    std::string InputBox(const std::string& prompt) override {
        const BoxOver owner;
        bool ok = false;
        const QString text = QInputDialog::getText(owner.Window(), kTitle, QString::fromStdString(prompt),
                                                   QLineEdit::Normal, {}, &ok);
        return ok ? text.toStdString() : std::string();
    }
    void MsgBox(const std::string& message) override {
        const BoxOver owner;
        QMessageBox::information(owner.Window(), kTitle, QString::fromStdString(message));
    }
    // The program's one Yes/No question (File > Open's) carries its own
    // title and no icon.
    bool AskYesNo(const std::string& message) override {
        const BoxOver owner;
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Yes/No?"), QString::fromStdString(message),
                        QMessageBox::Yes | QMessageBox::No, owner.Window());
        return box.exec() == QMessageBox::Yes;
    }
};

Prompts* g_prompts = nullptr;
}  // namespace

Prompts& QtPrompts() {
    static QtDialogPrompts prompts;
    return prompts;
}

void InstallPrompts(Prompts* prompts) { g_prompts = prompts; }

Prompts& CurrentPrompts() { return g_prompts ? *g_prompts : QtPrompts(); }

}  // namespace platform
