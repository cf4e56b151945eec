// One enemy update with the whole table on screen: every slot moves, is
// drawn and is tested against the special weapon, the bullet and the tank.
#include <benchmark/benchmark.h>

#include "BusyScene.h"
#include "game/FrmSprite.h"
#include "game/GameHost.h"
#include "game/SpriteStore.h"

namespace {

void BM_MEnemyFullTable(benchmark::State& state) {
    static const game::SpriteStore store = game::SpriteStore::LoadEmbedded();
    game::NullGameHost host;
    game::FrmSprite g(store, host);
    g.Form_Load();
    for (int i = 1; i <= game::FrmSprite::kEnemySlots; ++i) bench_scene::ArmEnemy(g, i);
    g.TankX = -5000;  // no crashes: the table stays full
    g.SpecialActive = true;
    g.SpecialType = 1;
    for (int k = 1; k <= 5; ++k) g.Meteors[k] = Sprite{0, 0, 0, 100 * k, -200, 34, 32, 0};
    for (auto _ : state) {
        g.MEnemy();
        bench_scene::RefillEnemies(g);
        benchmark::DoNotOptimize(g.screen.Row(0));
    }
    state.counters["missing_pictures"] = store.MissingPictures();
}
BENCHMARK(BM_MEnemyFullTable);

}  // namespace
