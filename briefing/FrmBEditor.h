#pragma once
// The briefing editor window: writes a level's briefing script.
#include "common/Forms.h"
#include "platform/Controls.h"

namespace briefing {

class FrmBEditor {
public:
    explicit FrmBEditor(Forms& forms) : forms(forms) {}
    FrmBEditor(const FrmBEditor&) = delete;
    FrmBEditor& operator=(const FrmBEditor&) = delete;

    void Form_Load();

    Forms& forms;
};

}  // namespace briefing
