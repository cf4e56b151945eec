// One enemy update with the whole table on screen: every slot moves, is
// drawn and is tested against the special weapon, the bullet and the tank.
#include <benchmark/benchmark.h>

#include <array>

#include "game/FrmSprite.h"
#include "game/GameHost.h"
#include "game/SpriteStore.h"

namespace {

constexpr std::array<std::int32_t, 7> kTypes{0, 1, 3, 4, 5, 2, 9};

void Arm(game::FrmSprite& g, int slot) {
    const std::int32_t type = kTypes[slot % kTypes.size()];
    Sprite& e = g.Enemies[slot];
    e = Sprite{};
    e.EnemyType = type;
    e.X = 10 + 13 * slot;
    e.Y = type == 4 ? 0 : type == 3 ? 50 : type == 2 ? 100 : 275;
    const platform::Surface* sheet = g.frmimages.imgenemy(type);
    e.Height = sheet->Height();
    e.Width = type == 3 ? 226 : type == 4 ? 199 : sheet->Width();
    e.Airborne = (type == 0 || type == 4) ? kTrue : kFalse;
}

void BM_MEnemyFullTable(benchmark::State& state) {
    static const game::SpriteStore store = game::SpriteStore::LoadEmbedded();
    game::NullGameHost host;
    game::FrmSprite g(store, host);
    g.Form_Load();
    for (int i = 1; i <= game::FrmSprite::kEnemySlots; ++i) Arm(g, i);
    g.TankX = -5000;  // no crashes: the table stays full
    g.SpecialActive = true;
    g.SpecialType = 1;
    for (int k = 1; k <= 5; ++k) g.Meteors[k] = Sprite{0, 0, 0, 100 * k, -200, 34, 32, 0};
    for (auto _ : state) {
        g.MEnemy();
        for (int i = 1; i <= game::FrmSprite::kEnemySlots; ++i)
            if (g.Enemies[i].X == game::FrmSprite::kRemoved) Arm(g, i);
        benchmark::DoNotOptimize(g.screen.Row(0));
    }
    state.counters["missing_pictures"] = store.MissingPictures();
}
BENCHMARK(BM_MEnemyFullTable);

}  // namespace
