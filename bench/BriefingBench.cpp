// One frame of the briefing screen and one of the talk screen, at rest after
// the intro, with four portraits, six objectives lines and three message
// lines: the frame budget is 50 ms.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

namespace {

using bench_support::BriefingAfterIntro;

// The briefing window with the intro done and a busy screen.
struct BusyBriefing : BriefingAfterIntro {
    BusyBriefing() : BriefingAfterIntro("briefingbench") {
        auto& b = W();
        b.LevelName = "Operation Dawn";
        b.Objectives = "Destroy the radar\\nClear the valley\\nProtect the convoy\\nFind the depot\\nRescue "
                       "the pilots\\nReturn to base";
        b.TalkText = "Commander, the enemy is massing\\nat the northern pass.\\nMove out at dawn.";
        b.PortraitShown = {false, true, true, true, true};
        b.PortraitPicture = {0, 1, 2, 3, 0};
        b.Talking = {true, true, false, true, false};
    }
};

void BM_DrawBriefingFrame(benchmark::State& state) {
    BusyBriefing scene;
    auto& b = scene.forms->frmBriefing();
    for (auto _ : state) {
        b.DrawBriefing();
        benchmark::DoNotOptimize(b.screen.Row(0));
    }
}
BENCHMARK(BM_DrawBriefingFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DrawTalkFrame(benchmark::State& state) {
    BusyBriefing scene;
    auto& b = scene.forms->frmBriefing();
    for (auto _ : state) {
        b.Cls();
        b.DrawTalk();
        benchmark::DoNotOptimize(b.screen.Row(0));
    }
}
BENCHMARK(BM_DrawTalkFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
