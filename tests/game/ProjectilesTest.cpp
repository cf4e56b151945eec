/*
 * Calls the drawing routines DrawBullet, DrawMeteor and DrawExplode directly and reads the screen
 * back. Each fixture plants marked pixels in the sprite store's pictures before Load, fills the
 * screen with a scene colour, and draws once or a few times. Drawing ANDs the screen with a mask
 * picture and then ORs in the picture, and the tests trace both steps pixel by pixel. Cases that
 * should draw nothing compare the whole screen image before and after.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "GameFixture.h"

namespace {

using testing_support::GameFixture;

constexpr std::uint32_t kOpaque = 0xFF000000u;
// Every test fills the screen with this, so untouched pixels read as kScene.
constexpr std::uint32_t kScene = kOpaque | 0x123456u;

TEST(ProjectilesBullet, IsMaskedThenOred) {
    GameFixture f;
    f.store.GetMutable("frmimages", "imgbullet", 1)->SetPixel(3, 2, 0xFF00FFu);
    f.store.GetMutable("frmimages", "imgbullet", 0)->SetPixel(3, 2, 0x00AB00u);
    game::FrmSprite& g = f.Load();
    g.screen.Fill(kScene);
    g.BulletX = 100;
    g.BulletY = 50;
    g.DrawBullet();
    // The pixel lands at the bullet's position plus the picture offset (3, 2). 0x123456 AND the
    // mask's 0xFF00FF gives 0x120056; OR the picture's 0x00AB00 gives 0x12AB56, and the result is
    // opaque.
    EXPECT_EQ(g.screen.Pixel(103, 52), kOpaque | 0x12AB56u);
    // The next pixel, left at the pictures' blank defaults, keeps the scene.
    EXPECT_EQ(g.screen.Pixel(104, 52), kScene);
}

struct MeteorPictures : GameFixture {
    static constexpr std::uint32_t kMeteor = kOpaque | 0xFF0000u;
    static constexpr std::uint32_t kCell0 = kOpaque | 0x000011u;
    static constexpr std::uint32_t kCell50 = kOpaque | 0x000022u;
    static constexpr std::uint32_t kCell100 = kOpaque | 0x000033u;

    // The meteor picture is at index 3 over mask index 2. Three flame cells, 50 pixels apart, are
    // at index 5 over mask index 4, each marked at its top-left with its own colour.
    MeteorPictures() {
        store.GetMutable("frmimages", "imgbullet", 2)->SetPixel(0, 0, kOpaque);
        store.GetMutable("frmimages", "imgbullet", 3)->SetPixel(0, 0, kMeteor);
        platform::Surface* flameMask = store.GetMutable("frmimages", "imgbullet", 4);
        platform::Surface* flames = store.GetMutable("frmimages", "imgbullet", 5);
        const std::uint32_t cells[3] = {kCell0, kCell50, kCell100};
        for (int c = 0; c < 3; ++c) {
            flameMask->SetPixel(50 * c, 0, kOpaque);
            flames->SetPixel(50 * c, 0, cells[c]);
        }
        Load();
        game->screen.Fill(kScene);
    }
};

TEST(ProjectilesMeteor, FireBombStepsItsCellBeforeDrawing) {
    MeteorPictures f;
    game::FrmSprite& g = *f.game;
    g.SpecialType = 2;
    g.Meteors[1] = Sprite{0, 0, 0, 200, 320, 50, 50, 0};
    std::vector<std::uint32_t> drawn;
    for (int i = 0; i < 4; ++i) {
        g.DrawMeteor(1);
        drawn.push_back(g.screen.Pixel(200, 320));
    }
    // FrameX starts at 0 and advances by 50 before each drawing, wrapping from 100 to 0, so the
    // four draws show 50, 100, 0, 50.
    EXPECT_EQ(drawn, (std::vector<std::uint32_t>{MeteorPictures::kCell50, MeteorPictures::kCell100,
                                                 MeteorPictures::kCell0, MeteorPictures::kCell50}));
}

TEST(ProjectilesMeteor, ShowerDrawsTheMeteorPictureWithoutStepping) {
    MeteorPictures f;
    game::FrmSprite& g = *f.game;
    g.SpecialType = 1;
    g.Meteors[5] = Sprite{0, 0, 0, 565, 40, 34, 32, 0};
    g.DrawMeteor(5);
    g.DrawMeteor(5);
    // The shower leaves FrameX at 0 across draws.
    EXPECT_EQ(g.Meteors[5].FrameX, 0);
    EXPECT_EQ(g.screen.Pixel(565, 40), MeteorPictures::kMeteor);
    // Only the top-left pixel was planted, so the next pixel keeps the scene.
    EXPECT_EQ(g.screen.Pixel(566, 40), kScene);
}

struct NoMeteorCase {
    const char* name;
    std::uint8_t specialType;
    std::int16_t cur;
};
void PrintTo(const NoMeteorCase& c, std::ostream* os) { *os << c.name; }

class ProjectilesNoMeteor : public ::testing::TestWithParam<NoMeteorCase> {};

TEST_P(ProjectilesNoMeteor, DrawsNothing) {
    MeteorPictures f;
    game::FrmSprite& g = *f.game;
    g.SpecialType = GetParam().specialType;
    // All five records lie where a drawing would show, so an unchanged screen means nothing was
    // drawn.
    for (int k = 1; k <= 5; ++k) g.Meteors[k] = Sprite{0, 0, 0, 10, 10, 50, 50, 0};
    const QImage before = g.screen.Image();
    g.DrawMeteor(GetParam().cur);
    EXPECT_EQ(g.screen.Image(), before);
}

// Types 0 and 3 draw nothing even for record 1, and numbers 0, 6 and -1 draw nothing even for a
// known type.
INSTANTIATE_TEST_SUITE_P(Arguments, ProjectilesNoMeteor,
                         ::testing::Values(NoMeteorCase{"NoSpecial", 0, 1}, NoMeteorCase{"UnknownSpecial", 3, 1},
                                           NoMeteorCase{"NumberZero", 2, 0}, NoMeteorCase{"NumberSix", 1, 6},
                                           NoMeteorCase{"NegativeNumber", 1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- explosions ----

constexpr std::uint32_t kFireA = kOpaque | 0xAA0000u;
constexpr std::uint32_t kWrongA = kOpaque | 0x00AA00u;
constexpr std::uint32_t kFireB = kOpaque | 0x0000AAu;

// Whole frames of fire: explosion A's tick 18 and explosion B's tick 34, each
// over a black mask; the neighbouring pictures are of another colour.
struct ExplosionPictures : GameFixture {
    // Tick 18 and tick 34 have fire pictures, with indices 19 and 35 as their black masks. Picture
    // 20 is a neighbour in another colour that must not appear.
    ExplosionPictures() {
        store.GetMutable("frmimages", "Explo", 18)->Fill(kFireA);
        store.GetMutable("frmimages", "Explo", 19)->Fill(kOpaque);
        store.GetMutable("frmimages", "Explo", 20)->Fill(kWrongA);
        store.GetMutable("frmimages", "Explo", 34)->Fill(kFireB);
        store.GetMutable("frmimages", "Explo", 35)->Fill(kOpaque);
        game::FrmSprite& g = Load();
        g.screen.Fill(kScene);
        // Tick() returns a reference, so the test sets the tick directly.
        g.ExplosionA.Tick() = 18;
        g.ExplosionA.X = 100;
        g.ExplosionA.Y = 100;
        g.ExplosionB.Tick() = 34;
        g.ExplosionB.X = 400;
        g.ExplosionB.Y = 200;
    }
};

struct ActiveCase {
    const char* name;
    bool a, b;
};
void PrintTo(const ActiveCase& c, std::ostream* os) { *os << c.name; }

class ProjectilesExplosion : public ::testing::TestWithParam<ActiveCase> {};

TEST_P(ProjectilesExplosion, DrawsEachActiveRecordFromItsTick) {
    const ActiveCase& c = GetParam();
    ExplosionPictures f;
    game::FrmSprite& g = *f.game;
    g.ExplosionA.Active = c.a;
    g.ExplosionB.Active = c.b;
    g.DrawExplode();
    // An inactive record leaves its place at the scene colour.
    EXPECT_EQ(g.screen.Pixel(100, 100), c.a ? kFireA : kScene);
    EXPECT_EQ(g.screen.Pixel(400, 200), c.b ? kFireB : kScene);
}

INSTANTIATE_TEST_SUITE_P(Records, ProjectilesExplosion,
                         ::testing::Values(ActiveCase{"None", false, false}, ActiveCase{"A", true, false},
                                           ActiveCase{"B", false, true}, ActiveCase{"Both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CutCase {
    const char* name;
    bool setB;
    int width, height;          // the rectangle asked for: the whole frame
    int lastDx, lastDy;         // the last pixel drawn
    int keptDx, keptDy;         // the first pixel beyond the frame's surface
};
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class ProjectilesExplosionCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(ProjectilesExplosionCut, DrawsOnlyTheFramesSurface) {
    const CutCase& c = GetParam();
    ExplosionPictures f;
    game::FrmSprite& g = *f.game;
    game::ExplosionRecord& e = c.setB ? g.ExplosionB : g.ExplosionA;
    e.Active = true;
    e.Width = c.width;
    e.Height = c.height;
    g.DrawExplode();
    EXPECT_EQ(g.screen.Pixel(e.X + c.lastDx, e.Y + c.lastDy), c.setB ? kFireB : kFireA);
    EXPECT_EQ(g.screen.Pixel(e.X + c.keptDx, e.Y + c.keptDy), kScene);
}

// Set A draws 76 rows of a 100-row request, so dy 75 is fire and dy 76 is scene. Set B draws 149
// columns of 152, so dx 148 is fire and dx 149 is scene.
INSTANTIATE_TEST_SUITE_P(Sets, ProjectilesExplosionCut,
                         ::testing::Values(CutCase{"SetAUpper76Rows", false, 71, 100, 70, 75, 70, 76},
                                           CutCase{"SetBLeft149Columns", true, 152, 107, 148, 106, 149, 106}),
                         [](const auto& info) { return std::string(info.param.name); });

class ProjectilesExplosionTick : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(ProjectilesExplosionTick, WithoutAPictureDrawsNothing) {
    ExplosionPictures f;
    game::FrmSprite& g = *f.game;
    g.ExplosionA.Active = true;
    g.ExplosionA.Tick() = GetParam();
    const QImage before = g.screen.Image();
    g.DrawExplode();
    EXPECT_EQ(g.screen.Image(), before);
}

// For ticks -2, 62, 100 and INT32_MAX the store has no picture, and the screen stays unchanged.
INSTANTIATE_TEST_SUITE_P(Ticks, ProjectilesExplosionTick,
                         ::testing::Values(-2, 62, 100, std::numeric_limits<std::int32_t>::max()));

}  // namespace
