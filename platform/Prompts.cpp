#include "platform/Prompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace platform {

namespace {
const QString kTitle = QStringLiteral("Zentrob");

class QtDialogPrompts final : public Prompts {
public:
    std::string InputBox(const std::string& prompt) override {
        bool ok = false;
        const QString text = QInputDialog::getText(QApplication::activeWindow(), kTitle,
                                                   QString::fromStdString(prompt), QLineEdit::Normal, {}, &ok);
        return ok ? text.toStdString() : std::string();
    }
    void MsgBox(const std::string& message) override {
        QMessageBox::information(QApplication::activeWindow(), kTitle, QString::fromStdString(message));
    }
    // The program's one Yes/No question (File > Open's) carries its own
    // title and no icon.
    bool AskYesNo(const std::string& message) override {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Yes/No?"), QString::fromStdString(message),
                        QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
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
