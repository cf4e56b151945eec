#include "briefing/FrmCampaign.h"

namespace briefing {

void FrmCampaign::Form_Load() {}

}  // namespace briefing
