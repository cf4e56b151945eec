#pragma once
// The boss editor window: the boss command list.
#include "common/Forms.h"
#include "platform/Controls.h"

namespace editor {

class FrmBossEditor {
public:
    explicit FrmBossEditor(Forms& forms) : forms(forms) {}
    FrmBossEditor(const FrmBossEditor&) = delete;
    FrmBossEditor& operator=(const FrmBossEditor&) = delete;

    void Form_Load();

    // "Boss Level": File > Save writes BOSS as "1" when it is ticked.
    platform::CheckBox chkBossLevel;

    Forms& forms;
};

}  // namespace editor
