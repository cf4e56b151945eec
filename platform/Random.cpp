/*
 * Advances a 24-bit linear congruential state and scales it into [0, 1). The free Rnd shares one
 * source.
 */
#include "platform/Random.h"

namespace platform {

float RandomSource::Rnd() {
    // x(n+1) = (x(n) * 1140671485 + 12820163) mod 2^24
    state_ = static_cast<unsigned>((static_cast<unsigned long long>(state_) * 1140671485ull + 12820163ull) &
                                   0xFFFFFFull);
    // Dividing by 2^24 keeps every result below 1.
    return static_cast<float>(state_) / 16777216.0f;
}

float Rnd() {
    static RandomSource source;
    return source.Rnd();
}

}  // namespace platform
