#include "platform/Prompts.h"

#include <QInputDialog>
#include <QMessageBox>

#include "platform/ShellWidgets.h"

namespace platform {

namespace {
const QString kTitle = QStringLiteral("Zentrob");

class QtDialogPrompts final : public Prompts {
public:
    std::string InputBox(const std::string& prompt) override {
        bool ok = false;
        const QString text =
            QInputDialog::getText(BoxOwner(), kTitle, QString::fromStdString(prompt), QLineEdit::Normal, {}, &ok);
        return ok ? text.toStdString() : std::string();
    }
    void MsgBox(const std::string& message) override {
        QMessageBox::information(BoxOwner(), kTitle, QString::fromStdString(message));
    }
    // The program's one Yes/No question (File > Open's) carries its own
    // title and no icon.
    bool AskYesNo(const std::string& message) override {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Yes/No?"), QString::fromStdString(message),
                        QMessageBox::Yes | QMessageBox::No, BoxOwner());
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
