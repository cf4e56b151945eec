#pragma once
// Busy game states for the frame benchmarks: whatever ends is started again,
// so every iteration does the same amount of work.
#include <array>

#include "game/FrmSprite.h"

namespace bench_scene {

inline void StartShower(game::FrmSprite& g) {
    g.SpecialActive = true;
    g.SpecialType = 1;
    for (int k = 1; k <= 5; ++k) {
        Sprite& m = g.Meteors[k];
        m.X = 25 + 135 * (k - 1);
        m.Y = 0;
        m.Width = 32;
        m.Height = 34;
        m.FrameX = m.FrameY = 0;
    }
}

// A shower, a jump with the bullet in flight and both explosions running.
inline void KeepPlayerBusy(game::FrmSprite& g) {
    if (!g.SpecialActive) StartShower(g);
    if (!g.Jumping) {
        g.Jumping = g.Rising = true;
        g.TankFrameY = 98;
        g.TankFrameX = 0;
    }
    if (!g.BulletActive) {
        g.BulletActive = true;
        g.BulletX = g.TankX + g.TankWidth;
        g.BulletY = g.TankY + 37;
    }
    g.ExplosionA.Active = g.ExplosionB.Active = true;
    g.ExplosionA.Tick() = g.ExplosionA.Tick() >= 28 ? 0 : g.ExplosionA.Tick();
    g.ExplosionB.Tick() = g.ExplosionB.Tick() >= 58 || g.ExplosionB.Tick() < 32 ? 32 : g.ExplosionB.Tick();
}

inline constexpr std::array<std::int32_t, 7> kEnemyTypes{0, 1, 3, 4, 5, 2, 9};

// Puts an enemy of a mixed type on screen in the slot.
inline void ArmEnemy(game::FrmSprite& g, int slot) {
    const std::int32_t type = kEnemyTypes[slot % kEnemyTypes.size()];
    Sprite& e = g.Enemies[slot];
    e = Sprite{};
    e.EnemyType = type;
    e.X = 10 + 13 * slot;
    e.Y = type == 4 ? 0 : type == 3 ? 50 : type == 2 ? 100 : 275;
    const platform::Surface* sheet = g.frmimages.imgenemy(type);
    e.Height = sheet->Height();
    e.Width = type == 3 ? 226 : type == 4 ? 199 : sheet->Width();
    e.Airborne = (type == 0 || type == 4) ? kTrue : kFalse;
}

inline void RefillEnemies(game::FrmSprite& g) {
    for (int i = 1; i <= game::FrmSprite::kEnemySlots; ++i)
        if (g.Enemies[i].X == game::FrmSprite::kRemoved) ArmEnemy(g, i);
}

}  // namespace bench_scene
