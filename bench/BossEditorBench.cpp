// The cost of one boss-editor command press: the prompts are answered at
// once, so what remains is the command's section written into a level file
// that already holds the enemies and a boss script of the given length.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "editor/FrmBossEditor.h"
#include "editor/FrmOptions.h"

namespace {

// A level file with the 56 enemy entries and commands boss sections of the
// longest kind ("Set Target Area").
std::string LevelText(int commands) {
    std::string text = "[GEN]\r\nBOSS=1\r\nMAX=1000\r\nTHEME=Mountain\r\nMIDI=\r\nNEXT=\r\n";
    text += "BOSSTOTAL=" + std::to_string(commands) + "\r\n";
    for (int e = 0; e <= 55; ++e)
        text += "[E" + std::to_string(e) + "]\r\nX=" + std::to_string(64 + e * 5) + "\r\nY=200\r\nT=3\r\n";
    for (int n = 1; n <= commands; ++n)
        text += "[BOSS" + std::to_string(n) + "]\r\nT=10\r\nX1=12\r\nX2=180\r\nY1=40\r\nY2=200\r\n";
    return text;
}

void BM_BossCommandPress(benchmark::State& state) {
    const int commands = static_cast<int>(state.range(0));
    bench_support::WindowsInFolder windows("bench", "5", [] { return game::SpriteStore(); });
    bench_support::WriteFile(windows.folder / "boss.ini", LevelText(commands));
    windows.forms->frmoptions().txtfilename.Text = "boss";
    editor::FrmBossEditor& boss = windows.forms->frmBossEditor();
    boss.BossList.Items.assign(static_cast<std::size_t>(commands), "Set Target Area");

    for (auto _ : state) {
        boss.cmdCommands_Click(10);  // "Set Damage Area": T and four values
        state.PauseTiming();
        boss.BossList.Items.pop_back();  // the next press writes the same section again
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BossCommandPress)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
