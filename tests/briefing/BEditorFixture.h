#pragma once
// The briefing editor over the whole program's windows, with its level file
// read back entry by entry in the order the file holds them.
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "FormsFixture.h"
#include "briefing/FrmBEditor.h"
#include "editor/FrmOptions.h"

namespace testing_support {

// Every "SECTION.KEY=value" of a profile file, in file order; empty when the
// file is missing.
inline std::vector<std::string> Entries(const std::filesystem::path& file) {
    std::vector<std::string> entries;
    std::istringstream in(ReadFileBytes(file));
    std::string line, section;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
        } else if (!line.empty()) {
            entries.push_back(section + "." + line);
        }
    }
    return entries;
}

struct BEditorFixture : FormsFixture {
    explicit BEditorFixture(const std::string& levelName = "LVL") { SetFileName(levelName); }

    briefing::FrmBEditor& Editor() { return forms->frmbeditor(); }
    void SetFileName(const std::string& name) { forms->frmoptions().txtfilename.Text = name; }
    std::vector<std::string> Level(const std::string& name = "LVL") const {
        return Entries(folder.File(name + ".ini"));
    }

    // Presses a command button, answering its prompts in turn.
    void Press(std::int16_t index, std::initializer_list<const char*> answers = {}) {
        for (const char* a : answers) prompts.answers.push_back(a);
        Editor().cmdCommands_Click(index);
    }
    void Delete() { Editor().listCommands_KeyDown(46, 0); }
};

}  // namespace testing_support
