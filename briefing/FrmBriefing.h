#pragma once
// The briefing window: intro, script player, talk screen and character selection.
#include "common/Forms.h"
#include "platform/Controls.h"

namespace briefing {

class FrmBriefing {
public:
    explicit FrmBriefing(Forms& forms) : forms(forms) {}
    FrmBriefing(const FrmBriefing&) = delete;
    FrmBriefing& operator=(const FrmBriefing&) = delete;

    void Form_Load();

    Forms& forms;
};

}  // namespace briefing
