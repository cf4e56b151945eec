#pragma once
// The game window's designed labels: captions and places in pixels.
#include <array>

namespace game {

struct LabelDesign {
    int index;  // lblgen index, or -1 for lblpowerup
    const char* caption;
    int left, top, width, height;
    bool value = false;  // shows a number the game sets every frame
};

inline constexpr const char* kGameWindowCaption = "Zentrob";
inline constexpr const char* kHudFontFace = "Arial Black";
inline constexpr double kHudFontPoints = 9.75;
inline constexpr double kPowerUpFontPoints = 27.75;

inline constexpr std::array<LabelDesign, 12> kGameLabels{{
    {0, "Stats:", 0, 400, 49, 17},
    {1, "HP:", 0, 416, 33, 17},
    {5, "100", 32, 416, 49, 17, true},
    {2, "Specials Left:", 88, 416, 121, 17},
    {6, "3", 208, 416, 49, 17, true},
    {9, "Cloak Energy:", 264, 416, 121, 17},
    {10, "25", 384, 416, 25, 17, true},
    {3, "Current Bullets:", 0, 448, 129, 17},
    {7, "1", 136, 448, 33, 17},
    {4, "Boost Energy:", 176, 448, 121, 17},
    {8, "100", 296, 448, 33, 17, true},
    {-1, "POWER UP!", 496, 408, 249, 49},
}};

}  // namespace game
