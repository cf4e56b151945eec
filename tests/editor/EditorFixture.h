#pragma once
// The editor window as the author finds it after F12, started with a level
// name (or not yet started, for the tests of the start itself).
#include <string>
#include <vector>

#include "FormsFixture.h"
#include "common/LevelFile.h"
#include "editor/EditorModule.h"
#include "editor/FrmEditor.h"
#include "editor/FrmOptions.h"
#include "editor/LevelEntries.h"

namespace testing_support {

struct EditorFixture : FormsFixture {
    // levelName nullptr: the window is not started yet.
    explicit EditorFixture(const char* levelName = "LVL") {
        // The module values live as long as the program; each test starts anew.
        editor::SelectedEnemyType = 0;
        editor::ShownEnemyCount = 0;
        if (levelName) Start(levelName);
    }

    void Start(const std::string& levelName) {
        prompts.answers.push_back(levelName);
        forms->Show(FormId::frmeditor);
        prompts.asked.clear();
        prompts.messages.clear();
    }

    editor::FrmOptions& options() { return forms->frmoptions(); }
    editor::FrmEditor& ed() { return forms->frmeditor(); }

    std::string Path(const std::string& name) const { return folder.ProgramPath(name + ".ini"); }
    std::string Read(const std::string& name, const std::string& section, const std::string& key) const {
        return ReadINI(section, key, Path(name));
    }
    // "X,Y,T" of an entry of a level file.
    std::string Entry(const std::string& name, int n) const {
        const std::string s = "E" + std::to_string(n);
        return Read(name, s, "X") + "," + Read(name, s, "Y") + "," + Read(name, s, "T");
    }
    void SetEntry(const std::string& name, int n, const std::string& x, const std::string& y, const std::string& t) {
        const std::string s = "E" + std::to_string(n);
        WriteINI(s, "X", x, Path(name));
        WriteINI(s, "Y", y, Path(name));
        WriteINI(s, "T", t, Path(name));
    }

    void Click(float x, float y, std::int16_t button = 1) { ed().Form_MouseDown(button, 0, x, y); }
    void ScrollTo(int value) {
        ed().map_pos.Value = value;
        ed().map_pos_Change();
    }

    // The shown enemy images, in image order, as "left,top".
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (const auto& image : ed().enemy)
            if (image.Visible) out.push_back(std::to_string(image.Left) + "," + std::to_string(image.Top));
        return out;
    }
    // The entries the shown images were filled from, in image order.
    std::vector<int> ShownEntries() {
        std::vector<int> out;
        for (int k = 0; k < editor::FrmEditor::kEnemyImages; ++k)
            if (auto e = ed().EntryOfImage(k)) out.push_back(*e);
        return out;
    }
};

}  // namespace testing_support
