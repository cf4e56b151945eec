/*
 * Supplies the program's millisecond tick count through a replaceable source that defaults to the
 * steady clock; installing null goes back to it.
 */
#include "platform/Ticks.h"

#include <chrono>

namespace platform {

std::uint32_t SteadyTickSource::Now() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    // Only the low 32 bits are kept, so the count wraps to 0 after 2^32 ms.
    return static_cast<std::uint32_t>(ms.count());
}

namespace {
SteadyTickSource g_steady;
TickSource* g_source = &g_steady;
}  // namespace

std::uint32_t GetTickCount() { return g_source->Now(); }

void InstallTickSource(TickSource* source) { g_source = source ? source : &g_steady; }

}  // namespace platform
