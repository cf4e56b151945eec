// The level editor's file work. The file is the editor's only store, so each
// scroll step reads the level afresh; the editor's start and Clear Map write
// all 168 values of the enemy entries.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "common/LevelFile.h"
#include "editor/EditorModule.h"
#include "editor/EditorPictures.h"
#include "editor/FrmEditor.h"
#include "editor/FrmOptions.h"
#include "editor/LevelEntries.h"

namespace {

// A level file of about 30 KB as the editors leave it when the briefing and
// the boss were written first: the enemy entries come last, so every lookup
// passes the long sections before them.
std::string LevelText() {
    std::string text;
    for (int b = 1; b <= 60; ++b)
        text += "[BOSS" + std::to_string(b) + "]\r\nCOMMAND=" + std::to_string(b % 7) + "\r\nVALUE=" +
                std::to_string(b * 13) + "\r\n";
    text += "[BRIEFING]\r\nTOTAL=40\r\nTITLE=Operation Sandstorm\r\n";
    for (int c = 1; c <= 3; ++c) text += "[CHAR" + std::to_string(c) + "]\r\nNAME=Pilot " + std::to_string(c) + "\r\n";
    const std::string words =
        "The convoy crosses the valley at dawn. Hold the ridge until the last truck is through, "
        "then fall back to the river.\\nWatch the sky: their gunships fly low over the trees. ";
    for (int b = 1; b <= 130; ++b)
        text += "[B" + std::to_string(b) + "]\r\nTEXT=" + words.substr(0, 150 + b % 60) + "\r\nSOUND=electronicdoor\r\n";
    text += "[GEN]\r\nBOSS=0\r\nMAX=2500\r\nTHEME=Desert\r\nMIDI=\r\nNEXT=LEVEL102\r\n";
    for (int e = 0; e < 56; ++e) {
        text += "[E" + std::to_string(e) + "]\r\n";
        text += "X=" + std::to_string(e * 13 % 250) + "." + std::to_string(e % 10) + "\r\n";
        text += "Y=" + std::to_string(120 + e % 7 * 31) + "\r\nT=" + std::to_string(e % 10) + "\r\n";
    }
    return text;
}

// The program's windows without widgets, in a folder of their own.
struct Editor : bench_support::WindowsInFolder {
    Editor()
        : WindowsInFolder("editor-bench", "BENCH",
                          [] { return game::SpriteStore::Blank(editor::EditorPictures()); }) {}
    void WriteLevel() const { bench_support::WriteFile(folder / "BENCH.ini", LevelText()); }
};

void BM_ScrollReload(benchmark::State& state) {
    Editor e;
    e.forms->Show(FormId::frmeditor);
    e.WriteLevel();
    editor::FrmEditor& ed = e.forms->frmeditor();
    ed.map_pos.Max = 2500;
    int shown = 0;
    for (auto _ : state) {
        ed.map_pos.Value = ed.map_pos.Value == 0 ? 1000 : 0;
        ed.map_pos_Change();
        shown += editor::ShownEnemyCount;
    }
    if (e.prompts.messages != 0 || shown == 0) state.SkipWithError("the reload did not read the level");
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(e.folder / "BENCH.ini"));
}
BENCHMARK(BM_ScrollReload)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The editor's first load: the options window, the prompt and the 168 "N"
// writes into the existing level file.
void BM_EditorStart(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto e = std::make_unique<Editor>();
        e->WriteLevel();
        state.ResumeTiming();
        e->forms->Show(FormId::frmeditor);
        state.PauseTiming();
        if (ReadINI("E55", "T", platform::AppPath() + "\\BENCH.ini") != "N") state.SkipWithError("not emptied");
        e.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditorStart)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ClearMap(benchmark::State& state) {
    Editor e;
    e.forms->Show(FormId::frmeditor);
    for (auto _ : state) {
        state.PauseTiming();
        e.WriteLevel();
        state.ResumeTiming();
        e.forms->frmoptions().cmdclearmap_Click();
    }
    if (ReadINI("E55", "X", platform::AppPath() + "\\BENCH.ini") != "N") state.SkipWithError("not emptied");
}
BENCHMARK(BM_ClearMap)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// For comparison: the same 168 values written one by one, each write
// replacing the file.
void BM_ClearMapOneWriteAtATime(benchmark::State& state) {
    Editor e;
    const std::string path = platform::AppPath() + "\\BENCH.ini";
    for (auto _ : state) {
        state.PauseTiming();
        e.WriteLevel();
        state.ResumeTiming();
        for (int n = 0; n < 56; ++n)
            for (const char* key : {"X", "Y", "T"}) WriteINI(editor::EntrySection(n), key, "N", path);
    }
}
BENCHMARK(BM_ClearMapOneWriteAtATime)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
