#pragma once
// The two values the level editor's windows share: the palette type that the
// next placement puts down and how many enemy images have been filled since
// the last reset (the next image a reload or File > Open fills).
#include <cstdint>
#include <limits>

namespace editor {

// Palette index 0 to 9; only a click on the options window's palette sets it.
inline std::int16_t SelectedEnemyType = 0;

// Reset to 0 by the editor's start, each scroll reload and File > Open; every
// image they fill and every placement adds one (a removal does not lower it).
// Repeated place-and-remove without a reload would push a 16-bit count past
// its end, so it is kept wider and stops growing at its top.
inline std::int32_t ShownEnemyCount = 0;

// Adds one to ShownEnemyCount unless it already stands at its top.
inline void CountShownEnemy() {
    if (ShownEnemyCount < std::numeric_limits<std::int32_t>::max()) ++ShownEnemyCount;
}

}  // namespace editor
