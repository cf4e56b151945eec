#include "editor/FrmEditor.h"

namespace editor {

void FrmEditor::Form_Load() {}

}  // namespace editor
