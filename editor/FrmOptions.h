#pragma once
// The options window: the level's properties, the enemy palette and the menus.
#include "common/Forms.h"
#include "platform/Controls.h"

namespace editor {

class FrmOptions {
public:
    explicit FrmOptions(Forms& forms) : forms(forms) {}
    FrmOptions(const FrmOptions&) = delete;
    FrmOptions& operator=(const FrmOptions&) = delete;

    void Form_Load();

    // The "File Name:" box: the level name that every level-editor window writes to.
    platform::TextBox txtfilename;

    Forms& forms;
};

}  // namespace editor
