// One frame of the character selection's build-up and one of a page turn,
// with every panel on screen and the designed pictures; and one script tick
// while somebody talks. The frame budget is 50 ms, a tick's 25 ms.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/ProgramForms.h"
#include "briefing/BriefingPictures.h"
#include "briefing/FrmBriefing.h"
#include "editor/EditorPictures.h"
#include "game/FrmSprite.h"
#include "game/GameHost.h"
#include "game/SpriteCatalog.h"
#include "game/SpriteStore.h"
#include "platform/AppFolder.h"
#include "platform/Ticks.h"

namespace {

void NeedGuiApplication() {
    static std::unique_ptr<QGuiApplication> app;
    if (app || QGuiApplication::instance()) return;
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "zentrob_bench";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QGuiApplication>(argc, argv);
}

// Shows nothing; waiting moves a fake clock.
class NoScreen final : public app::FormPresenter {
public:
    explicit NoScreen(platform::FakeTickSource& ticks) : ticks_(ticks) {}
    void OnShow(FormId) override {}
    void OnHide(FormId) override {}
    void OnUnload(FormId) override {}
    void OnEndProgram() override {}
    void Sleep(std::uint32_t ms) override { ticks_.Advance(ms); }
    void Refresh(FormId) override {}

private:
    platform::FakeTickSource& ticks_;
};

game::SpriteStore DesignedPictures() {
    std::vector<game::PictureSpec> catalog;
    for (const auto& list : {editor::EditorPictures(), briefing::BriefingPictures()})
        catalog.insert(catalog.end(), list.begin(), list.end());
    return game::SpriteStore::LoadEmbedded(catalog);
}

// The briefing window after its intro, playing a script in a folder of its own.
struct PlayingBriefing {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zentrob-playerbench-" + std::to_string(::getpid()));
    std::unique_ptr<platform::ScopedAppPath> appPath;
    game::SpriteStore frmimages = game::SpriteStore::LoadEmbedded();
    game::NullGameHost host;
    std::unique_ptr<game::FrmSprite> game;
    platform::FakeTickSource ticks{1000};
    platform::ScopedTickSource tickScope{ticks};
    NoScreen presenter{ticks};
    std::unique_ptr<app::ProgramForms> forms;

    explicit PlayingBriefing(const std::string& script) {
        NeedGuiApplication();
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "OOO.ini", std::ios::binary) << script;
        appPath = std::make_unique<platform::ScopedAppPath>(folder);
        game = std::make_unique<game::FrmSprite>(frmimages, host);
        forms = std::make_unique<app::ProgramForms>(*game, presenter, DesignedPictures);
        forms->frmBriefing().Form_MouseMove(0, 0, 1, 1);  // the intro
    }
    ~PlayingBriefing() {
        forms.reset();
        appPath.reset();
        std::filesystem::remove_all(folder);
    }
    briefing::FrmBriefing& W() { return forms->frmBriefing(); }
};

// The selection screen in full: title bar, Prev/Next panel, statistics panel
// and the character picture, all within the drawing area.
void OnTheSelectionScreen(briefing::FrmBriefing& b) {
    b.ChoosingChar = true;
    b.FramesLeaving = false;
    b.SidePanelsEntering = false;
    b.Panel[1].Y = 18;
    b.Panel[2].X = 0;
    b.Panel[2].Y = 305;
    b.Panel[3].X = -60;
}

void BM_DrawCharFrame(benchmark::State& state) {
    PlayingBriefing scene("");
    auto& b = scene.W();
    OnTheSelectionScreen(b);
    for (auto _ : state) {
        b.Panel[4].X = 400;  // still coming in, so every frame moves
        b.CharAnimating = true;
        b.Cls();
        b.DrawChar();
        benchmark::DoNotOptimize(b.screen.Row(0));
    }
}
BENCHMARK(BM_DrawCharFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ChangeCharFrame(benchmark::State& state) {
    PlayingBriefing scene("");
    auto& b = scene.W();
    OnTheSelectionScreen(b);
    b.ChangingChar = true;
    b.OldCharLeaving = false;
    b.CurrentChar = 3;
    b.PreviousChar = 2;
    for (auto _ : state) {
        b.Panel[4].X = 400;
        b.Cls();
        b.ChangeChar();
        benchmark::DoNotOptimize(b.screen.Row(0));
    }
}
BENCHMARK(BM_ChangeCharFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A tick of the script timer while a portrait talks and a pause runs: the
// talk screen on every fourth tick, nothing drawn in the others.
void BM_ScriptTickWhileTalking(benchmark::State& state) {
    PlayingBriefing scene("[B1]\r\nT=1\r\nPORT=2\r\nPIC=3\r\n[B2]\r\nT=3\r\nPORT=2\r\n[B3]\r\nT=0\r\n"
                          "MSG=Listen up, recruit.\\nThe valley is theirs.\r\n[B4]\r\nT=7\r\nDUR=819\r\n");
    auto& b = scene.W();
    for (int i = 0; i < 4; ++i) b.timeobj_Timer();
    for (auto _ : state) {
        b.timeobj_Timer();
        if (b.PauseTicks < 100) b.PauseTicks = 30000;
        benchmark::DoNotOptimize(b.screen.Row(0));
    }
}
BENCHMARK(BM_ScriptTickWhileTalking)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
