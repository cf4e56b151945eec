#include "editor/FrmOptions.h"

namespace editor {

void FrmOptions::Form_Load() {}

}  // namespace editor
