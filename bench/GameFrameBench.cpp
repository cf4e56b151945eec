// One whole game frame as the loop runs it: scenery, the player with a meteor
// shower and the bullet, 55 enemies on screen, both explosions and the tank.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "BusyScene.h"
#include "game/FrmSprite.h"
#include "game/SpriteStore.h"
#include "platform/AppFolder.h"

namespace {

// An application folder as the game's own: its sounds, no level file. (A
// missing sound would have each frame search the folder for it.)
class GameFolder {
public:
    GameFolder()
        : path_(std::filesystem::temp_directory_path() / ("zentrob-gameframe-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
        for (const auto& wave : std::filesystem::directory_iterator(ZENTROB_SOUNDS_DIR))
            std::filesystem::copy_file(wave.path(), path_ / wave.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    ~GameFolder() { std::filesystem::remove_all(path_); }
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

void BM_WholeGameFrame(benchmark::State& state) {
    static const game::SpriteStore store = game::SpriteStore::LoadEmbedded();
    store.DecodeAll();  // not part of a frame
    const GameFolder folder;
    const platform::ScopedAppPath appPath(folder.Path());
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
