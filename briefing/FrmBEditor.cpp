#include "briefing/FrmBEditor.h"

namespace briefing {

void FrmBEditor::Form_Load() {}

}  // namespace briefing
