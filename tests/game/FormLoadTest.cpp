/*
 * Loads level text through GameFixture::Load and checks the state Form_Load leaves: the start
 * values, the copied background, enemies built from E sections and boss settings from GEN. Level
 * text is made of CRLF lines under bracketed section names. Load(nullptr) writes no level file of
 * its own, so a file put in the folder beforehand is what gets read. Each test owns its fixture,
 * so the pictures and files prepared before Load are what the load sees.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace {

using testing_support::GameFixture;

// BOSS is kept as text in BossLevel and BOSSTOTAL as a number; lblgen[5] shows the hit points as
// text from the start.
TEST(FormLoad, ResetsTheStateToItsStartValues) {
    GameFixture f;
    auto& g = f.Load("[GEN]\r\nBOSS=1\r\nBOSSTOTAL=3\r\n");
    EXPECT_TRUE(g.Running);
    EXPECT_TRUE(g.PlayToggle);
    EXPECT_EQ(g.FrameInterval, 50);
    EXPECT_EQ(g.HitPoints, 100);
    EXPECT_EQ(g.BoostEnergy, 100);
    EXPECT_EQ(g.CloakEnergy, 25);
    EXPECT_EQ(g.SpecialsLeft, 3);
    EXPECT_EQ(g.BossLevel, "1");
    EXPECT_EQ(g.BossTotal, 3);
    EXPECT_EQ(g.BossStep, 0);
    EXPECT_EQ(g.TankWidth, 188);
    EXPECT_EQ(g.TankHeight, 98);
    EXPECT_EQ(g.TankY, 272);
    EXPECT_EQ(g.BackWidth, 1000);
    EXPECT_EQ(g.BackHeight, 370);
    EXPECT_EQ(g.ForeWidth, 800);
    EXPECT_EQ(g.ForeHeight, 174);
    EXPECT_EQ(g.BulletWidth, 25);
    EXPECT_EQ(g.BulletHeight, 10);
    EXPECT_EQ(g.ExplosionA.Width, 71);
    EXPECT_EQ(g.ExplosionA.Height, 76);
    EXPECT_EQ(g.ExplosionB.Width, 149);
    EXPECT_EQ(g.ExplosionB.Height, 107);
    EXPECT_EQ(g.lblgen[5].Caption, "100");
    EXPECT_FALSE(g.lblpowerup.Visible);
}

TEST(FormLoad, CopiesTheBackgroundIntoTheGameWindowsBox) {
    GameFixture f;
    // Marking the last pixel proves that the copy into imgenemy0 covers the whole 1000x370 picture
    // and not just part of it.
    f.store.GetMutable("frmimages", "imgback", 0)->SetPixel(999, 369, 0xFF123456u);
    auto& g = f.Load();
    ASSERT_EQ(g.imgenemy0.Width(), 1000);
    ASSERT_EQ(g.imgenemy0.Height(), 370);
    EXPECT_EQ(g.imgenemy0.Pixel(999, 369), 0xFF123456u);
}

struct EnemyCase {
    const char* name;
    const char* entry;  // the lines of section E1
    std::int32_t x, y, type, width, height;
    bool airborne;
};

void PrintTo(const EnemyCase& c, std::ostream* os) { *os << c.name; }

class LoadedEnemy : public ::testing::TestWithParam<EnemyCase> {};

TEST_P(LoadedEnemy, TakesPositionTypeAndSize) {
    const EnemyCase& c = GetParam();
    GameFixture f;
    auto& g = f.Load((std::string("[E1]\r\n") + c.entry).c_str());
    const Sprite& e = g.Enemies[1];
    EXPECT_EQ(e.X, c.x);
    EXPECT_EQ(e.Y, c.y);
    EXPECT_EQ(e.EnemyType, c.type);
    EXPECT_EQ(e.Width, c.width);
    EXPECT_EQ(e.Height, c.height);
    EXPECT_EQ(e.Airborne != 0, c.airborne);
}

// X in the file counts in tens from 750, so 1 gives 760 and 12 gives 870. The value is first
// rounded half to even: 12.5 gives 12 (870) and 13.5 gives 14 (890). Width and height come from
// the type's picture; type 18 has none and keeps 0. X=N marks the slot removed (9999) and leaves
// Y, type and size at 0. Only the cases for types 0 and 4 expect Airborne set.
INSTANTIATE_TEST_SUITE_P(
    Entries, LoadedEnemy,
    ::testing::Values(EnemyCase{"Pillar", "X=12\r\nY=100\r\nT=0\r\n", 870, 100, 0, 39, 95, true},
                      EnemyCase{"Dome", "X=1\r\nY=340\r\nT=1\r\n", 760, 340, 1, 30, 30, false},
                      EnemyCase{"Bomb", "X=1\r\nY=3\r\nT=2\r\n", 760, 3, 2, 52, 14, false},
                      EnemyCase{"CarrierTakesOneCell", "X=1\r\nY=3\r\nT=3\r\n", 760, 3, 3, 226, 90, false},
                      EnemyCase{"FlyerTakesOneCell", "X=1\r\nY=3\r\nT=4\r\n", 760, 3, 4, 199, 52, true},
                      EnemyCase{"Spike", "X=1\r\nY=3\r\nT=5\r\n", 760, 3, 5, 30, 150, false},
                      EnemyCase{"CopyOfPillar", "X=1\r\nY=3\r\nT=9\r\n", 760, 3, 9, 39, 95, false},
                      EnemyCase{"HalfDownToEven", "X=12.5\r\nY=0\r\nT=1\r\n", 870, 0, 1, 30, 30, false},
                      EnemyCase{"HalfUpToEven", "X=13.5\r\nY=0\r\nT=1\r\n", 890, 0, 1, 30, 30, false},
                      EnemyCase{"TypeWithoutSheetKeepsSize", "X=1\r\nY=0\r\nT=18\r\n", 760, 0, 18, 0, 0, false},
                      EnemyCase{"OverflowKeepsX", "X=3277\r\nY=5\r\nT=1\r\n", 0, 5, 1, 30, 30, false},
                      EnemyCase{"Removed", "X=N\r\nY=5\r\nT=1\r\n", 9999, 0, 0, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A value that fails to convert reuses the integer the previous entry left behind. E2 keeps 20, 40
// and 3, so X is 750 + 20 * 10 = 950. E3's N removes it. E4 gives only X and still inherits type
// 3.
TEST(FormLoad, AFailedConversionKeepsThePreviousEntrysIntegers) {
    GameFixture f;
    auto& g = f.Load("[E1]\r\nX=20\r\nY=40\r\nT=3\r\n[E2]\r\nX=n\r\nY=\r\nT=x\r\n[E3]\r\nX=N\r\n[E4]\r\nX=5\r\n");
    EXPECT_EQ(g.Enemies[2].X, 950);  // "n" is not "N": built from entry 1's integers
    EXPECT_EQ(g.Enemies[2].Y, 40);
    EXPECT_EQ(g.Enemies[2].EnemyType, 3);
    EXPECT_EQ(g.Enemies[3].X, 9999);
    EXPECT_EQ(g.Enemies[4].X, 800);
    EXPECT_EQ(g.Enemies[4].EnemyType, 3);
}

// E0 is never read as an enemy, E1 to E54 are removed, and E55, the last slot, is read: its X of 2
// gives 770.
TEST(FormLoad, EntryZeroIsIgnoredAndEntryFiftyFiveIsRead) {
    GameFixture f;
    std::string level = "[E0]\r\nX=1\r\nY=1\r\nT=1\r\n";
    for (int i = 1; i <= 54; ++i) level += "[E" + std::to_string(i) + "]\r\nX=N\r\n";
    level += "[E55]\r\nX=2\r\nY=7\r\nT=5\r\n";
    auto& g = f.Load(level.c_str());
    EXPECT_EQ(g.Enemies[1].X, 9999);
    EXPECT_EQ(g.Enemies[55].X, 770);
    EXPECT_EQ(g.Enemies[55].EnemyType, 5);
}

// With no file every entry converts from zeros: X 0 gives 750, and type 0 is the pillar at 39x95.
TEST(FormLoad, WithoutALevelFileEverySlotHoldsTheSamePillar) {
    GameFixture f;
    auto& g = f.Load(nullptr);
    EXPECT_EQ(g.BossLevel, "");
    EXPECT_EQ(g.BossTotal, 0);
    for (int i = 1; i <= 55; ++i) {
        EXPECT_EQ(g.Enemies[i].X, 750);
        EXPECT_EQ(g.Enemies[i].Y, 0);
        EXPECT_EQ(g.Enemies[i].EnemyType, 0);
        EXPECT_EQ(g.Enemies[i].Width, 39);
        EXPECT_EQ(g.Enemies[i].Height, 95);
        EXPECT_NE(g.Enemies[i].Airborne, 0);
    }
}

// The file is written as level101.ini, while the other tests use LEVEL101.ini, and both spellings
// are read.
TEST(FormLoad, ALevelSavedInLowerCaseIsPlayed) {
    GameFixture f;
    f.folder.Write("level101.ini", "[GEN]\r\nBOSS=1\r\n");
    auto& g = f.Load(nullptr);
    EXPECT_EQ(g.BossLevel, "1");
}

// BOSS keeps its text even though BOSSTOTAL fails to convert; the failed number leaves BossTotal
// at 0.
TEST(FormLoad, ABossTotalThatIsNoNumberLeavesZero) {
    GameFixture f;
    auto& g = f.Load("[GEN]\r\nBOSS=2\r\nBOSSTOTAL=many\r\n");
    EXPECT_EQ(g.BossLevel, "2");
    EXPECT_EQ(g.BossTotal, 0);
}

}  // namespace
