// One frame of the character selection's build-up and one of a page turn,
// with every panel on screen and the designed pictures; and one script tick
// while somebody talks. The frame budget is 50 ms, a tick's 25 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"

namespace {

// The briefing window after its intro, playing a script in a folder of its own.
struct PlayingBriefing : bench_support::BriefingAfterIntro {
    explicit PlayingBriefing(const std::string& script) : BriefingAfterIntro("playerbench", script) {}
};

// The selection screen in full: title bar, Prev/Next panel, statistics panel
// and the character picture, all within the drawing area.
void OnTheSelectionScreen(briefing::FrmBriefing& b) {
    b.ChoosingChar = true;
    b.FramesLeaving = false;
    b.SidePanelsEntering = false;
    b.Panel[1].Y = 18;
    b.Panel[2].X = 0;
    b.Panel[2].Y = 305;
    b.Panel[3].X = -60;
}

void BM_DrawCharFrame(benchmark::State& state) {
    PlayingBriefing scene("");
    auto& b = scene.W();
    OnTheSelectionScreen(b);
    for (auto _ : state) {
        b.Panel[4].X = 400;  // still coming in, so every frame moves
        b.CharAnimating = true;
        b.Cls();
        b.DrawChar();
        benchmark::DoNotOptimize(b.screen.Row(0));
    }
}
BENCHMARK(BM_DrawCharFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ChangeCharFrame(benchmark::State& state) {
    PlayingBriefing scene("");
    auto& b = scene.W();
    OnTheSelectionScreen(b);
    b.ChangingChar = true;
    b.OldCharLeaving = false;
    b.CurrentChar = 3;
    b.PreviousChar = 2;
    for (auto _ : state) {
        b.Panel[4].X = 400;
        b.Cls();
        b.ChangeChar();
        benchmark::DoNotOptimize(b.screen.Row(0));
    }
}
BENCHMARK(BM_ChangeCharFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A tick of the script timer while a portrait talks and a pause runs: the
// talk screen on every fourth tick, nothing drawn in the others.
void BM_ScriptTickWhileTalking(benchmark::State& state) {
    PlayingBriefing scene("[B1]\r\nT=1\r\nPORT=2\r\nPIC=3\r\n[B2]\r\nT=3\r\nPORT=2\r\n[B3]\r\nT=0\r\n"
                          "MSG=Listen up, recruit.\\nThe valley is theirs.\r\n[B4]\r\nT=7\r\nDUR=819\r\n");
    auto& b = scene.W();
    for (int i = 0; i < 4; ++i) b.timeobj_Timer();
    for (auto _ : state) {
        b.timeobj_Timer();
        if (b.PauseTicks < 100) b.PauseTicks = 30000;
        benchmark::DoNotOptimize(b.screen.Row(0));
    }
}
BENCHMARK(BM_ScriptTickWhileTalking)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
