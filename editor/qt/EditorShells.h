#pragma once
// The Qt shells of the level editor's windows, made by the window owner the
// first time each window is shown. nullptr: the window has no shell yet.
#include "common/Forms.h"
#include "platform/FormShell.h"

namespace editor {

platform::FormShell* MakeFrmEditorShell(Forms& forms);
platform::FormShell* MakeFrmOptionsShell(Forms& forms);
platform::FormShell* MakeFrmBossEditorShell(Forms& forms);

}  // namespace editor
