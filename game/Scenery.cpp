// Scenery and tank drawing. NOT YET BUILT: empty bodies keep the program linking.
#include "game/FrmSprite.h"

namespace game {
void FrmSprite::DrawBG() {}
void FrmSprite::DrawTank() {}
}  // namespace game
