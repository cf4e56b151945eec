#include "editor/qt/EditorShells.h"

namespace editor {

platform::FormShell* MakeFrmEditorShell(Forms&) { return nullptr; }

}  // namespace editor
