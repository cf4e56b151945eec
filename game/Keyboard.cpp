// The game keyboard. NOT YET BUILT: empty bodies keep the program linking.
#include "game/FrmSprite.h"

namespace game {
void FrmSprite::Form_KeyDown(std::int16_t, std::int16_t) {}
void FrmSprite::Form_KeyUp(std::int16_t, std::int16_t) {}
}  // namespace game
