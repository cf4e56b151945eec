#pragma once
// The campaign window: the way from the game to the briefing.
#include "common/Forms.h"
#include "platform/Controls.h"

namespace briefing {

class FrmCampaign {
public:
    explicit FrmCampaign(Forms& forms) : forms(forms) {}
    FrmCampaign(const FrmCampaign&) = delete;
    FrmCampaign& operator=(const FrmCampaign&) = delete;

    void Form_Load();

    Forms& forms;
};

}  // namespace briefing
