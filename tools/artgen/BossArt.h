#pragma once
#include <QImage>

namespace artgen {

// The boss machine for the boss editor, 194 x 207 on a dark blue ground.
QImage BossMachine();

}  // namespace artgen
