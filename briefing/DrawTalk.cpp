#include "briefing/FrmBriefing.h"

namespace briefing {

void FrmBriefing::DrawTalk() {}

}  // namespace briefing
