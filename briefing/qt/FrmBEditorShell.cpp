#include "briefing/qt/BriefingShells.h"

namespace briefing {

platform::FormShell* MakeFrmBEditorShell(Forms&) { return nullptr; }

}  // namespace briefing
