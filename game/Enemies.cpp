// The per-frame enemy update. Each slot in turn is tested against the special
// weapon, moved and drawn while on screen, dropped at the left edge, brought
// nearer while it waits, and tested against the bullet and the tank; all of
// that happens for one slot before the next, so a bomb dropped into a later
// slot already falls in the frame it is released.
#include "common/Convert.h"
#include "common/LevelFile.h"
#include "game/FrmSprite.h"
#include "game/HitBox.h"

namespace game {

namespace {

constexpr std::int32_t kBombType = 2;
constexpr std::int32_t kCarrierType = 3;
constexpr std::int32_t kFlyerType = 4;

constexpr std::uint8_t kMeteorShower = 1;
constexpr std::uint8_t kFireBomb = 2;

constexpr std::int32_t kExplosionAFirstTick = 16;
constexpr std::int32_t kExplosionBFirstTick = 32;

constexpr int kFlyerCellWidth = 199;
constexpr int kCarrierCellWidth = 226;

// The carrier's drop: it stops when it crosses this window and lets its bomb
// go when the shared drop count reaches kDropTick.
constexpr std::int32_t kDropWindowLeft = 540;   // exclusive
constexpr std::int32_t kDropWindowRight = 550;  // exclusive
constexpr std::int32_t kDropTick = 5;

bool IsRemoved(const Sprite& e) { return e.X == FrmSprite::kRemoved; }
void Remove(Sprite& e) { e.X = FrmSprite::kRemoved; }
bool IsAirborne(const Sprite& e) { return e.Airborne != kFalse; }
bool HasOwnSpeed(const Sprite& e) {
    return e.EnemyType == kBombType || e.EnemyType == kCarrierType || e.EnemyType == kFlyerType;
}

// Moves are rounded with halves to the even neighbour. A result beyond the
// 32-bit range leaves the value as it was rather than wrapping it round to
// the other end of the screen.
void AddWithinRange(std::int32_t& value, double amount) {
    if (const auto moved = conv::RoundToInt32(value + amount)) value = *moved;
}

// Each kind of explosion has a single record: starting it again moves it and
// restarts its animation, so of two kills in a frame only the later shows.
void StartExplosion(ExplosionRecord& explosion, std::int32_t firstTick, std::int32_t x, std::int32_t y) {
    explosion.Active = true;
    explosion.Tick() = firstTick;
    explosion.X = x;
    explosion.Y = y;
}

// The helicopters blow up into the large explosion, everything else into the
// small one.
void StartKillExplosion(FrmSprite& g, const Sprite& e) {
    if (e.EnemyType == kCarrierType || e.EnemyType == kFlyerType)
        StartExplosion(g.ExplosionB, kExplosionBFirstTick, e.X, e.Y);
    else
        StartExplosion(g.ExplosionA, kExplosionAFirstTick, e.X, e.Y);
}

// The meteors strike only what flies; the fire-bomb burns along the ground.
// Neither stops at what it destroys, and neither makes a sound.
void HitBySpecial(FrmSprite& g, Sprite& e) {
    if (!g.SpecialActive) return;
    int projectiles = 0;
    if (g.SpecialType == kMeteorShower && IsAirborne(e)) projectiles = 5;
    if (g.SpecialType == kFireBomb && !IsAirborne(e)) projectiles = 1;
    for (int k = 1; k <= projectiles && !IsRemoved(e); ++k) {
        if (BoxesHit(g.Meteors[k], e)) {
            StartExplosion(g.ExplosionA, kExplosionAFirstTick, e.X, e.Y);
            Remove(e);
        }
    }
}

void MoveFlyer(const FrmSprite& g, Sprite& e) {
    // It dives while over the middle of the screen until its bottom edge is
    // within 50 pixels of the ground, and climbs away once it has passed.
    if (e.X >= 545 && e.X <= 700 && e.Y <= g.BackHeight - e.Height - 50) AddWithinRange(e.Y, 12);
    if (e.X <= 425) AddWithinRange(e.Y, -10);
    const int next = e.FrameX + kFlyerCellWidth;
    e.FrameX = static_cast<std::int16_t>(next >= 2 * kFlyerCellWidth ? 0 : next);
}

// The bomb takes the empty slot with the highest number. With every slot in
// use there is nowhere to keep it, so that drop releases no bomb; the drop
// still ends, and the next carrier in the drop window starts a new one.
void DropBomb(FrmSprite& g, const Sprite& carrier) {
    for (int slot = FrmSprite::kEnemySlots; slot >= 1; --slot) {
        Sprite& bomb = g.Enemies[slot];
        if (!IsRemoved(bomb)) continue;
        const platform::Surface* sheet = g.frmimages.imgenemy(kBombType);
        bomb = Sprite{};
        bomb.EnemyType = kBombType;
        bomb.X = carrier.X + 5;
        bomb.Y = carrier.Y;
        AddWithinRange(bomb.Y, static_cast<double>(carrier.Height) - 5);
        bomb.Width = sheet ? sheet->Width() : 0;
        bomb.Height = sheet ? sheet->Height() : 0;
        bomb.Airborne = kTrue;
        return;
    }
}

// All carriers share one drop: the count goes up once per frame for every
// carrier on screen, and whichever brings it to kDropTick lets the bomb go at
// its own position.
void MoveCarrier(FrmSprite& g, Sprite& e) {
    if (!g.CarrierPaused) {
        const int next = e.FrameX + kCarrierCellWidth;
        e.FrameX = static_cast<std::int16_t>(next >= 2 * kCarrierCellWidth ? 0 : next);
    }
    if (e.X > kDropWindowLeft && e.X < kDropWindowRight) {
        g.CarrierPaused = true;
        e.FrameX = 0;
        g.CarrierTick = 0;
    }
    if (g.CarrierPaused) AddWithinRange(g.CarrierTick, 1);
    if (g.CarrierTick == kDropTick) {
        g.CarrierPaused = false;
        g.CarrierTick = kDropTick + 1;
        DropBomb(g, e);
    }
}

// Returns false when the bomb has hit the ground and is gone.
bool MoveBomb(FrmSprite& g, Sprite& e) {
    if (e.Y <= g.BackHeight) AddWithinRange(e.Y, 5);
    if (e.Y > g.BackHeight) {
        // The explosion is drawn well above the bomb so that it sits on the ground.
        StartExplosion(g.ExplosionA, kExplosionAFirstTick, e.X, e.Y - 75);
        Remove(e);
        PlayWave("explosion");
        return false;
    }
    return true;
}

void MoveOnScreen(FrmSprite& g, std::int16_t i) {
    Sprite& e = g.Enemies[i];
    if (HasOwnSpeed(e)) AddWithinRange(e.X, -3.5);
    if (e.EnemyType == kFlyerType) MoveFlyer(g, e);
    if (e.EnemyType == kCarrierType) MoveCarrier(g, e);
    if (e.EnemyType == kBombType && !MoveBomb(g, e)) return;
    // Everything on screen travels with the foreground.
    AddWithinRange(e.X, -5);
    g.DrawEnemies(i);
}

void HitByBullet(FrmSprite& g, Sprite& e) {
    if (!g.BulletActive || !IsAirborne(e) || !BoxesHit(g.BulletSprite, e)) return;
    // The large explosion replaces a small one that is still playing.
    if (e.EnemyType == kCarrierType || e.EnemyType == kFlyerType) g.ExplosionA.Active = false;
    StartKillExplosion(g, e);
    Remove(e);
    g.BulletActive = false;
    PlayWave("explosion");
}

// The cloak does not protect the tank from a crash.
void HitByTank(FrmSprite& g, Sprite& e) {
    if (!BoxesHit(g.TankSprite, e)) return;
    StartKillExplosion(g, e);
    Remove(e);
    AddWithinRange(g.HitPoints, -10);
    PlayWave("explosion");
}

}  // namespace

void FrmSprite::MEnemy() {
    for (std::int16_t i = 1; i <= kEnemySlots; ++i) {
        Sprite& e = Enemies[i];
        if (!IsRemoved(e)) HitBySpecial(*this, e);
        if (e.X >= 0 && e.X < ScaleWidth()) MoveOnScreen(*this, i);
        if (e.X <= 0) Remove(e);
        if (!IsRemoved(e) && e.X >= ScaleWidth()) AddWithinRange(e.X, -2.5);
        if (!IsRemoved(e)) HitByBullet(*this, e);
        if (!IsRemoved(e)) HitByTank(*this, e);
    }
}

}  // namespace game
