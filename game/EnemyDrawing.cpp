// Drawing one enemy: its mask cuts the shape out of the scene, then its
// picture is combined with XOR into the hole.
#include "game/FrmSprite.h"

namespace game {

namespace {
constexpr std::int32_t kCarrierType = 3;
}

void FrmSprite::DrawEnemies(std::int16_t i) {
    if (i < 1 || i > kEnemySlots) return;
    const Sprite& e = Enemies[i];
    // While a drop is under way every carrier shows the drop frames. They are
    // one cell wide, so a carrier caught on its second rotor cell finds no
    // picture under its source point and shows as its mask only.
    const bool showsDropFrame = e.EnemyType == kCarrierType && CarrierPaused;
    const platform::Surface* mask = frmimages.imgmask(e.EnemyType);
    const platform::Surface* picture = showsDropFrame ? frmimages.pichel(CarrierTick) : frmimages.imgenemy(e.EnemyType);
    // A type or drop count without a picture would leave a black hole where
    // the mask alone was drawn; such an enemy is not drawn at all.
    if (!mask || !picture) return;
    platform::MaskedBlt(screen, e.X, e.Y, e.Width, e.Height, *mask, e.FrameX, e.FrameY, *picture, e.FrameX, e.FrameY,
                        platform::RasterOp::SrcInvert);
}

}  // namespace game
