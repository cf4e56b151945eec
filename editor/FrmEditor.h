#pragma once
// The editor window: enemies placed with the mouse on the scrolling map.
#include "common/Forms.h"
#include "platform/Controls.h"

namespace editor {

class FrmEditor {
public:
    explicit FrmEditor(Forms& forms) : forms(forms) {}
    FrmEditor(const FrmEditor&) = delete;
    FrmEditor& operator=(const FrmEditor&) = delete;

    void Form_Load();

    Forms& forms;
};

}  // namespace editor
