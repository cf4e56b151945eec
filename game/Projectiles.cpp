// Bullet, special weapon and explosion drawing. NOT YET BUILT: empty bodies keep the program linking.
#include "game/FrmSprite.h"

namespace game {
void FrmSprite::DrawBullet() {}
void FrmSprite::DrawMeteor(std::int16_t) {}
void FrmSprite::DrawExplode() {}
}  // namespace game
