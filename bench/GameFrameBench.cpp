// One whole game frame as the loop runs it: scenery, the player with a meteor
// shower and the bullet, 55 enemies on screen, both explosions and the tank.
#include <benchmark/benchmark.h>

#include "BusyScene.h"
#include "game/FrmSprite.h"
#include "game/SpriteStore.h"

namespace {

void BM_WholeGameFrame(benchmark::State& state) {
    static const game::SpriteStore store = game::SpriteStore::LoadEmbedded();
    game::NullGameHost host;
    game::FrmSprite g(store, host);
    g.Form_Load();
    for (int i = 1; i <= game::FrmSprite::kEnemySlots; ++i) bench_scene::ArmEnemy(g, i);
    g.ExplosionA.X = 300;
    g.ExplosionA.Y = 150;
    g.ExplosionB.X = 500;
    g.ExplosionB.Y = 100;
    for (auto _ : state) {
        bench_scene::KeepPlayerBusy(g);
        bench_scene::RefillEnemies(g);
        g.GameFrame();  // the tank's crashes are refilled before the next one
        benchmark::DoNotOptimize(g.screen.Row(0));
    }
    state.counters["missing_pictures"] = store.MissingPictures();
}
BENCHMARK(BM_WholeGameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
