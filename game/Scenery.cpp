// Scenery and tank drawing: the two scrolling landscape layers, the cloak's
// energy and the tank itself.
#include <algorithm>

#include "common/Convert.h"
#include "game/FrmSprite.h"

namespace game {

using platform::BitBlt;
using platform::MaskedBlt;
using platform::RasterOp;

void FrmSprite::DrawBG() {
    // Each layer is drawn twice, end to end: the left copy at the scroll
    // position and a right copy that fills what the left one leaves uncovered.
    BackScroll = BackScroll - 1;
    if (BackScroll < 0) {
        const int t = BackScroll + BackWidth;
        const int w = ScaleWidth() - t;
        if (w > 0) BitBlt(screen, t, 0, w, BackHeight, imgenemy0.Pixels(), 0, 0, RasterOp::SrcCopy);
        BitBlt(screen, BackScroll, 0, BackWidth, BackHeight, imgenemy0.Pixels(), 0, 0, RasterOp::SrcCopy);
    }
    if (BackScroll + BackWidth <= 0) BackScroll = 0;

    ForeScroll = ForeScroll - 5;
    if (ForeScroll < 0) {
        const int t = ForeScroll + ForeWidth;
        const int w = ScaleWidth() - t;
        const int y = BackHeight - ForeHeight;  // the foreground stands on the background's bottom edge
        const platform::Surface& mask = imgfore[1].Pixels();
        const platform::Surface& picture = imgfore[0].Pixels();
        if (w > 0) MaskedBlt(screen, t, y, w, ForeHeight, mask, 0, 0, picture, 0, 0, RasterOp::SrcPaint);
        MaskedBlt(screen, ForeScroll, y, ForeWidth, ForeHeight, mask, 0, 0, picture, 0, 0, RasterOp::SrcPaint);
    }
    if (ForeScroll + ForeWidth <= 0) ForeScroll = 0;
}

int FrmSprite::BackgroundRowsCovered() const {
    // DrawBG's two background copies, worked out as it will draw them.
    const int scroll = BackScroll - 1;
    if (scroll >= 0) return 0;
    const platform::Surface& back = imgenemy0.Pixels();
    if (back.Image().constBits() == screen.Image().constBits()) return 0;
    const int t = scroll + BackWidth;
    const int w = ScaleWidth() - t;
    const QRect right = w > 0 ? platform::BitBltArea(screen, t, 0, w, BackHeight, back, 0, 0) : QRect();
    const QRect left = platform::BitBltArea(screen, scroll, 0, BackWidth, BackHeight, back, 0, 0);
    // Whole rows from the top: one copy spanning the width, or two that meet
    // over the same rows.
    const auto spans = [this](const QRect& r) { return r.left() == 0 && r.right() == ScaleWidth() - 1; };
    if (left.isEmpty() || right.isEmpty()) {
        const QRect only = left.isEmpty() ? right : left;
        return !only.isEmpty() && only.top() == 0 && spans(only) ? only.bottom() + 1 : 0;
    }
    if (left.top() != 0 || right.top() != 0 || left.bottom() != right.bottom()) return 0;
    const bool meet = std::max(left.left(), right.left()) <= std::min(left.right(), right.right()) + 1;
    const QRect both(QPoint(std::min(left.left(), right.left()), 0),
                     QPoint(std::max(left.right(), right.right()), left.bottom()));
    return meet && spans(both) ? both.bottom() + 1 : 0;
}

void FrmSprite::DrawTank() {
    if (CloakRow != 0) {
        if (CloakEnergy > 0) CloakEnergy = CloakEnergy - 1;
        // Only an exact 0 ends the cloak: a cloak started on a fractional
        // energy passes 0 and stays on while the key is held.
        if (CloakEnergy == 0) CloakRow = 0;
    }
    // After the cloak test, so the frame that ends a cloak already recharges.
    if (CloakRow == 0 && CloakEnergy < 25) CloakEnergy = CloakEnergy + 0.25;
    lblgen[10].Caption = conv::ToText(CloakEnergy);

    // While cloaked the mask row lies below the one-row mask sheet and masks
    // nothing: the tank is only ORed onto the scene.
    MaskedBlt(screen, TankX, TankY, TankWidth, TankHeight, frmimages.tank(1), TankFrameX, CloakRow, frmimages.tank(2),
              TankFrameX, TankFrameY, RasterOp::SrcPaint);
}

}  // namespace game
