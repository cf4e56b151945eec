#pragma once
// A loaded game whose enemy table is emptied, so that each test places only
// the few enemies it needs. The tank is parked far left of the screen, out of
// every enemy's way, unless a test moves it back.
#include <ostream>

#include "GameFixture.h"

namespace testing_support {

inline constexpr std::uint32_t kBlack = 0xFF000000u;
inline constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
inline constexpr std::uint32_t kGrey = 0xFF808080u;

enum EnemyType : std::int32_t { kPillar = 0, kDome = 1, kBomb = 2, kCarrier = 3, kFlyer = 4, kSpike = 5, kPillarCopy = 9 };

struct EnemyFixture {
    GameFixture base;
    game::FrmSprite& g = base.Load("");

    EnemyFixture() {
        for (Sprite& e : g.Enemies) e.X = game::FrmSprite::kRemoved;
        g.TankX = -5000;
        g.screen.Fill(kBlack);
        base.folder.Write("explosion.wav", "");  // present, so the sound is not replaced by the alert
    }

    // An enemy as the loader makes it: the size of its sheet (one cell for the
    // helicopters), airborne for pillars and flyers.
    Sprite& Place(int slot, std::int32_t type, std::int32_t x, std::int32_t y) {
        Sprite& e = g.Enemies[slot];
        e = Sprite{};
        e.EnemyType = type;
        e.X = x;
        e.Y = y;
        if (const platform::Surface* sheet = base.store.imgenemy(type)) {
            e.Height = sheet->Height();
            e.Width = type == kCarrier ? 226 : type == kFlyer ? 199 : sheet->Width();
        }
        e.Airborne = (type == kPillar || type == kFlyer) ? kTrue : kFalse;
        return e;
    }

    // A bomb as a carrier drops it: airborne.
    Sprite& PlaceDroppedBomb(int slot, std::int32_t x, std::int32_t y) {
        Sprite& e = Place(slot, kBomb, x, y);
        e.Airborne = kTrue;
        return e;
    }

    // Fills every empty slot with a pillar waiting far right of the screen.
    void FillEmptySlots() {
        for (int i = 1; i <= game::FrmSprite::kEnemySlots; ++i)
            if (g.Enemies[i].X == game::FrmSprite::kRemoved) Place(i, kPillar, 5000 + 100 * i, 0);
    }

    platform::Surface& Picture(const char* array, int index) { return *base.store.GetMutable("frmimages", array, index); }

    const std::vector<std::string>& Sounds() const { return base.sound.played; }
};

// Table cases print as their names.
template <typename Case>
    requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace testing_support
