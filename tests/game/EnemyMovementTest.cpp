/*
 * Drives enemies one MEnemy frame at a time through an EnemyFixture and checks their positions,
 * rotor cells, removal and bomb explosions. Each parameterised suite pairs a case struct with a
 * named list of instances, and the name lambda turns each case's name into the test name, so every
 * case name must be unique and a valid identifier. Every test builds a fresh fixture and places
 * sprites by slot with Place. It then reads the same Sprite reference back after each MEnemy call.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "EnemyFixture.h"

namespace {

using namespace testing_support;
using testing_support::PrintTo;  // found by argument lookup: cases print as their names

// One enemy's start X and its expected X after each of four frames in a row; type picks the
// movement rule.
struct PathCase {
    const char* name;
    std::int32_t type;
    std::int32_t startX;
    std::array<std::int32_t, 4> xAfterFrames;
};

class EnemyPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(EnemyPath, FollowsItsSpeed) {
    const PathCase& c = GetParam();
    EnemyFixture f;
    // Place returns a reference to the fixture's enemy slot, so e shows the position MEnemy leaves
    // after every frame.
    const Sprite& e = f.Place(1, c.type, c.startX, 0);
    for (std::size_t frame = 0; frame < c.xAfterFrames.size(); ++frame) {
        f.g.MEnemy();
        EXPECT_EQ(e.X, c.xAfterFrames[frame]) << "after frame " << frame + 1;
    }
}

// A waiting dome above 748 closes in by 2 per frame (754, 752, 750, 748), then moves 5 per frame
// with the foreground (743). An odd 751 reaches 748 by losing 3 once and then moves 5 per frame.
// Bombs, carriers and flyers lose 9 on the first frame and 8 on each frame after.
INSTANTIATE_TEST_SUITE_P(
    Speeds, EnemyPath,
    ::testing::Values(PathCase{"WaitingEnemyApproachesByTwoAndEntersAt748", kDome, 754, {752, 750, 748, 743}},
                      PathCase{"OddWaitingXLosesThreeOnce", kDome, 751, {748, 743, 738, 733}},
                      PathCase{"GroundObjectMovesWithTheForeground", kSpike, 748, {743, 738, 733, 728}},
                      PathCase{"PillarMovesWithTheForeground", kPillar, 748, {743, 738, 733, 728}},
                      PathCase{"BombMovesNineThenEight", kBomb, 748, {739, 731, 723, 715}},
                      PathCase{"CarrierMovesNineThenEight", kCarrier, 748, {739, 731, 723, 715}},
                      PathCase{"FlyerMovesNineThenEight", kFlyer, 748, {739, 731, 723, 715}}),
    [](const auto& info) { return std::string(info.param.name); });

// A flyer's start position and its Y after one frame; a rising Y is a dive and a falling Y a
// climb.
struct FlyerCase {
    const char* name;
    std::int32_t x, y;
    std::int32_t yAfterFrame;
};

class FlyerHeight : public ::testing::TestWithParam<FlyerCase> {};

// Traced with the rule noted below. 704 becomes 700.5, which rounds to 700, inside the window, so
// Y gains 12. 706 becomes 702 and keeps Y, so the window ends between 700 and 702. In the same way
// 550 becomes 546 and dives, while 548 becomes 544 and does not. 428 becomes 424 and climbs 10,
// while 430 becomes 426 and holds.
TEST_P(FlyerHeight, DivesOverTheMiddleAndClimbsAwayPastIt) {
    const FlyerCase& c = GetParam();
    EnemyFixture f;
    // A flyer is 52 tall, so Y 268 puts its bottom at 320, fifty above 370, while 269 no longer
    // dives. At INT_MIN + 5 a climb of 10 would leave the int32 range, and the expected Y shows
    // the climb is skipped.
    const Sprite& e = f.Place(1, kFlyer, c.x, c.y);
    f.g.MEnemy();
    EXPECT_EQ(e.Y, c.yAfterFrame);
}

// The dive window and the climb line apply to x after the flyer's own move
// (x - 3.5, halves to even).
INSTANTIATE_TEST_SUITE_P(
    Moves, FlyerHeight,
    ::testing::Values(FlyerCase{"DivesAtTheRightEdgeOfTheWindow", 704, 0, 12},
                      FlyerCase{"KeepsItsHeightRightOfTheWindow", 706, 0, 0},
                      FlyerCase{"DivesNearTheLeftEdgeOfTheWindow", 550, 0, 12},
                      FlyerCase{"KeepsItsHeightBetweenWindowAndClimbLine", 548, 0, 0},
                      FlyerCase{"DivesWhileItsBottomIsFiftyAboveTheGround", 600, 268, 280},
                      FlyerCase{"StopsDivingCloserToTheGround", 600, 269, 269},
                      FlyerCase{"ClimbsAtTheClimbLine", 428, 100, 90},
                      FlyerCase{"KeepsItsHeightJustRightOfTheClimbLine", 430, 100, 100},
                      FlyerCase{"ClimbsWithoutLimit", 100, -500, -510},
                      FlyerCase{"AClimbBeyondTheIntegerRangeKeepsTheHeight", 100, INT_MIN + 5, INT_MIN + 5}),
    [](const auto& info) { return std::string(info.param.name); });

// The helicopter type and the FrameX of its second animation cell, which equals the one-cell width
// the loader gives that type (199 for the flyer, 226 for the carrier).
struct CellCase {
    const char* name;
    std::int32_t type;
    std::int16_t secondCell;
};

class RotorCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(RotorCells, AlternateEveryFrameOnScreen) {
    const CellCase& c = GetParam();
    EnemyFixture f;
    const Sprite& e = f.Place(1, c.type, 400, 0);
    // At X 400 the sprite is on screen, so FrameX flips between the second cell and 0 on each
    // frame, starting with the second.
    const std::array<std::int16_t, 3> expected{c.secondCell, 0, c.secondCell};
    for (std::int16_t cell : expected) {
        f.g.MEnemy();
        EXPECT_EQ(e.FrameX, cell);
    }
}

INSTANTIATE_TEST_SUITE_P(Helicopters, RotorCells,
                         ::testing::Values(CellCase{"Flyer", kFlyer, 199}, CellCase{"Carrier", kCarrier, 226}),
                         [](const auto& info) { return std::string(info.param.name); });

// At X 900 the flyer is still waiting right of the screen, so neither its rotor cell nor its
// height changes.
TEST(EnemyPath, WaitingHelicoptersDoNotAnimate) {
    EnemyFixture f;
    const Sprite& flyer = f.Place(1, kFlyer, 900, 0);
    f.g.MEnemy();
    EXPECT_EQ(flyer.FrameX, 0);
    EXPECT_EQ(flyer.Y, 0);
}

struct EdgeCase {
    const char* name;
    std::int32_t type;
    std::int32_t x;
    bool removed;
};

class LeftEdge : public ::testing::TestWithParam<EdgeCase> {};

// X becomes kRemoved once the enemy's left edge is at 0 or less after its move. A dome at 5 moves
// 5 to 0 and is removed, while one at 6 stops at 1. A flyer at 8 moves 9, past 0, while one at 10
// is left at 1.
TEST_P(LeftEdge, RemovesAnEnemyWhoseLeftEdgeReachesZero) {
    const EdgeCase& c = GetParam();
    EnemyFixture f;
    const Sprite& e = f.Place(1, c.type, c.x, 0);
    f.g.MEnemy();
    EXPECT_EQ(e.X == game::FrmSprite::kRemoved, c.removed) << "x is " << e.X;
}

INSTANTIATE_TEST_SUITE_P(Positions, LeftEdge,
                         ::testing::Values(EdgeCase{"ReachingZero", kDome, 5, true},
                                           EdgeCase{"StillOnePixelIn", kDome, 6, false},
                                           EdgeCase{"FlyerPassingZero", kFlyer, 8, true},
                                           EdgeCase{"FlyerStillIn", kFlyer, 10, false},
                                           EdgeCase{"PlacedLeftOfTheScreen", kDome, -250, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BombCase {
    const char* name;
    std::int32_t startY;
    int framesToExplode;
    std::int32_t explosionX, explosionY;
};

class FallingBomb : public ::testing::TestWithParam<BombCase> {};

// Runs framesToExplode - 1 frames that only drop the bomb by 5 each, then one frame that removes
// it and starts ExplosionA at tick 16 with one sound, leaving ExplosionB idle. From 355 the bomb
// passes 360, 365 and 370 and explodes on the fourth frame. From 366, 370 or 380 it explodes on
// the first.
TEST_P(FallingBomb, FallsFivePerFrameAndExplodesAboveTheGround) {
    const BombCase& c = GetParam();
    EnemyFixture f;
    const Sprite& bomb = f.Place(1, kBomb, 500, c.startY);
    for (int frame = 1; frame < c.framesToExplode; ++frame) {
        f.g.MEnemy();
        EXPECT_EQ(bomb.Y, c.startY + 5 * frame);
        EXPECT_FALSE(f.g.ExplosionA.Active);
    }
    // Sounds is checked before the exploding frame, which ties the single sound to that frame.
    EXPECT_TRUE(f.Sounds().empty());
    f.g.MEnemy();
    EXPECT_EQ(bomb.X, game::FrmSprite::kRemoved);
    EXPECT_TRUE(f.g.ExplosionA.Active);
    EXPECT_EQ(f.g.ExplosionA.Tick(), 16);
    EXPECT_EQ(f.g.ExplosionA.X, c.explosionX);
    EXPECT_EQ(f.g.ExplosionA.Y, c.explosionY);
    EXPECT_FALSE(f.g.ExplosionB.Active);
    EXPECT_EQ(f.Sounds(), std::vector<std::string>{"explosion.wav"});
}

INSTANTIATE_TEST_SUITE_P(
    Heights, FallingBomb,
    ::testing::Values(BombCase{"FromAboveUntilItsTopPasses370", 355, 4, 472, 300},
                      BombCase{"AtTheGroundLineItFallsOnceMore", 370, 1, 496, 300},
                      BombCase{"JustAboveTheGroundLine", 366, 1, 496, 296},
                      BombCase{"PlacedBelowTheGroundLineItExplodesWhereItIs", 380, 1, 496, 305}),
    [](const auto& info) { return std::string(info.param.name); });

// At X 800 the bomb is still waiting, so it only closes in by 2 and its Y stays at 360.
TEST(FallingBomb, WaitsWithoutFallingUntilItIsOnScreen) {
    EnemyFixture f;
    const Sprite& bomb = f.Place(1, kBomb, 800, 360);
    f.g.MEnemy();
    EXPECT_EQ(bomb.X, 798);
    EXPECT_EQ(bomb.Y, 360);
}

// Types -1 and 1000 match no named type, and both move 5 in one frame, as kSpike does.
TEST(EnemyPath, OutOfRangeTypesTravelAsGroundObjects) {
    EnemyFixture f;
    const Sprite& low = f.Place(1, -1, 400, 0);
    const Sprite& high = f.Place(2, 1000, 400, 0);
    f.g.MEnemy();
    EXPECT_EQ(low.X, 395);
    EXPECT_EQ(high.X, 395);
}

}  // namespace
