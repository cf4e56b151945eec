#include "editor/FrmBossEditor.h"

namespace editor {

void FrmBossEditor::Form_Load() {}

}  // namespace editor
