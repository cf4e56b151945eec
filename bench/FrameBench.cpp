// The drawing and player update of one busy frame: scrolling scenery, a
// jumping tank with its bullet, a meteor shower and both explosions in flight.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "game/FrmSprite.h"
#include "game/SpriteStore.h"
#include "platform/AppFolder.h"

namespace {

const game::SpriteStore& Pictures() {
    static const game::SpriteStore store = game::SpriteStore::LoadEmbedded();
    return store;
}

void StartShower(game::FrmSprite& g) {
    g.SpecialActive = true;
    g.SpecialType = 1;
    for (int k = 1; k <= 5; ++k) {
        Sprite& m = g.Meteors[k];
        m.X = 25 + 135 * (k - 1);
        m.Y = 0;
        m.Width = 32;
        m.Height = 34;
        m.FrameX = m.FrameY = 0;
    }
}

// Keeps the frame equally busy from one iteration to the next: whatever has
// ended is started again, and the explosions run through their pictures.
void KeepBusy(game::FrmSprite& g) {
    if (!g.SpecialActive) StartShower(g);
    if (!g.Jumping) {
        g.Jumping = g.Rising = true;
        g.TankFrameY = 98;
        g.TankFrameX = 0;
    }
    if (!g.BulletActive) {
        g.BulletActive = true;
        g.BulletX = g.TankX + g.TankWidth;
        g.BulletY = g.TankY + 37;
    }
    g.ExplosionA.Active = g.ExplosionB.Active = true;
    g.ExplosionA.Tick() = g.ExplosionA.Tick() >= 30 ? 2 : g.ExplosionA.Tick() + 2;
    g.ExplosionB.Tick() = g.ExplosionB.Tick() >= 60 || g.ExplosionB.Tick() < 34 ? 34 : g.ExplosionB.Tick() + 2;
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
            KeepBusy(g);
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
