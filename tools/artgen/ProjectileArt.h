#pragma once
// The player's shots: the bullet, the meteor and the fire-bomb flames.
#include <QImage>

namespace artgen {

QImage BulletCanvas();    // 25 x 10, flying right
QImage MeteorCanvas();    // 32 x 34, falling down and to the right
QImage FireBombCanvas();  // 150 x 50: three flame cells of 50 x 50

}  // namespace artgen
