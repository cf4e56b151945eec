// Start-up of programs side by side: each is started in turn, runs times
// over, and the time from launch to its window titled "Zentrob" being
// viewable is taken by asking the X server every millisecond (starting a
// search tool for each look would add its own time and noise). Prints the
// median for each program. Needs a display with a window manager, e.g.
//   tests/e2e/run_under_xvfb.sh build/bench/zentrob_startup_probe 7 build/app/zentrob build/bench/zentrob_bare_window
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

bool IsTheWindow(Display* display, Window w) {
    char* name = nullptr;
    if (!XFetchName(display, w, &name) || !name) return false;
    const bool match = std::strcmp(name, "Zentrob") == 0;
    XFree(name);
    if (!match) return false;
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, w, &attributes) && attributes.map_state == IsViewable;
}

// A viewable top-level window of that title, the window manager's frame around it or not.
bool WindowShown(Display* display) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return false;
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i) {
        found = IsTheWindow(display, children[i]);
        Window r = 0, p = 0, *inner = nullptr;
        unsigned innerCount = 0;
        if (!found && XQueryTree(display, children[i], &r, &p, &inner, &innerCount)) {
            for (unsigned j = 0; j < innerCount && !found; ++j) found = IsTheWindow(display, inner[j]);
            if (inner) XFree(inner);
        }
    }
    if (children) XFree(children);
    return found;
}

int ErrorIgnored(Display*, XErrorEvent*) { return 0; }  // windows come and go while we look

double StartOnce(Display* display, const char* exe) {
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(exe, exe, static_cast<char*>(nullptr));
        _exit(127);
    }
    double ms = -1;
    while (Clock::now() - t0 < std::chrono::seconds(20)) {
        if (WindowShown(display)) {
            ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    while (WindowShown(display)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s runs program...\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    XSetErrorHandler(ErrorIgnored);
    const int runs = std::atoi(argv[1]);
    std::vector<std::vector<double>> times(static_cast<std::size_t>(argc - 2));
    for (int r = 0; r < runs; ++r)
        for (int e = 2; e < argc; ++e) times[static_cast<std::size_t>(e - 2)].push_back(StartOnce(display, argv[e]));
    for (int e = 2; e < argc; ++e) {
        std::vector<double> t = times[static_cast<std::size_t>(e - 2)];
        std::sort(t.begin(), t.end());
        std::printf("%s: median %.1f ms of:", argv[e], t[t.size() / 2]);
        for (double v : times[static_cast<std::size_t>(e - 2)]) std::printf(" %.1f", v);
        std::printf("\n");
    }
    XCloseDisplay(display);
    return 0;
}
