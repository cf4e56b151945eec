#pragma once
// The game's two landscape layers.
#include <QImage>

namespace artgen {

// Mountains under a sky, 1000 x 370. Its columns wrap: column 0 continues
// column 999, and the right half largely repeats the left.
QImage Background();
// Trees on black over a dark strip of ground, 800 x 174, wrapping at 800.
// The canvas keeps the trees' coverage for the mask.
QImage ForegroundCanvas();

}  // namespace artgen
