#pragma once
// The Qt shells of the briefing's windows, made by the window owner the first
// time each window is shown. nullptr: the window has no shell yet.
#include "common/Forms.h"
#include "platform/FormShell.h"

namespace briefing {

platform::FormShell* MakeFrmBriefingShell(Forms& forms);
platform::FormShell* MakeFrmCampaignShell(Forms& forms);
platform::FormShell* MakeFrmBEditorShell(Forms& forms);

}  // namespace briefing
