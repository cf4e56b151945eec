#include <gtest/gtest.h>

#include "EnemyFixture.h"

namespace {

using namespace testing_support;
using testing_support::PrintTo;  // found by argument lookup: cases print as their names

constexpr std::uint32_t DropFrameColour(int k) { return 0xFF000010u + static_cast<std::uint32_t>(k); }

// Each drop frame carries its own colour at its top-left pixel, so the screen
// tells which one was drawn.
struct CarrierFixture : EnemyFixture {
    CarrierFixture() {
        for (int k = 0; k <= 5; ++k) Picture("pichel", k).SetPixel(0, 0, DropFrameColour(k));
    }
    std::uint32_t DrawnAt(const Sprite& e) const { return g.screen.Pixel(e.X, e.Y); }
    void Frame() {
        g.screen.Fill(kBlack);
        g.MEnemy();
    }
};

TEST(CarrierDrop, StopsAt544ShowsDropFramesOneToFourAndReleasesAt517) {
    CarrierFixture f;
    // In the last slot: the bomb takes a lower slot, which this pass has
    // already gone by, so it stays where it was released.
    const Sprite& carrier = f.Place(55, kCarrier, 748, 50);
    int frames = 0;
    while (!f.g.CarrierPaused && frames < 40) {
        f.Frame();
        ++frames;
    }
    ASSERT_TRUE(f.g.CarrierPaused);
    EXPECT_EQ(frames, 26);
    EXPECT_EQ(carrier.X, 539);  // stopped at 544, then moved with the foreground
    EXPECT_EQ(carrier.FrameX, 0);
    for (int k = 1; k <= 4; ++k) {
        if (k > 1) f.Frame();
        EXPECT_EQ(f.g.CarrierTick, k);
        EXPECT_EQ(f.DrawnAt(carrier), DropFrameColour(k)) << "drop frame " << k;
    }
    EXPECT_EQ(f.g.Enemies[54].X, game::FrmSprite::kRemoved);
    f.Frame();
    EXPECT_FALSE(f.g.CarrierPaused);
    EXPECT_EQ(f.g.CarrierTick, 6);
    EXPECT_EQ(carrier.X, 507);
    EXPECT_NE(f.DrawnAt(carrier), DropFrameColour(5));

    const Sprite& bomb = f.g.Enemies[54];
    EXPECT_EQ(bomb.X, 517);
    EXPECT_EQ(bomb.Y, 50 + 90 - 5);
    EXPECT_EQ(bomb.EnemyType, kBomb);
    EXPECT_EQ(bomb.Width, 52);
    EXPECT_EQ(bomb.Height, 14);
    EXPECT_EQ(bomb.FrameX, 0);
    EXPECT_EQ(bomb.FrameY, 0);
    EXPECT_NE(bomb.Airborne, 0);
}

TEST(CarrierDrop, ABombInALaterSlotFallsInTheFrameItIsReleased) {
    CarrierFixture f;
    f.Place(1, kCarrier, 520, 50);
    f.g.CarrierPaused = true;
    f.g.CarrierTick = 4;
    f.Frame();
    const Sprite& bomb = f.g.Enemies[55];
    EXPECT_EQ(bomb.EnemyType, kBomb);
    EXPECT_EQ(bomb.X, 513);  // released at 521: its own move rounds 517.5 to 518, then the foreground's 5
    EXPECT_EQ(bomb.Y, 140);
}

TEST(CarrierDrop, TheBombTakesTheHighestEmptySlot) {
    CarrierFixture f;
    f.Place(20, kCarrier, 520, 50);
    f.FillEmptySlots();
    f.g.Enemies[10].X = game::FrmSprite::kRemoved;
    f.g.Enemies[40].X = game::FrmSprite::kRemoved;
    f.g.CarrierPaused = true;
    f.g.CarrierTick = 4;
    f.Frame();
    EXPECT_EQ(f.g.Enemies[40].EnemyType, kBomb);
    EXPECT_EQ(f.g.Enemies[10].X, game::FrmSprite::kRemoved);
}

TEST(CarrierDrop, WithNoEmptySlotTheDropEndsWithoutABomb) {
    CarrierFixture f;
    f.Place(20, kCarrier, 520, 50);
    f.FillEmptySlots();
    f.g.CarrierPaused = true;
    f.g.CarrierTick = 4;
    f.Frame();
    EXPECT_FALSE(f.g.CarrierPaused);
    EXPECT_EQ(f.g.CarrierTick, 6);
    for (int i = 1; i <= game::FrmSprite::kEnemySlots; ++i) {
        EXPECT_EQ(f.g.Enemies[i].EnemyType, i == 20 ? kCarrier : kPillar) << "slot " << i;
        EXPECT_NE(f.g.Enemies[i].X, game::FrmSprite::kRemoved) << "slot " << i;
    }
}

TEST(CarrierDrop, EveryCarrierOnScreenShowsTheDropFramesAndCounts) {
    CarrierFixture f;
    const Sprite& first = f.Place(1, kCarrier, 547, 50);  // moves into the drop window: 543.5 rounds to 544
    const Sprite& second = f.Place(2, kCarrier, 300, 200);
    f.Frame();
    EXPECT_TRUE(f.g.CarrierPaused);
    EXPECT_EQ(f.g.CarrierTick, 2);
    EXPECT_EQ(f.DrawnAt(first), DropFrameColour(1));
    EXPECT_EQ(f.DrawnAt(second), DropFrameColour(2));
    EXPECT_EQ(second.FrameX, 0);  // no rotor turns while a drop is under way
}

TEST(CarrierDrop, WhicheverCarrierBringsTheCountToFiveDropsTheBomb) {
    CarrierFixture f;
    f.Place(1, kCarrier, 400, 50);
    f.Place(2, kCarrier, 300, 200);
    f.g.CarrierPaused = true;
    f.g.CarrierTick = 3;
    f.Frame();
    const Sprite& bomb = f.g.Enemies[55];
    ASSERT_EQ(bomb.EnemyType, kBomb);
    EXPECT_EQ(bomb.Y, 200 + 90 - 5 + 5);  // below the second carrier, already fallen once
    EXPECT_EQ(bomb.X, 293);                // released at 301, moved 8 since
}

TEST(CarrierDrop, ADropLeftUnfinishedWaitsForTheNextCarrier) {
    CarrierFixture f;
    f.g.CarrierPaused = true;
    f.g.CarrierTick = 2;
    f.Frame();
    EXPECT_EQ(f.g.CarrierTick, 2);
    const Sprite& next = f.Place(1, kCarrier, 400, 50);
    f.Frame();
    EXPECT_EQ(f.g.CarrierTick, 3);
    EXPECT_EQ(f.DrawnAt(next), DropFrameColour(3));
}

}  // namespace
