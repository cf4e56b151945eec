#pragma once
// Input boxes and message boxes behind one interface, so tests can answer them.
#include <string>

namespace platform {

class Prompts {
public:
    virtual ~Prompts() = default;
    // Shows an input box with only a prompt text; Cancel gives "".
    virtual std::string InputBox(const std::string& prompt) = 0;
    // Shows a message with an OK button.
    virtual void MsgBox(const std::string& message) = 0;
    // Yes/No question; true for Yes.
    virtual bool AskYesNo(const std::string& message) = 0;
};

// Qt dialogs, modal, titled like the program.
Prompts& QtPrompts();

void InstallPrompts(Prompts* prompts);  // nullptr restores the Qt dialogs
Prompts& CurrentPrompts();

}  // namespace platform
