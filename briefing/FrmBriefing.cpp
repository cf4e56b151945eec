#include "briefing/FrmBriefing.h"

namespace briefing {

void FrmBriefing::Form_Load() {}

}  // namespace briefing
