// One briefing-editor press and one Save on a full level file (every enemy
// entry, boss commands and a long briefing): each is one replacement of the
// file, flushed to the disk, while the author waits.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/ProgramForms.h"
#include "briefing/BriefingPictures.h"
#include "briefing/FrmBEditor.h"
#include "editor/EditorPictures.h"
#include "editor/FrmOptions.h"
#include "game/FrmSprite.h"
#include "game/GameHost.h"
#include "game/SpriteCatalog.h"
#include "game/SpriteStore.h"
#include "platform/AppFolder.h"
#include "platform/Prompts.h"

namespace {

class NoScreen final : public app::FormPresenter {
public:
    void OnShow(FormId) override {}
    void OnHide(FormId) override {}
    void OnUnload(FormId) override {}
    void OnEndProgram() override {}
    void Sleep(std::uint32_t) override {}
    void Refresh(FormId) override {}
};

class FixedAnswers final : public platform::Prompts {
public:
    std::string InputBox(const std::string&) override { return "The convoy leaves at dawn.\\nStay close."; }
    void MsgBox(const std::string&) override {}
    bool AskYesNo(const std::string&) override { return true; }
};

// A level file of the size an author reaches: 56 enemy entries, 40 boss
// commands and 300 briefing commands.
std::string FullLevel() {
    std::string level = "[GEN]\r\nLENGTH=2500\r\nTYPE=1\r\nMIDI=theme\r\nNEXT=LEVEL102\r\nBOSS=0\r\n";
    for (int i = 0; i <= 55; ++i)
        level += "[E" + std::to_string(i) + "]\r\nX=" + std::to_string(40 + 37 * i) + "\r\nY=200\r\nT=" +
                 std::to_string(i % 6) + "\r\n";
    for (int i = 1; i <= 40; ++i) level += "[BOSS" + std::to_string(i) + "]\r\nT=1\r\nX=5\r\nY=3\r\n";
    for (int i = 1; i <= 300; ++i)
        level += "[B" + std::to_string(i) + "]\r\nT=0\r\nMSG=Line " + std::to_string(i) + " of the briefing\r\n";
    return level;
}

struct Editor {
    std::filesystem::path folder;
    game::SpriteStore store = game::SpriteStore::Blank();
    game::NullGameHost host;
    game::FrmSprite sprite{store, host};
    NoScreen screen;
    FixedAnswers answers;
    std::unique_ptr<app::ProgramForms> forms;

    Editor() {
        folder = std::filesystem::temp_directory_path() / ("zentrob-bench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        platform::SetAppPath(folder);
        std::ofstream(folder / "BENCH.ini", std::ios::binary) << FullLevel();
        platform::InstallPrompts(&answers);
        forms = std::make_unique<app::ProgramForms>(sprite, screen, [] {
            std::vector<game::PictureSpec> catalog;
            for (const auto& list : {editor::EditorPictures(), briefing::BriefingPictures()})
                catalog.insert(catalog.end(), list.begin(), list.end());
            return game::SpriteStore::Blank(catalog);
        });
        forms->frmoptions().txtfilename.Text = "BENCH";
    }
    ~Editor() {
        forms.reset();
        platform::InstallPrompts(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

void BM_BEditorShowTextPress(benchmark::State& state) {
    Editor e;
    briefing::FrmBEditor& editor = e.forms->frmbeditor();
    for (auto _ : state) {
        // Always the same section: the file keeps its size from press to press.
        editor.listCommands_KeyDown(46, 0);
        editor.cmdCommands_Click(0);
    }
}
BENCHMARK(BM_BEditorShowTextPress)->Unit(benchmark::kMillisecond);

void BM_BEditorSave(benchmark::State& state) {
    Editor e;
    briefing::FrmBEditor& editor = e.forms->frmbeditor();
    for (auto _ : state) editor.cmdSave_Click();
}
BENCHMARK(BM_BEditorSave)->Unit(benchmark::kMillisecond);

}  // namespace
