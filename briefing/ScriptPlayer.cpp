#include "briefing/FrmBriefing.h"

namespace briefing {

void FrmBriefing::timeobj_Timer() {}

}  // namespace briefing
