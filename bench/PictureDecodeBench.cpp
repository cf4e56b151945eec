// Decoding the game's embedded pictures, as start-up does, on one thread and
// shared among several.
#include <benchmark/benchmark.h>

#include "game/SpriteStore.h"

namespace {

void BM_DecodeGamePictures(benchmark::State& state) {
    for (auto _ : state) {
        const game::SpriteStore store = game::SpriteStore::LoadEmbedded();
        store.DecodeAll(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(store.imgback());
    }
}
BENCHMARK(BM_DecodeGamePictures)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
