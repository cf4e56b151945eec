#include "briefing/qt/BriefingShells.h"

namespace briefing {

platform::FormShell* MakeFrmBriefingShell(Forms&) { return nullptr; }

}  // namespace briefing
