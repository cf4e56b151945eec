/*
 * These tests check how the game's enemy pass settles collisions: first BoxesHit alone, then one
 * MEnemy pass with a bullet, meteor shower, fire-bomb or the tank set against enemies placed
 * through EnemyFixture. Each test builds its own fixture, places enemies in chosen slots, sets the
 * weapon's fields and runs one pass. It then reads back the enemy's X (kRemoved when destroyed),
 * the two explosion records, the sounds played and HitPoints. Table cases carry a name that gtest
 * uses both for the test name and, through PrintTo, for printing.
 */
#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "game/HitBox.h"

namespace {

using namespace testing_support;
using testing_support::PrintTo;  // found by argument lookup: cases print as their names

// ---- the box test ----

struct BoxCase {
    const char* name;
    // The box checked against the fixed box {10, 10, 5, 5}.
    game::HitBox other;
    bool hit;
};

class BoxTest : public ::testing::TestWithParam<BoxCase> {};

// Both argument orders must give the same answer, so the test is symmetric.
TEST_P(BoxTest, TouchingEdgesHit) {
    const game::HitBox box{10, 10, 5, 5};
    EXPECT_EQ(game::BoxesHit(box, GetParam().other), GetParam().hit);
    EXPECT_EQ(game::BoxesHit(GetParam().other, box), GetParam().hit);
}

// The fixed box's right edge is 10 + 5 = 15: a box starting at 15 hits and one at 16 misses. A box
// at 5 with width 5 ends at 10 and hits, while one at 4 ends at 9 and misses. A zero-size box on
// the corner at 15,15 still hits. With x and width both at INT32_MAX the result must be a miss, so
// the edge sum must not wrap into a hit.
INSTANTIATE_TEST_SUITE_P(Sides, BoxTest,
                         ::testing::Values(BoxCase{"TouchingOnTheRight", {15, 10, 5, 5}, true},
                                           BoxCase{"OnePixelRight", {16, 10, 5, 5}, false},
                                           BoxCase{"TouchingOnTheLeft", {5, 10, 5, 5}, true},
                                           BoxCase{"OnePixelLeft", {4, 10, 5, 5}, false},
                                           BoxCase{"TouchingBelow", {10, 15, 5, 5}, true},
                                           BoxCase{"OnePixelBelow", {10, 16, 5, 5}, false},
                                           BoxCase{"TouchingAbove", {10, 5, 5, 5}, true},
                                           BoxCase{"OnePixelAbove", {10, 4, 5, 5}, false},
                                           BoxCase{"Inside", {11, 11, 1, 1}, true},
                                           BoxCase{"EmptyBoxOnACorner", {15, 15, 0, 0}, true},
                                           BoxCase{"FarRightWithoutOverflow", {2147483647, 10, 2147483647, 5}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- which weapon destroys which enemy ----

enum class Weapon { Bullet, MeteorShower, FireBomb, Tank };

struct WeaponCase {
    const char* name;
    Weapon weapon;
    std::int32_t type;
    // Replaces Place's default, so a bomb with false counts as placed and one with true as
    // dropped.
    bool airborne;
    char explosion;  // 'A', 'B', or '-' when the enemy survives
};

class WeaponAgainstEnemy : public ::testing::TestWithParam<WeaponCase> {};

// The enemy waits just right of the screen at x 800 (798 after its approach);
// every weapon's box overlaps it.
TEST_P(WeaponAgainstEnemy, DestroysOnlyWhatItCanHit) {
    const WeaponCase& c = GetParam();
    EnemyFixture f;
    Sprite& e = f.Place(7, c.type, 800, 100);
    e.Airborne = c.airborne ? kTrue : kFalse;
    // Only the chosen weapon is armed, at x 790, y 100, so its box overlaps the enemy at 800; all
    // other weapons stay idle.
    switch (c.weapon) {
    case Weapon::Bullet:
        f.g.BulletActive = true;
        f.g.BulletX = 790;
        f.g.BulletY = 100;
        break;
    case Weapon::MeteorShower:
        f.g.SpecialActive = true;
        f.g.SpecialType = 1;
        // All five meteors get the same sprite, so the shower case covers every projectile at
        // once.
        for (int k = 1; k <= 5; ++k) f.g.Meteors[k] = Sprite{0, 0, 0, 790, 100, 34, 32, 0};
        break;
    case Weapon::FireBomb:
        f.g.SpecialActive = true;
        f.g.SpecialType = 2;
        f.g.Meteors[1] = Sprite{0, 0, 0, 790, 100, 50, 50, 0};
        break;
    case Weapon::Tank:
        f.g.TankX = 790;
        f.g.TankY = 100;
        break;
    }
    f.g.MEnemy();

    const bool destroyed = c.explosion != '-';
    const bool special = c.weapon == Weapon::MeteorShower || c.weapon == Weapon::FireBomb;
    EXPECT_EQ(e.X == game::FrmSprite::kRemoved, destroyed);
    EXPECT_EQ(f.g.ExplosionA.Active, c.explosion == 'A');
    EXPECT_EQ(f.g.ExplosionB.Active, c.explosion == 'B');
    if (destroyed) {
        const game::ExplosionRecord& x = c.explosion == 'A' ? f.g.ExplosionA : f.g.ExplosionB;
        // Explosion A starts at tick 16 and B at 32.
        EXPECT_EQ(x.Tick(), c.explosion == 'A' ? 16 : 32);
        EXPECT_EQ(x.X, special ? 800 : 798);  // the special weapons strike before the approach
        EXPECT_EQ(x.Y, 100);
    }
    // Kills by a special weapon play no sound; bullet and tank kills each play explosion.wav once.
    const bool sounds = destroyed && !special;
    EXPECT_EQ(f.Sounds(), sounds ? std::vector<std::string>{"explosion.wav"} : std::vector<std::string>{});
    if (c.weapon == Weapon::Bullet) {
        // The bullet is spent only when it destroys something.
        EXPECT_EQ(f.g.BulletActive, !destroyed);
    }
    // Only a tank kill costs hit points: 100 becomes 90.
    EXPECT_EQ(f.g.HitPoints, destroyed && c.weapon == Weapon::Tank ? 90 : 100);
}

// In this table, bullets and meteors destroy every airborne case and pass every ground one, and
// the fire-bomb does the reverse. The tank destroys all four types it meets. Flyers and carriers
// give explosion B against the bullet and tank, but A against meteors and the fire-bomb.
INSTANTIATE_TEST_SUITE_P(
    Table, WeaponAgainstEnemy,
    ::testing::Values(WeaponCase{"BulletPillar", Weapon::Bullet, kPillar, true, 'A'},
                      WeaponCase{"BulletFlyer", Weapon::Bullet, kFlyer, true, 'B'},
                      WeaponCase{"BulletDroppedBomb", Weapon::Bullet, kBomb, true, 'A'},
                      WeaponCase{"BulletPassesPlacedBomb", Weapon::Bullet, kBomb, false, '-'},
                      WeaponCase{"BulletPassesDome", Weapon::Bullet, kDome, false, '-'},
                      WeaponCase{"BulletPassesCarrier", Weapon::Bullet, kCarrier, false, '-'},
                      WeaponCase{"BulletPassesSpike", Weapon::Bullet, kSpike, false, '-'},
                      WeaponCase{"BulletPassesPillarCopy", Weapon::Bullet, kPillarCopy, false, '-'},
                      WeaponCase{"MeteorsPillar", Weapon::MeteorShower, kPillar, true, 'A'},
                      WeaponCase{"MeteorsFlyerWithTheSmallExplosion", Weapon::MeteorShower, kFlyer, true, 'A'},
                      WeaponCase{"MeteorsDroppedBomb", Weapon::MeteorShower, kBomb, true, 'A'},
                      WeaponCase{"MeteorsPassDome", Weapon::MeteorShower, kDome, false, '-'},
                      WeaponCase{"MeteorsPassCarrier", Weapon::MeteorShower, kCarrier, false, '-'},
                      WeaponCase{"MeteorsPassPlacedBomb", Weapon::MeteorShower, kBomb, false, '-'},
                      WeaponCase{"FireBombDome", Weapon::FireBomb, kDome, false, 'A'},
                      WeaponCase{"FireBombPlacedBomb", Weapon::FireBomb, kBomb, false, 'A'},
                      WeaponCase{"FireBombCarrierWithTheSmallExplosion", Weapon::FireBomb, kCarrier, false, 'A'},
                      WeaponCase{"FireBombSpike", Weapon::FireBomb, kSpike, false, 'A'},
                      WeaponCase{"FireBombPassesPillar", Weapon::FireBomb, kPillar, true, '-'},
                      WeaponCase{"FireBombPassesFlyer", Weapon::FireBomb, kFlyer, true, '-'},
                      WeaponCase{"FireBombPassesDroppedBomb", Weapon::FireBomb, kBomb, true, '-'},
                      WeaponCase{"TankPillar", Weapon::Tank, kPillar, true, 'A'},
                      WeaponCase{"TankDome", Weapon::Tank, kDome, false, 'A'},
                      WeaponCase{"TankCarrier", Weapon::Tank, kCarrier, false, 'B'},
                      WeaponCase{"TankFlyer", Weapon::Tank, kFlyer, true, 'B'}),
    [](const auto& info) { return std::string(info.param.name); });

struct ProjectileCase {
    const char* name;
    std::uint8_t specialType;
    int projectile;  // the only one of Meteors(1) to (5) over the enemy
    bool destroyed;
};

class SpecialProjectiles : public ::testing::TestWithParam<ProjectileCase> {};

TEST_P(SpecialProjectiles, ShowerUsesAllFiveFireBombOnlyTheFirst) {
    const ProjectileCase& c = GetParam();
    EnemyFixture f;
    // A pillar for the shower, a dome for the fire-bomb: each the weapon's own target.
    const Sprite& e = f.Place(1, c.specialType == 1 ? kPillar : kDome, 800, 100);
    f.g.SpecialActive = true;
    f.g.SpecialType = c.specialType;
    f.g.Meteors[c.projectile] = Sprite{0, 0, 0, 790, 100, 50, 50, 0};
    f.g.MEnemy();
    EXPECT_EQ(e.X == game::FrmSprite::kRemoved, c.destroyed);
}

INSTANTIATE_TEST_SUITE_P(Projectiles, SpecialProjectiles,
                         ::testing::Values(ProjectileCase{"ShowerFirstMeteor", 1, 1, true},
                                           ProjectileCase{"ShowerFifthMeteor", 1, 5, true},
                                           ProjectileCase{"FireBombItself", 2, 1, true},
                                           ProjectileCase{"FireBombIgnoresLeftoverMeteor", 2, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// SpecialActive stays false, so even with SpecialType 1 and a meteor over it, the pillar only
// moves from 800 to 798.
TEST(SpecialProjectiles, HitNothingOnceTheSpecialHasEnded) {
    EnemyFixture f;
    const Sprite& e = f.Place(1, kPillar, 800, 100);
    f.g.SpecialType = 1;
    f.g.Meteors[1] = Sprite{0, 0, 0, 790, 100, 50, 50, 0};
    f.g.MEnemy();
    EXPECT_EQ(e.X, 798);
}

// ---- touching boxes ----

struct TouchCase {
    const char* name;
    std::int32_t bulletX;
    bool hit;
};

class BulletEdge : public ::testing::TestWithParam<TouchCase> {};

// The pillar starts at 300 and is tested at 295, after its move.
TEST_P(BulletEdge, TouchingEdgesDestroy) {
    EnemyFixture f;
    const Sprite& e = f.Place(1, kPillar, 300, 100);
    f.g.BulletActive = true;
    f.g.BulletX = GetParam().bulletX;
    f.g.BulletY = 100;
    f.g.MEnemy();
    EXPECT_EQ(e.X == game::FrmSprite::kRemoved, GetParam().hit);
}

// Touching at 295 - 25 = 270 and missing at 269 shows the bullet's box is 25 wide. Touching at 295
// + 39 = 334 and missing at 335 shows the pillar is 39 wide.
INSTANTIATE_TEST_SUITE_P(Edges, BulletEdge,
                         ::testing::Values(TouchCase{"RightEdgeOnItsLeftEdge", 295 - 25, true},
                                           TouchCase{"OnePixelShort", 295 - 26, false},
                                           TouchCase{"LeftEdgeOnItsRightEdge", 295 + 39, true},
                                           TouchCase{"OnePixelPast", 295 + 40, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TankCase {
    const char* name;
    std::int32_t enemyY;
    std::int32_t cloakRow;
    std::int32_t hitPointsBefore, hitPointsAfter;
};

class TankCrash : public ::testing::TestWithParam<TankCase> {};

// The tank stands on the ground line: its bottom edge is at 370.
TEST_P(TankCrash, CostsTenHitPoints) {
    const TankCase& c = GetParam();
    EnemyFixture f;
    f.g.TankX = 0;
    f.g.CloakRow = c.cloakRow;
    f.g.HitPoints = c.hitPointsBefore;
    f.Place(1, kDome, 100, c.enemyY);
    f.g.MEnemy();
    EXPECT_EQ(f.g.HitPoints, c.hitPointsAfter);
}

// A dome at y 370 touches the tank's bottom and costs 10, while one at 371 does not. CloakRow 98
// still takes the loss. Hit points may go below zero (5 becomes -5), but a value within 10 of
// INT32_MIN is left as it is.
INSTANTIATE_TEST_SUITE_P(Crashes, TankCrash,
                         ::testing::Values(TankCase{"BottomOnTheEnemysTop", 370, 0, 100, 90},
                                           TankCase{"OnePixelAbove", 371, 0, 100, 100},
                                           TankCase{"Cloaked", 300, 98, 100, 90},
                                           TankCase{"BelowZero", 300, 0, 5, -5},
                                           TankCase{"AtTheBottomOfTheRangeKeepsTheValue", 300, 0, INT32_MIN + 5,
                                                    INT32_MIN + 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- one record per kind of explosion ----

TEST(EnemyExplosions, TwoKillsInOneFrameShowOnlyTheLater) {
    // Both domes hit the tank at x 0, so 100 becomes 80 and two sounds play. The one ExplosionA
    // record ends up at the slot-7 dome, 120 less its move of 5 gives 115, so the later kill
    // overwrites the first.
    EnemyFixture f;
    f.g.TankX = 0;
    f.Place(3, kDome, 20, 300);
    f.Place(7, kDome, 120, 320);
    f.g.MEnemy();
    EXPECT_EQ(f.g.HitPoints, 80);
    EXPECT_EQ(f.g.ExplosionA.X, 115);
    EXPECT_EQ(f.g.ExplosionA.Y, 320);
    EXPECT_EQ(f.Sounds().size(), 2u);
}

// A running explosion at tick 24 is restarted at 16 and moved to the new kill at 95 (100 less the
// move of 5).
TEST(EnemyExplosions, StartingAgainRestartsTheAnimation) {
    EnemyFixture f;
    f.g.ExplosionA.Active = true;
    f.g.ExplosionA.Tick() = 24;
    f.g.TankX = 0;
    f.Place(1, kDome, 100, 300);
    f.g.MEnemy();
    EXPECT_EQ(f.g.ExplosionA.Tick(), 16);
    EXPECT_EQ(f.g.ExplosionA.X, 95);
}

struct CancelCase {
    const char* name;
    Weapon weapon;
    bool explosionAStillActive;
};

class FlyerKill : public ::testing::TestWithParam<CancelCase> {};

// A flyer killed by the bullet ends a small explosion already at tick 20 while starting B; killed
// by the tank, it leaves A running.
TEST_P(FlyerKill, OnlyTheBulletCancelsARunningSmallExplosion) {
    const CancelCase& c = GetParam();
    EnemyFixture f;
    f.g.ExplosionA.Active = true;
    f.g.ExplosionA.Tick() = 20;
    f.Place(1, kFlyer, 800, 100);
    if (c.weapon == Weapon::Bullet) {
        f.g.BulletActive = true;
        f.g.BulletX = 790;
        f.g.BulletY = 100;
    } else {
        f.g.TankX = 790;
        f.g.TankY = 100;
    }
    f.g.MEnemy();
    EXPECT_TRUE(f.g.ExplosionB.Active);
    EXPECT_EQ(f.g.ExplosionA.Active, c.explosionAStillActive);
}

INSTANTIATE_TEST_SUITE_P(Weapons, FlyerKill,
                         ::testing::Values(CancelCase{"Bullet", Weapon::Bullet, false},
                                           CancelCase{"Tank", Weapon::Tank, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two pillars stand at the same spot. The bullet removes slot 1 and is spent there, so slot 2 only
// moves to 798.
TEST(EnemyBullet, IsSpentOnTheFirstEnemyItDestroys) {
    EnemyFixture f;
    const Sprite& first = f.Place(1, kPillar, 800, 100);
    const Sprite& second = f.Place(2, kPillar, 800, 100);
    f.g.BulletActive = true;
    f.g.BulletX = 790;
    f.g.BulletY = 100;
    f.g.MEnemy();
    EXPECT_EQ(first.X, game::FrmSprite::kRemoved);
    EXPECT_EQ(second.X, 798);
}

// Slot 1 keeps X at kRemoved but is given a 39 by 95 size, and the tank is moved to 9990, 0.
// Neither hit points nor sounds may change.
TEST(EnemyHits, ARemovedSlotTakesPartInNoTest) {
    EnemyFixture f;
    f.g.TankX = 9990;
    f.g.TankY = 0;
    f.g.Enemies[1].Width = 39;
    f.g.Enemies[1].Height = 95;
    f.g.MEnemy();
    EXPECT_EQ(f.g.HitPoints, 100);
    EXPECT_TRUE(f.Sounds().empty());
}

}  // namespace
