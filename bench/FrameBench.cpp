// The drawing and player update of one busy frame: scrolling scenery, a
// jumping tank with its bullet, a meteor shower and both explosions in flight.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "BusyScene.h"
#include "game/FrmSprite.h"
#include "game/SpriteStore.h"
#include "platform/AppFolder.h"

namespace {

const game::SpriteStore& Pictures() {
    static const game::SpriteStore store = game::SpriteStore::LoadEmbedded();
    return store;
}

void BM_BusyFrame(benchmark::State& state) {
    // An empty application folder: no level file is read.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zentrob-framebench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        platform::ScopedAppPath appPath(folder);
        game::NullGameHost host;
        game::FrmSprite g(Pictures(), host);
        g.Form_Load();
        g.ExplosionA.X = 300;
        g.ExplosionA.Y = 150;
        g.ExplosionB.X = 500;
        g.ExplosionB.Y = 100;
        g.CloakRow = 98;  // the cloak runs out and recharges, as in play

        for (auto _ : state) {
            bench_scene::KeepPlayerBusy(g);
            g.ExplosionA.Tick() += 2;
            g.ExplosionB.Tick() += 2;
            g.DrawBG();
            g.CheckDir();
            g.DrawExplode();
            g.DrawTank();
            benchmark::DoNotOptimize(g.screen.Row(0));
        }
        state.counters["missing_pictures"] = Pictures().MissingPictures();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
