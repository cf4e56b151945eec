#include "briefing/FrmBriefing.h"

namespace briefing {

void FrmBriefing::GameLoop() {}

void FrmBriefing::Form_MouseMove(std::int16_t, std::int16_t, float, float) {}

}  // namespace briefing
