#pragma once
// The level editor as the author finds it after F12: the editor window
// started with a level name, the options window shown beside it.
#include <string>

#include "FormsFixture.h"
#include "common/LevelFile.h"
#include "editor/EditorModule.h"
#include "editor/FrmBossEditor.h"
#include "editor/FrmEditor.h"
#include "editor/FrmOptions.h"

namespace testing_support {

struct OptionsFixture : FormsFixture {
    explicit OptionsFixture(const std::string& levelName = "LVL") {
        // The module values live as long as the program; each test starts anew.
        editor::SelectedEnemyType = 0;
        editor::ShownEnemyCount = 0;
        prompts.answers.push_back(levelName);
        forms->Show(FormId::frmeditor);
        prompts.asked.clear();
        prompts.messages.clear();
        presenter.calls.clear();
    }

    editor::FrmOptions& options() { return forms->frmoptions(); }
    editor::FrmEditor& ed() { return forms->frmeditor(); }

    std::string Path(const std::string& name) const { return folder.ProgramPath(name + ".ini"); }
    std::string Read(const std::string& name, const std::string& section, const std::string& key) const {
        return ReadINI(section, key, Path(name));
    }

    // The shown enemy images, in image order, as "left,top".
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (const auto& image : ed().enemy)
            if (image.Visible) out.push_back(std::to_string(image.Left) + "," + std::to_string(image.Top));
        return out;
    }
};

}  // namespace testing_support
