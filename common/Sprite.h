#pragma once
#include <cstdint>

// One drawn object: an enemy, a projectile, the tank, a scenery layer, an
// explosion (which keeps its animation tick in EnemyType) or a briefing panel.
struct Sprite {
    std::int32_t EnemyType = 0;
    std::int16_t FrameX = 0;
    std::int16_t FrameY = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Height = 0;
    std::int32_t Width = 0;
    std::int16_t Airborne = 0;  // boolean: 0 false, -1 true
};

// Booleans of the level and game state are 16-bit integers, true = -1.
using Bool16 = std::int16_t;
inline constexpr Bool16 kTrue = -1;
inline constexpr Bool16 kFalse = 0;
