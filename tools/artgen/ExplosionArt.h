#pragma once
// The explosion frames, by their index in the store's Explo array: an even
// index is a frame's picture, the next odd index its mask.
#include <QImage>

namespace artgen {

// The canvas of the frame whose picture has the given even index (0 to 60).
QImage ExplosionCanvas(int pictureIndex);
// The frame's size: set A 71 x 100, set B 152 x 107.
QSize ExplosionFrameSize(int index);

}  // namespace artgen
