#include "briefing/qt/BriefingShells.h"

namespace briefing {

platform::FormShell* MakeFrmCampaignShell(Forms&) { return nullptr; }

}  // namespace briefing
