#pragma once
// The people of the briefing: the talking face, the heroes beside their
// tanks, and the briefing editor's portraits.
#include <QImage>

namespace artgen {

enum class Mouth { Open, HalfOpen, Closed };
QImage Face(Mouth mouth);  // 131 x 92, opaque (a face on a video screen)

QImage HeroWithTankCanvas();  // 545 x 389, the first two characters
QImage SamWithTankCanvas();   // 426 x 396, the third character

// The briefing editor's portraits: 0 Hero 193 x 235, 1 Rye 161 x 215,
// 2 Sam 209 x 235; opaque.
QImage Portrait(int character);

}  // namespace artgen
