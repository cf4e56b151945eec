#include "briefing/FrmBriefing.h"

namespace briefing {

void FrmBriefing::DrawBriefing() {}

void FrmBriefing::DrawPortrait(int, int) {}
void FrmBriefing::DrawObjectives() {}
void FrmBriefing::DrawNameAndMessage() {}
void FrmBriefing::DrawFrame(int) {}

}  // namespace briefing
