// The per-frame player update. NOT YET BUILT: empty body keeps the program linking.
#include "game/FrmSprite.h"

namespace game {
void FrmSprite::CheckDir() {}
}  // namespace game
