#include "briefing/FrmBriefing.h"

namespace briefing {

void FrmBriefing::DrawChar() {}

void FrmBriefing::ChangeChar() {}

void FrmBriefing::Form_MouseDown(std::int16_t, std::int16_t, float, float) {}

}  // namespace briefing
