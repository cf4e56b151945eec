#pragma once
// The one collision test of the game: two boxes hit unless one lies wholly
// beside, above or below the other. Edges that only touch count as a hit.
#include <cstdint>

#include "common/Sprite.h"

namespace game {

struct HitBox {
    std::int64_t x, y, width, height;  // 64-bit so that x + width cannot overflow
};

constexpr HitBox BoxOf(const Sprite& s) { return {s.X, s.Y, s.Width, s.Height}; }

constexpr bool BoxesHit(const HitBox& a, const HitBox& b) {
    const bool whollyRight = a.x > b.x + b.width;
    const bool whollyLeft = a.x + a.width < b.x;
    const bool whollyBelow = a.y > b.y + b.height;
    const bool whollyAbove = a.y + a.height < b.y;
    return !(whollyRight || whollyLeft || whollyBelow || whollyAbove);
}

constexpr bool BoxesHit(const Sprite& a, const Sprite& b) { return BoxesHit(BoxOf(a), BoxOf(b)); }

}  // namespace game
