/*
 * Runs the boss editor window: the constructor lays out every control from the design tables, and
 * Form_Load gives the picture box its designed picture. Each command button asks its prompts and
 * writes one BOSSn section at once, where n is the command's line in BossList, so the list must
 * mirror the file's sections; a failed write takes the line back out. Save writes only the total,
 * the list's line count. The target-area buttons pick which coordinate a click on the picture
 * records into labels 12 to 15.
 */
#include "editor/FrmBossEditor.h"

#include <charconv>
#include <vector>

#include "common/Convert.h"
#include "editor/BossEditorDesign.h"
#include "editor/BossScript.h"
#include "editor/FrmOptions.h"
#include "editor/LevelFilePath.h"
#include "game/SpriteStore.h"
#include "platform/Prompts.h"

namespace editor {

namespace {

namespace d = boss_design;

// Copies a designed place into a control's bounds.
void Place(platform::Bounds& control, const d::Place& place) {
    control.Left = place.left;
    control.Top = place.top;
    control.Width = place.width;
    control.Height = place.height;
}

// A single-precision coordinate as the shortest text that reads back as the
// same single, with the locale's decimal separator.
std::string SingleText(float value) {
    // Zero, negative zero with it, gives "0" rather than a signed text.
    if (value == 0) return "0";
    char buffer[64];
    // Fixed notation without a precision gives the fewest digits that read back as the same float:
    // 12.5f gives "12.5", 3.0f gives "3".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    if (const std::size_t dot = text.find('.'); dot != std::string::npos) text[dot] = conv::DecimalSeparator();
    return text;
}

}  // namespace

FrmBossEditor::FrmBossEditor(Forms& forms) : forms(forms) {
    Caption = d::kCaption;
    ScaleWidth = d::kScaleWidth;
    ScaleHeight = d::kScaleHeight;
    BackColor = d::kBackColor;

    for (const d::LabelDesign& design : d::kLabels) {
        // Each design names its label by index, not by its order in the table.
        platform::LabelControl& label = lblgen[static_cast<std::size_t>(design.index)];
        Place(label, design.place);
        label.Caption = design.caption;
        label.ForeColor = d::kLabelColor;
        label.BackTransparent = true;
    }
    Place(BossList, d::kBossList);
    // Button i takes design i, and the click handler looks up the same index, so layout and action
    // stay paired.
    for (std::size_t i = 0; i < cmdCommands.size(); ++i) {
        const d::CommandButtonDesign& design = d::kCommandButtons[i];
        Place(cmdCommands[i], {design.left, design.top, d::kCommandButtonWidth, d::kCommandButtonHeight});
        cmdCommands[i].Caption = design.caption;
    }
    for (std::size_t i = 0; i < txtprojectiles.size(); ++i) {
        Place(txtprojectiles[i], d::kReferenceLists[i].place);
        txtprojectiles[i].Text = d::kReferenceLists[i].text;
        // The reference lists are locked: they show the numbers to type into the prompts and take
        // no edits.
        txtprojectiles[i].Locked = true;
    }
    for (std::size_t i = 0; i < cmdTargetArea.size(); ++i) {
        Place(cmdTargetArea[i], d::kTargetButtons[i].place);
        cmdTargetArea[i].Caption = d::kTargetButtons[i].caption;
    }
    Place(imgBoss, d::kBossPicture);
    for (std::size_t i = 0; i < txtgen.size(); ++i) {
        Place(txtgen[i], d::kGeneralBoxes[i].place);
        txtgen[i].Text = d::kGeneralBoxes[i].text;
        txtgen[i].MaxLength = d::kGeneralBoxes[i].maxLength;
    }
    Place(chkBossLevel, d::kBossLevelBox);
    chkBossLevel.Caption = d::kBossLevelCaption;
    Place(cmdSave, d::kSaveButton);
    cmdSave.Caption = d::kSaveCaption;
}

void FrmBossEditor::Form_Load() {
    // The window has no load handler of its own; loading gives the picture box
    // its designed picture, which it is sized to.
    imgBoss.Picture = forms.WindowPictures().Get("frmBossEditor", "imgBoss", 0);
    if (imgBoss.Picture) {
        imgBoss.Width = imgBoss.Picture->Width();
        imgBoss.Height = imgBoss.Picture->Height();
    }
}

std::string FrmBossEditor::ListFullMessage() {
    return "The boss command list is full: a boss script holds at most " + std::to_string(kMaxBossCommands) +
           " commands, so this command was not added.";
}

void FrmBossEditor::cmdCommands_Click(std::int16_t Index) {
    // An index outside the design table does nothing.
    if (Index < 0 || static_cast<std::size_t>(Index) >= d::kCommandButtons.size()) return;
    const d::CommandButtonDesign& button = d::kCommandButtons[static_cast<std::size_t>(Index)];
    const BossCommandFormat& command = BossCommandOf(button.command);
    platform::Prompts& prompts = platform::CurrentPrompts();

    // BOSS32767 is the last section that the game can reach.
    if (BossList.Items.size() >= static_cast<std::size_t>(kMaxBossCommands)) {
        prompts.MsgBox(ListFullMessage());
        return;
    }
    // The file name comes from the options window; without a usable path nothing is asked or
    // added.
    const auto path = LevelFilePath(forms.frmoptions().txtfilename.Text, prompts);
    if (!path) return;

    // Only Play Sound adds its line before asking; the others add it after all prompts, so n below
    // is the same either way.
    const bool lineFirst = button.command == BossCommand::PlaySound;
    if (lineFirst) {
        BossList.Items.emplace_back(command.line);
        // Shown before the prompt opens: the author sees what the answer is for.
        forms.Refresh(FormId::frmBossEditor);
    }
    std::vector<std::string> answers;
    // Answers keep prompt order, which WriteBossCommand matches to the command's value keys by
    // place.
    for (int k = 0; k < button.promptCount; ++k) answers.push_back(prompts.InputBox(button.prompts[k]));
    if (!lineFirst) BossList.Items.emplace_back(command.line);

    // n is the new line's place counted from 1: a list of four lines gets a fifth, written as
    // BOSS5.
    const std::size_t n = BossList.Items.size();
    LevelWrites writes(*path);
    // Its result is not used; Report below both tells the author and says whether the group was
    // written.
    WriteBossCommand(writes, static_cast<int>(n), command, answers);
    if (!writes.Report(prompts)) {
        // Nothing of the command reached the file: its line goes, so that the
        // list shows what the file holds, and the next press takes its number.
        BossList.Items.erase(BossList.Items.begin() + static_cast<std::ptrdiff_t>(n - 1));
        // A selection that now points past the end is cleared to -1.
        if (BossList.ListIndex >= static_cast<int>(BossList.Items.size())) BossList.ListIndex = -1;
    }
}

void FrmBossEditor::cmdSave_Click() {
    platform::Prompts& prompts = platform::CurrentPrompts();
    const auto path = LevelFilePath(forms.frmoptions().txtfilename.Text, prompts);
    if (!path) return;
    LevelWrites writes(*path);
    // The total is the list's line count; commands written since the last Save count only once
    // this runs.
    WriteBossTotal(writes, static_cast<int>(BossList.Items.size()));
    writes.Report(prompts);
}

void FrmBossEditor::cmdTargetArea_Click(std::int16_t Index) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= cmdTargetArea.size()) return;
    // 0, the Load Picture button, selects no coordinate; 1 to 4 follow X1, X2, Y1 and Y2.
    TargetAreaMode = Index;
}

void FrmBossEditor::imgBoss_MouseDown(int /*Button*/, int /*Shift*/, float X, float Y) {
    // Modes 1 and 2 record X into labels 12 and 13, modes 3 and 4 record Y into 14 and 15; any
    // other mode ignores the click.
    switch (TargetAreaMode) {
        case 1: lblgen[12].Caption = SingleText(X); break;
        case 2: lblgen[13].Caption = SingleText(X); break;
        case 3: lblgen[14].Caption = SingleText(Y); break;
        case 4: lblgen[15].Caption = SingleText(Y); break;
        default: break;
    }
}

}  // namespace editor
