// The frame loops. NOT YET BUILT: empty bodies keep the program linking.
#include "game/FrmSprite.h"

namespace game {
void FrmSprite::GameLoop() {}
void FrmSprite::BossLoop() {}
void FrmSprite::GameFrame() {}
void FrmSprite::BossFrame() {}
void FrmSprite::timeen_Timer() {}
void FrmSprite::timescroll_Timer() {}
void FrmSprite::timetick_Timer() {}
}  // namespace game
