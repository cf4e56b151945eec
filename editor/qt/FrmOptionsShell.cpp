#include "editor/qt/EditorShells.h"

namespace editor {

platform::FormShell* MakeFrmOptionsShell(Forms&) { return nullptr; }

}  // namespace editor
