// Runs the game window with its loop for a while, as the program does, and
// reports the processor time it used and the intervals between its frames.
// Run it on a display (a virtual one will do):
//   tests/e2e/run_under_xvfb.sh build/bench/zentrob_loop_probe [seconds]
#include <sys/resource.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "game/FrmSprite.h"
#include "game/SpriteStore.h"
#include "game/qt/GameWindow.h"
#include "game/qt/QtGameHost.h"
#include "platform/AppFolder.h"
#include "platform/VirtualKeys.h"

namespace {
// Adds user and system time of the whole process, across all its threads. Microseconds are summed
// before dividing, so a carry past one second is still counted.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Takes the vector by value, so sorting leaves the caller's order unchanged. The rank is
// truncated: with 101 intervals, p = 0.95 picks index 95, and p = 1.0 gives the maximum. It needs
// a non-empty vector, which main ensures.
double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * (v.size() - 1))];
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // atof yields 0 for text that is not a number. The first frame then already meets the time
    // limit and the probe ends reporting that the loop did not run.
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    platform::SetAppPath(QCoreApplication::applicationDirPath().toStdString());

    const game::SpriteStore frmimages = game::SpriteStore::LoadEmbedded();
    game::QtGameHost host;
    game::FrmSprite frmsprite(frmimages, host);
    frmsprite.Form_Load();
    game::GameWindow window(frmsprite, host);

    using Clock = std::chrono::steady_clock;
    std::vector<Clock::time_point> frames;
    Clock::time_point start;
    double cpuAtStart = 0;
    // Every call before events counts as one frame. The first call sets both the wall and CPU
    // baselines, so start-up before the loop is not measured.
    host.beforeEvents = [&] {
        window.SyncFromState();
        frames.push_back(Clock::now());
        if (frames.size() == 1) {
            start = frames.front();
            cpuAtStart = CpuSeconds();
        }
        // Ending the program here makes app.exec return, after which the figures are printed.
        if (std::chrono::duration<double>(frames.back() - start).count() >= seconds) host.EndProgram();
    };
    window.show();
    QTimer::singleShot(200, [&] {
        frmsprite.Form_KeyDown(platform::vk::F1, 1);
        frmsprite.Form_KeyDown(platform::vk::F1, 1);  // runs the game loop until the time is up
    });
    app.exec();

    // At least three frames give at least two intervals to take percentiles of.
    if (frames.size() < 3) {
        std::fprintf(stderr, "the loop did not run\n");
        return 1;
    }
    const double wall = std::chrono::duration<double>(frames.back() - start).count();
    const double cpu = CpuSeconds() - cpuAtStart;
    std::vector<double> intervals;
    for (std::size_t i = 1; i < frames.size(); ++i)
        intervals.push_back(std::chrono::duration<double, std::milli>(frames[i] - frames[i - 1]).count());
    std::printf("frames: %zu in %.2f s\n", frames.size(), wall);
    // CPU time counts all threads, so the percentage can exceed 100.
    std::printf("cpu: %.3f s of %.2f s wall = %.2f%%\n", cpu, wall, 100.0 * cpu / wall);
    std::printf("frame interval: median %.2f ms, 95th percentile %.2f ms, max %.2f ms\n", Percentile(intervals, 0.5),
                Percentile(intervals, 0.95), Percentile(intervals, 1.0));
    return 0;
}
