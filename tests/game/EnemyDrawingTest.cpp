#include <gtest/gtest.h>

#include "EnemyFixture.h"

namespace {

using namespace testing_support;
using testing_support::PrintTo;  // found by argument lookup: cases print as their names

constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kGreen = 0xFF00FF00u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;

// Masks are white where the scene shows through; a pixel where the mask is
// black and the picture coloured shows the colour, one where the mask is white
// and the picture black keeps the scene.
TEST(DrawEnemies, CutsTheMaskOutThenAddsThePictureFromTheCurrentCell) {
    EnemyFixture f;
    f.Picture("imgmask", kFlyer).SetPixel(199 + 3, 4, kBlack);
    f.Picture("imgenemy", kFlyer).SetPixel(199 + 3, 4, kRed);
    f.Picture("imgmask", kFlyer).SetPixel(3, 4, kBlack);  // the same spot of the other cell
    f.Picture("imgenemy", kFlyer).SetPixel(3, 4, kBlue);
    Sprite& e = f.Place(5, kFlyer, 100, 50);
    e.FrameX = 199;
    f.g.screen.Fill(kGrey);
    f.g.DrawEnemies(5);
    EXPECT_EQ(f.g.screen.Pixel(103, 54), kRed);
    EXPECT_EQ(f.g.screen.Pixel(104, 54), kGrey);
}

TEST(DrawEnemies, ASecondCarrierOnItsSecondRotorCellShowsAsASilhouetteDuringADrop) {
    EnemyFixture f;
    for (int cell : {0, 226}) {
        f.Picture("imgmask", kCarrier).SetPixel(cell + 10, 10, kBlack);
        f.Picture("imgenemy", kCarrier).SetPixel(cell + 10, 10, kRed);
    }
    for (int k = 0; k <= 5; ++k) f.Picture("pichel", k).SetPixel(10, 10, kGreen);
    const Sprite& dropping = f.Place(1, kCarrier, 547, 50);  // enters the drop window this frame
    Sprite& other = f.Place(2, kCarrier, 300, 200);
    other.FrameX = 226;
    f.g.screen.Fill(kGrey);
    f.g.MEnemy();
    ASSERT_TRUE(f.g.CarrierPaused);
    EXPECT_EQ(f.g.screen.Pixel(dropping.X + 10, dropping.Y + 10), kGreen);
    EXPECT_EQ(f.g.screen.Pixel(other.X + 10, other.Y + 10), kBlack);
    EXPECT_EQ(f.g.screen.Pixel(other.X + 11, other.Y + 10), kGrey);
}

// Nothing may be drawn for an enemy without a picture: no crash, and no black
// hole cut by a mask without its picture.
struct NoPictureCase {
    const char* name;
    std::int32_t type;
    bool carrierPaused;
    std::int32_t carrierTick;
    std::int16_t slot;
};

class DrawWithoutPicture : public ::testing::TestWithParam<NoPictureCase> {};

TEST_P(DrawWithoutPicture, LeavesTheScreenAsItWas) {
    const NoPictureCase& c = GetParam();
    EnemyFixture f;
    Sprite& e = f.Place(1, c.type, 100, 50);
    e.Width = 226;
    e.Height = 90;
    f.g.CarrierPaused = c.carrierPaused;
    f.g.CarrierTick = c.carrierTick;
    f.g.screen.Fill(kGrey);
    const QImage before = f.g.screen.Image().copy();
    f.g.DrawEnemies(c.slot);
    EXPECT_EQ(f.g.screen.Image(), before);
}

INSTANTIATE_TEST_SUITE_P(Lookups, DrawWithoutPicture,
                         ::testing::Values(NoPictureCase{"TypeBelowZero", -1, false, 0, 1},
                                           NoPictureCase{"TypeAbove17", 18, false, 0, 1},
                                           NoPictureCase{"LargeType", 100000, false, 0, 1},
                                           NoPictureCase{"DropCountSix", kCarrier, true, 6, 1},
                                           NoPictureCase{"DropCountNegative", kCarrier, true, -1, 1},
                                           NoPictureCase{"SlotZero", kPillar, false, 0, 0},
                                           NoPictureCase{"SlotAfterTheTable", kPillar, false, 0, 56}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawEnemies, AnEnemyWithoutAPictureStillCollides) {
    EnemyFixture f;
    f.g.TankX = 0;
    f.Place(1, 18, 100, 300);
    f.g.screen.Fill(kGrey);
    f.g.MEnemy();
    EXPECT_EQ(f.g.HitPoints, 90);
}

}  // namespace
