#include "briefing/FrmBEditor.h"

#include <algorithm>
#include <array>
#include <vector>

#include "editor/FrmOptions.h"
#include "editor/LevelFilePath.h"
#include "platform/Prompts.h"
#include "platform/VirtualKeys.h"

namespace briefing {

namespace {

const char* const kPortraitPrompt =
    "Enter in which portrait that this applies to.  The choices are between 1 and 4 and go from left to right.";
const char* const kPicturePrompt = "Enter in the picture number (See help file) that you want to appear.";

struct ValuePrompt {
    const char* key;
    const char* prompt;
};

// One command button: the start of its list line, its type code and the
// values it asks for, in the order they are asked and written.
struct CommandKind {
    const char* line;
    const char* type;
    std::vector<ValuePrompt> values;
};

const CommandKind* CommandFor(int index) {
    static const std::array<CommandKind, 12> table{{
        {"MSG: ", "0", {{"MSG", "Enter in the text to say."}}},
        {"SPIC: ", "1", {{"PORT", kPortraitPrompt}, {"PIC", kPicturePrompt}}},
        {"HPIC: ", "2", {{"PORT", kPortraitPrompt}}},
        {"STALK: ", "3", {{"PORT", kPortraitPrompt}, {"PIC", kPicturePrompt}}},
        {"HTALK: ", "4", {{"PORT", kPortraitPrompt}}},
        {"SND: ", "5", {{"SND", "What is the name of the file this applies to?"}}},
        {"CHOOSE", "6", {}},
        {"PAUSE: ", "7", {{"DUR", "What is the duration of this pause in seconds?"}}},
        {"OBJ: ", "8", {{"OBJ", "Enter in the mission objectives below."}}},
        {nullptr, nullptr, {}},
        {"END", "10", {}},
        {"HIDE", "11", {}},
    }};
    if (!FrmBEditor::IsCommandIndex(index)) return nullptr;
    return &table[static_cast<std::size_t>(index)];
}

std::string Flag(const platform::CheckBox& box) { return box.Value == 1 ? "1" : "0"; }

// The writes of one action, made as one change of the level file: a command
// is either in the file whole or not at all, and Save replaces the file once.
class WriteList {
public:
    void Add(std::string section, std::string key, std::string value) {
        items_.push_back({std::move(section), std::move(key), std::move(value)});
    }
    bool WriteTo(editor::LevelWrites& writes) const {
        std::vector<platform::ProfileWrite> group;
        group.reserve(items_.size());
        for (const auto& [section, key, value] : items_) group.push_back({section, key, value});
        return writes.WriteGroup(group);
    }

private:
    std::vector<std::array<std::string, 3>> items_;
};

}  // namespace

FrmBEditor::FrmBEditor(Forms& forms) : forms(forms) { Design(); }

void FrmBEditor::Form_Load() { CommandNumber = 0; }

std::optional<std::string> FrmBEditor::LevelPath() {
    return editor::LevelFilePath(forms.frmoptions().txtfilename.Text, platform::CurrentPrompts());
}

void FrmBEditor::cmdCommands_Click(std::int16_t Index) {
    const CommandKind* command = CommandFor(Index);
    if (!command) return;
    platform::Prompts& prompts = platform::CurrentPrompts();
    // The counter is 16-bit here and in the player: a further section could
    // neither be numbered nor played.
    if (CommandNumber >= kMaxCommands) {
        prompts.MsgBox("This briefing already holds " + std::to_string(kMaxCommands) +
                       " commands, the most it can play. Delete a command before adding another; nothing was added.");
        return;
    }
    const std::optional<std::string> path = LevelPath();
    if (!path) return;

    std::vector<std::string> answers;
    for (const ValuePrompt& value : command->values) answers.push_back(prompts.InputBox(value.prompt));

    const std::int16_t number = static_cast<std::int16_t>(CommandNumber + 1);
    const std::string section = "B" + std::to_string(number);
    WriteList list;
    list.Add(section, "T", command->type);
    for (std::size_t i = 0; i < command->values.size(); ++i) list.Add(section, command->values[i].key, answers[i]);
    editor::LevelWrites writes(*path);
    list.WriteTo(writes);
    // A command that did not reach the file is not listed and keeps its
    // number, so the next press writes that section again: line k of the
    // list stays the command of section Bk.
    if (!writes.Report(prompts)) return;

    listCommands.Items.push_back(command->line + (answers.empty() ? std::string() : answers.front()));
    CommandNumber = number;
}

void FrmBEditor::cmdLevelName_Click(std::int16_t) {
    const std::optional<std::string> path = LevelPath();
    if (!path) return;
    platform::Prompts& prompts = platform::CurrentPrompts();
    const std::string name = prompts.InputBox("What is the name of the level?  (Not the file name)");
    editor::LevelWrites writes(*path);
    writes.Write("BRIEFING", "NAME", name);
    writes.Report(prompts);
}

void FrmBEditor::cmdSave_Click() {
    const auto lines = static_cast<std::int16_t>(std::min<std::size_t>(listCommands.Items.size(), kMaxCommands));
    CommandNumber = lines;
    const std::optional<std::string> path = LevelPath();
    if (!path) return;

    WriteList list;
    list.Add("BRIEFING", "MAX", std::to_string(lines));
    const auto eachCharacter = [&](const char* key, auto value) {
        for (int c = 0; c < 3; ++c) list.Add("CHAR" + std::to_string(c + 1), key, value(c));
    };
    eachCharacter("SEL", [this](int c) { return Flag(chkHero[static_cast<std::size_t>(5 * c)]); });
    eachCharacter("HP", [this](int c) { return txthero[static_cast<std::size_t>(3 * c)].Text; });
    eachCharacter("BUL", [this](int c) { return txthero[static_cast<std::size_t>(3 * c + 1)].Text; });
    eachCharacter("BOOST", [this](int c) { return txthero[static_cast<std::size_t>(3 * c + 2)].Text; });
    for (int c = 0; c < 3; ++c) {
        for (int m = 1; m <= 4; ++m) {
            list.Add("CHAR" + std::to_string(c + 1), "MAGIC" + std::to_string(m),
                     Flag(chkHero[static_cast<std::size_t>(5 * c + m)]));
        }
    }
    editor::LevelWrites writes(*path);
    list.WriteTo(writes);
    writes.Report(platform::CurrentPrompts());
}

void FrmBEditor::listCommands_KeyDown(std::int16_t KeyCode, std::int16_t) {
    if (KeyCode != platform::vk::Delete) return;
    // The last line goes, whatever line is selected: it is the command that
    // the next press overwrites, so every line left still shows the section
    // of its own number.
    std::vector<std::string>& items = listCommands.Items;
    if (!items.empty()) items.pop_back();
    const int count = static_cast<int>(items.size());
    if (listCommands.ListIndex >= count) listCommands.ListIndex = count - 1;
    CommandNumber = static_cast<std::int16_t>(count);
}

}  // namespace briefing
