// The options window's File and Level menus.
#include <string>
#include <vector>

#include "common/Convert.h"
#include "common/LevelFile.h"
#include "editor/EditorModule.h"
#include "editor/FrmBossEditor.h"
#include "editor/FrmEditor.h"
#include "editor/FrmOptions.h"
#include "editor/LevelEntries.h"
#include "editor/LevelFilePath.h"
#include "platform/ProfileFile.h"
#include "platform/Prompts.h"

namespace editor {

namespace {

std::string UnreadableEntriesMessage(const std::string& path, const std::vector<int>& entries) {
    std::string list;
    for (int entry : entries) {
        if (!list.empty()) list += ", ";
        list += EntrySection(entry);
    }
    return "These enemy entries of the level file \"" + path + "\" could not be read and are not shown: " + list +
           ".";
}

}  // namespace

void FrmOptions::mnuopen_Click() {
    platform::Prompts& prompts = platform::CurrentPrompts();
    const std::string name = prompts.InputBox(kOpenPrompt);
    // A refused name is told at once: asking whether to load it would promise
    // a file that will not be opened.
    const auto path = LevelFilePath(name, prompts);
    if (!path) return;
    if (!prompts.AskYesNo(name + kOpenQuestion)) return;

    FrmEditor& editorWindow = forms.frmeditor();
    platform::HScrollBar& map = editorWindow.map_pos;
    ShownEnemyCount = 0;
    map.Enabled = false;
    editorWindow.HideEnemies();
    // Only the opened file's enemies are shown: the bar moves to 0 without
    // the reload that a move by the author runs.
    map.Value = 0;
    editorWindow.lblcurpos.Caption = conv::ToText(static_cast<long long>(map.Value));

    // A hand-written entry that cannot be read is passed over, so the rest of
    // the level still opens; the author hears which ones once at the end.
    std::vector<int> unreadable;
    const LevelEntryTexts entries = ReadEntries(*path);
    for (int i = 0; i < kEnemyEntries; ++i) {
        const EntryTexts& texts = entries[static_cast<std::size_t>(i)];
        if (IsEmptyEntryX(texts.X)) continue;
        const auto place = DecodeEntry(texts);
        if (!place) {
            unreadable.push_back(i);
            continue;
        }
        if (place->LevelX < map.Value || place->LevelX > map.Value + FrmEditor::kDrawingWidth) continue;
        if (place->T < 0 || place->T >= kPaletteSize) {
            unreadable.push_back(i);
            continue;
        }
        editorWindow.ShowEnemy(place->LevelX - map.Value, place->Y, place->T, i, *path);
    }
    map.Enabled = true;

    txtfilename.Text = name;
    txtbg.Text = ReadINI("GEN", "MIDI", *path);
    c_Type.Text = ReadINI("GEN", "THEME", *path);
    editorWindow.GrowGauge(static_cast<int>(ShownEnemyCount));

    if (!unreadable.empty()) prompts.MsgBox(UnreadableEntriesMessage(*path, unreadable));
}

void FrmOptions::mnusave_Click() {
    platform::Prompts& prompts = platform::CurrentPrompts();
    const auto path = LevelFilePath(txtfilename.Text, prompts);
    if (!path) return;
    // Reading the box loads the boss editor, hidden, when it was never shown.
    const bool bossLevel = forms.frmBossEditor().chkBossLevel.Value == 1;
    const std::string max = conv::ToText(static_cast<long long>(c_Length.Value));
    // One save is one change of the file: all five keys or none.
    const platform::ProfileWrite keys[] = {
        {"GEN", "BOSS", bossLevel ? "1" : "0"}, {"GEN", "MAX", max},          {"GEN", "THEME", c_Type.Text},
        {"GEN", "MIDI", txtbg.Text},            {"GEN", "NEXT", txtnextfile.Text},
    };
    LevelWrites writes(*path);
    writes.WriteGroup(keys);
    writes.Report(prompts);
}

// The window's unload ends the program.
void FrmOptions::mnuexit_Click() { Form_Unload(); }

void FrmOptions::SetLevelPropertiesVisible(bool visible) {
    txtfilename.Visible = visible;
    c_Length.Visible = visible;
    c_Type.Visible = visible;
    txtbg.Visible = visible;
    for (std::size_t i = 0; i < 4; ++i) lblmisc[i].Visible = visible;
}

void FrmOptions::mnuoptions_Click() { SetLevelPropertiesVisible(true); }

void FrmOptions::mnuenemies_Click() { SetLevelPropertiesVisible(false); }

void FrmOptions::mnubrief_Click() { forms.Show(FormId::frmbeditor); }

void FrmOptions::mnuBoss_Click() { forms.Show(FormId::frmBossEditor); }

}  // namespace editor
