#include "editor/qt/EditorShells.h"

namespace editor {

platform::FormShell* MakeFrmBossEditorShell(Forms&) { return nullptr; }

}  // namespace editor
