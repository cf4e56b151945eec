#pragma once
// The whole program's windows without widgets, with the boss editor at hand
// and the options window's "File Name:" box naming the level file.
#include <functional>
#include <string>

#include "FormsFixture.h"
#include "editor/FrmBossEditor.h"
#include "editor/FrmOptions.h"

namespace testing_support {

struct BossEditorFixture : FormsFixture {
    // paint may mark the designed pictures before any window takes them.
    explicit BossEditorFixture(const std::string& fileName = "boss",
                               const std::function<void(game::SpriteStore&)>& paint = {}) {
        if (paint) paint(windowPictures);
        FileName(fileName);
    }

    editor::FrmBossEditor& Boss() { return forms->frmBossEditor(); }
    void FileName(const std::string& name) { forms->frmoptions().txtfilename.Text = name; }

    // Presses command button index with these answers for its prompts; a
    // prompt beyond them is cancelled, an answer beyond them is dropped.
    void Press(int index, std::initializer_list<const char*> answers = {}) {
        prompts.answers.assign(answers.begin(), answers.end());
        Boss().cmdCommands_Click(static_cast<std::int16_t>(index));
        prompts.answers.clear();
    }

    std::string Level(const std::string& name = "boss") const { return folder.Read(name + ".ini"); }
};

}  // namespace testing_support
