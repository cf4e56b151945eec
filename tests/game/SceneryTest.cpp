/*
 * Checks the landscape and the tank's drawing. DrawBG scrolls a 1000-column background and an
 * 800-column foreground. DrawTank masks in one cell of the tank sheet and spends or recharges the
 * cloak's energy. Pictures carry numbered columns or marked pixels, so a screen pixel tells what
 * was drawn there. Each layer is drawn twice, side by side, so its wrap seam is covered, and the
 * foreground goes through its mask over the background. The cloak tests read the energy from the
 * lblgen[10] caption frame by frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "GameFixture.h"

namespace {

using testing_support::GameFixture;

constexpr std::uint32_t kOpaque = 0xFF000000u;

// Row 0 of each layer's picture carries its column number, so a screen pixel
// tells which picture column was drawn there.
std::uint32_t ColumnColour(int column) { return kOpaque | 0x100000u | static_cast<std::uint32_t>(column + 1); }
int ColumnOf(std::uint32_t pixel) {
    // Any pixel without the marker, such as the background colour, gives -1.
    if ((pixel & 0xFF0000u) != 0x100000u) return -1;
    return static_cast<int>(pixel & 0xFFFFu) - 1;
}

struct NumberedScenery : GameFixture {
    NumberedScenery() {
        platform::Surface* back = store.GetMutable("frmimages", "imgback", 0);
        for (int c = 0; c < 1000; ++c) back->SetPixel(c, 0, ColumnColour(c));
        // The foreground comes from frmsprite and the background from frmimages. The foreground
        // mask is opaque black along row 0, so there the foreground's pixels replace the
        // background.
        platform::Surface* fore = store.GetMutable("frmsprite", "imgfore", 0);
        platform::Surface* foreMask = store.GetMutable("frmsprite", "imgfore", 1);
        for (int c = 0; c < 800; ++c) {
            fore->SetPixel(c, 0, ColumnColour(c));
            foreMask->SetPixel(c, 0, kOpaque);
        }
        Load();
    }
    static constexpr int kForeTop = 196;  // 370 - 174
};

struct ScrollCase {
    const char* name;
    int frames;
    int backScroll, foreScroll;                      // after the last frame
    std::vector<std::pair<int, int>> backColumns;  // screen x -> background column
    std::vector<std::pair<int, int>> foreColumns;  // screen x -> foreground column
};
void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

class SceneryScroll : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(SceneryScroll, DrawsBothCopiesOfEachLayerAtTheirPositions) {
    const ScrollCase& c = GetParam();
    NumberedScenery f;
    game::FrmSprite& g = *f.game;
    for (int i = 0; i < c.frames; ++i) g.DrawBG();
    EXPECT_EQ(g.BackScroll, c.backScroll);
    EXPECT_EQ(g.ForeScroll, c.foreScroll);
    // The background is checked on row 0 and the foreground on its own top row.
    for (auto [x, column] : c.backColumns) EXPECT_EQ(ColumnOf(g.screen.Pixel(x, 0)), column) << "background at x " << x;
    for (auto [x, column] : c.foreColumns)
        EXPECT_EQ(ColumnOf(g.screen.Pixel(x, NumberedScenery::kForeTop)), column) << "foreground at x " << x;
    EXPECT_EQ(g.screen.Pixel(0, 370), game::FrmSprite::kBackColour) << "nothing is drawn below the landscape";
}

// The background scrolls 1 per frame over 1000 columns and the foreground 5 per frame over 800,
// each scroll wrapping back to 0. After 750 frames the background shows column 750 at x 0, and its
// second copy starts at x 1000 - 750 = 250. The foreground is at 3750 mod 800 = 550, with its seam
// at 800 - 550 = 250. After 1000 frames the foreground is at 5000 mod 800 = 200, with its seam at
// 600.
INSTANTIATE_TEST_SUITE_P(
    Frames, SceneryScroll,
    ::testing::Values(
        ScrollCase{"First", 1, -1, -5, {{0, 1}, {749, 750}}, {{0, 5}, {749, 754}}},
        ScrollCase{"ForegroundWraps", 160, -160, 0, {{0, 160}, {749, 909}}, {{0, 0}, {749, 749}}},
        ScrollCase{"SeamsAt250", 750, -750, -550, {{0, 750}, {249, 999}, {250, 0}, {749, 499}},
                   {{0, 550}, {249, 799}, {250, 0}, {749, 499}}},
        ScrollCase{"BackgroundWraps", 1000, 0, -200, {{0, 0}, {749, 749}}, {{0, 200}, {599, 799}, {600, 0}, {749, 149}}},
        ScrollCase{"AfterTheWrap", 1001, -1, -205, {{0, 1}, {749, 750}}, {{0, 205}, {594, 799}, {595, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SceneryForeground, IsMaskedOverTheBackground) {
    GameFixture f;
    // The first frame draws the background from x -1 and the foreground from x -5.
    f.store.GetMutable("frmimages", "imgback", 0)->SetPixel(11, 200, 0x123456u);
    f.store.GetMutable("frmsprite", "imgfore", 1)->SetPixel(15, 4, 0xFF00FFu);
    f.store.GetMutable("frmsprite", "imgfore", 0)->SetPixel(15, 4, 0x00AB00u);
    game::FrmSprite& g = f.Load();
    g.DrawBG();
    // Background column 11 and foreground column 15 both land at x 10, and foreground row 4 lands
    // at y 196 + 4 = 200. 0x123456 AND 0xFF00FF OR 0x00AB00 gives 0x12AB56.
    EXPECT_EQ(g.screen.Pixel(10, 200), kOpaque | 0x12AB56u);
}

// ---- the tank ----

constexpr std::uint32_t kScene = kOpaque | 0x102030u;
constexpr std::uint32_t kFirstCell = kOpaque | 0x400000u;
constexpr std::uint32_t kSecondCell = kOpaque | 0x004000u;
constexpr std::uint32_t kThrusters = kOpaque | 0x000040u;
constexpr std::uint32_t kLastColumn = kOpaque | 0x080808u;
constexpr std::uint32_t kColumnBefore = kOpaque | 0x800000u;

struct TankCase {
    const char* name;
    std::int16_t frameX, frameY;
    std::int32_t cloakRow;
    int dx;  // column of the tank checked, on its top row
    std::uint32_t expected;
};
void PrintTo(const TankCase& c, std::ostream* os) { *os << c.name; }

class TankDrawing : public ::testing::TestWithParam<TankCase> {};

TEST_P(TankDrawing, MasksThenOrsTheCell) {
    const TankCase& c = GetParam();
    GameFixture f;
    platform::Surface* mask = f.store.GetMutable("frmimages", "tank", 1);
    platform::Surface* sheet = f.store.GetMutable("frmimages", "tank", 2);
    // The mask is opaque only at columns 10, 198 and 374 of row 0. The sheet marks column 10 of
    // the first cell, column 10 of the second cell (188 + 10), row 98 for the jump, and columns
    // 374 and 375, the second cell's last two.
    for (int x : {10, 198, 374}) mask->SetPixel(x, 0, kOpaque);
    sheet->SetPixel(10, 0, kFirstCell);
    sheet->SetPixel(198, 0, kSecondCell);
    sheet->SetPixel(10, 98, kThrusters);
    sheet->SetPixel(374, 0, kColumnBefore);
    sheet->SetPixel(375, 0, kLastColumn);
    game::FrmSprite& g = f.Load();
    g.screen.Fill(kScene);
    g.TankX = 100;
    g.TankFrameX = c.frameX;
    g.TankFrameY = c.frameY;
    g.CloakRow = c.cloakRow;
    g.DrawTank();
    // Checked on the tank's top row, at TankX 100 plus dx.
    EXPECT_EQ(g.screen.Pixel(100 + c.dx, g.TankY), c.expected);
}

// Row 98 of the sheet is still drawn over the mask's row 0. Cloaked (CloakRow 98) skips the mask,
// so the cell is ORed into the scene. The second cell spans sheet columns 188 to 375: dx 186 reads
// column 374 under its mask pixel, and dx 187 reads column 375, which has none.
INSTANTIATE_TEST_SUITE_P(
    Cells, TankDrawing,
    ::testing::Values(TankCase{"SceneShowsWhereMaskIsWhite", 0, 0, 0, 11, kScene},
                      TankCase{"FirstWheelCell", 0, 0, 0, 10, kFirstCell},
                      TankCase{"SecondWheelCell", 188, 0, 0, 10, kSecondCell},
                      TankCase{"JumpPictureOverGroundMask", 0, 98, 0, 10, kThrusters},
                      TankCase{"CloakedHasNoMask", 0, 0, 98, 10, kScene | kFirstCell},
                      TankCase{"CloakedJumpHasNoMask", 0, 98, 98, 10, kScene | kThrusters},
                      TankCase{"SecondCellsLastColumnIsUnmasked", 188, 0, 0, 187, kScene | kLastColumn},
                      TankCase{"SecondCellsColumnBeforeIsMasked", 188, 0, 0, 186, kColumnBefore}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the cloak's energy ----

TEST(TankCloak, FullEnergyLasts24FramesThenRechargesIn100Steps) {
    // Full energy 25 costs 1 per cloaked frame, shown as 24 down to 1. The frame that reaches 0
    // ends the cloak and recharges 0.25 at once. 99 more steps of 0.25 reach 25, which then holds.
    GameFixture f;
    game::FrmSprite& g = f.Load();
    g.CloakRow = 98;
    for (int shown = 24; shown >= 1; --shown) {
        g.DrawTank();
        EXPECT_EQ(g.lblgen[10].Caption, std::to_string(shown));
        // The cloak stays on through each of the first 24 frames.
        ASSERT_EQ(g.CloakRow, 98);
    }
    g.DrawTank();  // reaches 0: the cloak ends and the first recharge step follows at once
    EXPECT_EQ(g.CloakRow, 0);
    EXPECT_EQ(g.lblgen[10].Caption, "0.25");
    for (int step = 2; step <= 99; ++step) g.DrawTank();
    EXPECT_EQ(g.lblgen[10].Caption, "24.75");
    g.DrawTank();
    EXPECT_EQ(g.lblgen[10].Caption, "25");
    g.DrawTank();
    EXPECT_EQ(g.CloakEnergy, 25);
    EXPECT_EQ(g.lblgen[10].Caption, "25");
}

TEST(TankCloak, CloakingOnAQuarterPassesZeroAndStaysOn) {
    GameFixture f;
    game::FrmSprite& g = f.Load();
    g.CloakEnergy = 0.25;
    g.CloakRow = 98;
    g.DrawTank();
    g.DrawTank();
    // Starting at 0.25, the energy passes 0 to -0.75 and the cloak stays on, unlike landing
    // exactly on 0 above.
    EXPECT_EQ(g.CloakRow, 98);
    EXPECT_EQ(g.lblgen[10].Caption, "-0.75");

    g.CloakRow = 0;  // the key is released
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        g.DrawTank();
        shown.push_back(g.lblgen[10].Caption);
    }
    // Once uncloaked, it recharges 0.25 per frame from -0.75, back up through 0.
    EXPECT_EQ(shown, (std::vector<std::string>{"-0.5", "-0.25", "0", "0.25"}));
}

}  // namespace
