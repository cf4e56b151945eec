// One briefing-editor press and one Save on a full level file (every enemy
// entry, boss commands and a long briefing): each is one replacement of the
// file, flushed to the disk, while the author waits.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "briefing/FrmBEditor.h"
#include "editor/FrmOptions.h"

namespace {

// A level file of the size an author reaches: 56 enemy entries, 40 boss
// commands and 300 briefing commands.
std::string FullLevel() {
    std::string level = "[GEN]\r\nLENGTH=2500\r\nTYPE=1\r\nMIDI=theme\r\nNEXT=LEVEL102\r\nBOSS=0\r\n";
    for (int i = 0; i <= 55; ++i)
        level += "[E" + std::to_string(i) + "]\r\nX=" + std::to_string(40 + 37 * i) + "\r\nY=200\r\nT=" +
                 std::to_string(i % 6) + "\r\n";
    for (int i = 1; i <= 40; ++i) level += "[BOSS" + std::to_string(i) + "]\r\nT=1\r\nX=5\r\nY=3\r\n";
    for (int i = 1; i <= 300; ++i)
        level += "[B" + std::to_string(i) + "]\r\nT=0\r\nMSG=Line " + std::to_string(i) + " of the briefing\r\n";
    return level;
}

struct Editor : bench_support::WindowsInFolder {
    Editor()
        : WindowsInFolder("bench", "The convoy leaves at dawn.\\nStay close.",
                          [] { return game::SpriteStore::Blank(app::WindowPictureCatalog()); }) {
        bench_support::WriteFile(folder / "BENCH.ini", FullLevel());
        forms->frmoptions().txtfilename.Text = "BENCH";
    }
};

void BM_BEditorShowTextPress(benchmark::State& state) {
    Editor e;
    briefing::FrmBEditor& editor = e.forms->frmbeditor();
    for (auto _ : state) {
        // Always the same section: the file keeps its size from press to press.
        editor.listCommands_KeyDown(46, 0);
        editor.cmdCommands_Click(0);
    }
}
BENCHMARK(BM_BEditorShowTextPress)->Unit(benchmark::kMillisecond);

void BM_BEditorSave(benchmark::State& state) {
    Editor e;
    briefing::FrmBEditor& editor = e.forms->frmbeditor();
    for (auto _ : state) editor.cmdSave_Click();
}
BENCHMARK(BM_BEditorSave)->Unit(benchmark::kMillisecond);

}  // namespace
