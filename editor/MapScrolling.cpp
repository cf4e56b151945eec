// The editor window's scroll reload: the file is the only store of the
// level's enemies, so every change of the scroll position reads the screen's
// enemies from it afresh.
#include "common/Convert.h"
#include "editor/EditorModule.h"
#include "editor/FrmEditor.h"
#include "editor/FrmOptions.h"
#include "editor/LevelEntries.h"
#include "editor/LevelFilePath.h"
#include "platform/Prompts.h"

namespace editor {

namespace {

constexpr const char* kReloadFailed =
    "An error occured.  This is probably because you changed the File Name textbox to a file that you have not "
    "yet created and have yet to hit Clear File.";

constexpr int kPaletteTypes = 10;

}  // namespace

void FrmEditor::map_pos_Change() {
    ShownEnemyCount = 0;
    map_pos.Enabled = false;
    HideEnemies();
    const int value = map_pos.Value;
    lblcurpos.Caption = conv::ToText(static_cast<long long>(value));

    platform::Prompts& prompts = platform::CurrentPrompts();
    const std::string name = forms.frmoptions().txtfilename.Text;
    if (const auto path = LevelFilePath(name, prompts)) {
        // One reading serves the whole reload: nothing else runs while it works.
        const LevelEntryTexts entries = ReadEntries(*path);
        for (int n = 0; n < kEnemyEntries; ++n) {
            const EntryTexts& e = entries[static_cast<std::size_t>(n)];
            if (IsEmptyEntryX(e.X)) continue;
            const auto place = DecodeEntry(e);
            const bool inside = place && value <= place->LevelX && place->LevelX <= value + kDrawingWidth;
            if (!place || (inside && (place->T < 0 || place->T >= kPaletteTypes))) {
                // The messages wait for the author: the window shows its
                // disabled scroll bar meanwhile.
                forms.Refresh(FormId::frmeditor);
                prompts.MsgBox(kReloadFailed);
                prompts.MsgBox(e.X);
                prompts.MsgBox(conv::ToText(static_cast<long long>(n)));
                break;
            }
            if (inside) ShowEnemy(place->LevelX - value, place->Y, place->T, n, *path);
        }
    }
    map_pos.Enabled = true;
}

}  // namespace editor
