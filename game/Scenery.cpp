// Scenery and tank drawing: the two scrolling landscape layers, the cloak's
// energy and the tank itself.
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
    const platform::Surface* mask = frmimages.tank(1);
    const platform::Surface* picture = frmimages.tank(2);
    if (mask && picture) {
        MaskedBlt(screen, TankX, TankY, TankWidth, TankHeight, *mask, TankFrameX, CloakRow, *picture, TankFrameX,
                  TankFrameY, RasterOp::SrcPaint);
        return;
    }
    if (mask) BitBlt(screen, TankX, TankY, TankWidth, TankHeight, *mask, TankFrameX, CloakRow, RasterOp::SrcAnd);
    if (picture) BitBlt(screen, TankX, TankY, TankWidth, TankHeight, *picture, TankFrameX, TankFrameY, RasterOp::SrcPaint);
}

}  // namespace game
