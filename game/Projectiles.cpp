// Drawing of the bullet, the special weapon's projectiles and the two
// explosions, each as a mask (AND) followed by its picture (OR).
#include <cstdint>

#include "game/FrmSprite.h"

namespace game {

using platform::RasterOp;
using platform::Surface;

namespace {

void DrawMasked(Surface& screen, const Sprite& at, int w, int h, const Surface* mask, const Surface* picture) {
    // A missing picture skips only its own draw.
    platform::MaskedBlt(screen, at.X, at.Y, w, h, mask, at.FrameX, at.FrameY, picture, at.FrameX, at.FrameY,
                        RasterOp::SrcPaint);
}

}  // namespace

void FrmSprite::DrawBullet() {
    Sprite at = BulletSprite;
    at.FrameX = 0;
    at.FrameY = 0;
    DrawMasked(screen, at, BulletWidth, BulletHeight, frmimages.imgbullet(1), frmimages.imgbullet(0));
}

void FrmSprite::DrawMeteor(std::int16_t cur) {
    // Only the meteor shower and the fire-bomb have pictures; any other
    // projectile number or weapon draws nothing.
    if (cur < 1 || cur > 5) return;
    int mask = 0;
    if (SpecialType == 1)
        mask = 2;
    else if (SpecialType == 2)
        mask = 4;
    else
        return;
    Sprite& m = Meteors[cur];
    if (SpecialType == 2) {
        // The flame advances before it is drawn, so its first frame shows the middle cell.
        if (m.FrameX < 100)
            m.FrameX = static_cast<std::int16_t>(m.FrameX + 50);
        else
            m.FrameX = 0;
    }
    DrawMasked(screen, m, m.Width, m.Height, frmimages.imgbullet(mask), frmimages.imgbullet(mask + 1));
}

void FrmSprite::DrawExplode() {
    // The tick is the picture's index and the next index its mask; a tick
    // without a picture (outside 0 to 61) draws nothing of its own.
    auto explo = [this](std::int64_t index) -> const Surface* {
        return index >= 0 && index <= 61 ? frmimages.Explo(static_cast<int>(index)) : nullptr;
    };
    for (const ExplosionRecord* e : {&ExplosionA, &ExplosionB}) {
        if (!e->Active) continue;
        const std::int64_t tick = e->Tick();
        DrawMasked(screen, *e, e->Width, e->Height, explo(tick + 1), explo(tick));
    }
}

}  // namespace game
