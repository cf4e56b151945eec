// The cost of one level-file access. The boss loop reads a value every frame
// and the briefing player reads each command as it plays it, always from the
// file on disk, so one read of a key near the end of a full level file is the
// figure that matters.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "common/LevelFile.h"

namespace {

constexpr int kEnemies = 56;
constexpr int kBriefingSections = 24;
constexpr int kTextsPerBriefing = 6;

// A level file shaped like the editors write them: the enemies E0..E55 with
// position and type, then the briefing sections with their longer texts.
std::string LevelFileText() {
    std::string text = "[Level]\r\nName=Benchmark\r\nEnemies=56\r\n";
    for (int e = 0; e < kEnemies; ++e) {
        text += "[E" + std::to_string(e) + "]\r\n";
        text += "X=" + std::to_string(640 + e * 97) + "\r\n";
        text += "Y=" + std::to_string(120 + e % 7 * 31) + "\r\n";
        text += "T=" + std::to_string(e % 9) + "\r\n";
    }
    const std::string words =
        "The convoy crosses the valley at dawn. Hold the ridge until the last truck is through, "
        "then fall back to the river.\\nWatch the sky: their gunships fly low over the trees. ";
    for (int b = 1; b <= kBriefingSections; ++b) {
        text += "[B" + std::to_string(b) + "]\r\n";
        for (int t = 1; t <= kTextsPerBriefing; ++t) {
            text += "T" + std::to_string(t) + "=" + words.substr(0, 150 + (b * 7 + t * 13) % 60) + "\r\n";
            text += "SND" + std::to_string(t) + "=electronicdoor\r\n";
        }
    }
    return text;
}

class LevelFileOnDisk {
public:
    LevelFileOnDisk() {
        std::random_device rd;
        folder_ = std::filesystem::temp_directory_path() / ("zentrob-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(folder_);
        text_ = LevelFileText();
        std::ofstream(folder_ / "level1.ini", std::ios::binary) << text_;
    }
    ~LevelFileOnDisk() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    std::string ProgramPath() const { return folder_.string() + "\\level1.ini"; }
    std::size_t Size() const { return text_.size(); }

private:
    std::filesystem::path folder_;
    std::string text_;
};

const LevelFileOnDisk& File() {
    static const LevelFileOnDisk file;
    return file;
}

void BM_ReadIniKeyNearTheEnd(benchmark::State& state) {
    const std::string path = File().ProgramPath();
    const std::string section = "B" + std::to_string(kBriefingSections);
    const std::string key = "T" + std::to_string(kTextsPerBriefing);
    if (ReadINI(section, key, path).empty()) {
        state.SkipWithError("the key was not found");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(ReadINI(section, key, path));
    state.counters["file_bytes"] = static_cast<double>(File().Size());
}
BENCHMARK(BM_ReadIniKeyNearTheEnd)->Unit(benchmark::kMicrosecond);

// What the editors pay per saved value: the whole file is rewritten beside
// the old one, flushed to the disk and renamed over it.
void BM_WriteIniEnemyKey(benchmark::State& state) {
    const std::string path = File().ProgramPath();
    int x = 0;
    for (auto _ : state) benchmark::DoNotOptimize(WriteINI("E30", "X", std::to_string(x++ % 1000), path));
}
BENCHMARK(BM_WriteIniEnemyKey)->Unit(benchmark::kMicrosecond);

}  // namespace
