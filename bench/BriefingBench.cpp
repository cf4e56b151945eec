// One frame of the briefing screen and one of the talk screen, at rest after
// the intro, with four portraits, six objectives lines and three message
// lines: the frame budget is 50 ms.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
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

// Text needs the font database of a GUI application; it lives until the
// process ends.
void EnsureGuiApplication() {
    if (QGuiApplication::instance()) return;
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "zentrob_bench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

// Shows nothing; waiting moves a fake clock, so the intro takes no time.
class QuietPresenter final : public app::FormPresenter {
public:
    explicit QuietPresenter(platform::FakeTickSource& ticks) : ticks_(ticks) {}
    void OnShow(FormId) override {}
    void OnHide(FormId) override {}
    void OnUnload(FormId) override {}
    void OnEndProgram() override {}
    void Sleep(std::uint32_t ms) override { ticks_.Advance(ms); }
    void Refresh(FormId) override {}

private:
    platform::FakeTickSource& ticks_;
};

game::SpriteStore WindowPictures() {
    std::vector<game::PictureSpec> catalog;
    for (const auto& list : {editor::EditorPictures(), briefing::BriefingPictures()})
        catalog.insert(catalog.end(), list.begin(), list.end());
    return game::SpriteStore::LoadEmbedded(catalog);
}

// The briefing window with the intro done and a busy screen.
struct BusyBriefing {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zentrob-briefingbench-" + std::to_string(::getpid()));
    std::unique_ptr<platform::ScopedAppPath> appPath;
    game::SpriteStore frmimages = game::SpriteStore::LoadEmbedded();
    game::NullGameHost host;
    std::unique_ptr<game::FrmSprite> game;
    platform::FakeTickSource ticks{1000};
    platform::ScopedTickSource tickScope{ticks};
    QuietPresenter presenter{ticks};
    std::unique_ptr<app::ProgramForms> forms;

    BusyBriefing() {
        EnsureGuiApplication();
        std::filesystem::create_directories(folder);
        appPath = std::make_unique<platform::ScopedAppPath>(folder);
        game = std::make_unique<game::FrmSprite>(frmimages, host);
        forms = std::make_unique<app::ProgramForms>(*game, presenter, WindowPictures);
        auto& b = forms->frmBriefing();
        b.Form_MouseMove(0, 0, 1, 1);  // the intro
        b.LevelName = "Operation Dawn";
        b.Objectives = "Destroy the radar\\nClear the valley\\nProtect the convoy\\nFind the depot\\nRescue "
                       "the pilots\\nReturn to base";
        b.TalkText = "Commander, the enemy is massing\\nat the northern pass.\\nMove out at dawn.";
        b.PortraitShown = {false, true, true, true, true};
        b.PortraitPicture = {0, 1, 2, 3, 0};
        b.Talking = {true, true, false, true, false};
    }
    ~BusyBriefing() {
        forms.reset();
        appPath.reset();
        std::filesystem::remove_all(folder);
    }
};

void BM_DrawBriefingFrame(benchmark::State& state) {
    BusyBriefing scene;
    auto& b = scene.forms->frmBriefing();
    for (auto _ : state) {
        b.DrawBriefing();
        benchmark::DoNotOptimize(b.screen.Row(0));
    }
}
BENCHMARK(BM_DrawBriefingFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DrawTalkFrame(benchmark::State& state) {
    BusyBriefing scene;
    auto& b = scene.forms->frmBriefing();
    for (auto _ : state) {
        b.Cls();
        b.DrawTalk();
        benchmark::DoNotOptimize(b.screen.Row(0));
    }
}
BENCHMARK(BM_DrawTalkFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
