// The enemy update and drawing. NOT YET BUILT: empty bodies keep the program linking.
#include "game/FrmSprite.h"

namespace game {
void FrmSprite::MEnemy() {}
void FrmSprite::DrawEnemies(std::int16_t) {}
}  // namespace game
