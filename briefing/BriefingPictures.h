#pragma once
// The pictures designed into the briefing windows: the briefing window's
// faces, characters, statistics panels, backgrounds, title bars, monitor
// frames and Prev/Next panel with their masks; the campaign window's three
// campaign pictures; the briefing editor's three character portraits.
#include <span>

#include "game/SpriteCatalog.h"

namespace briefing {

std::span<const game::PictureSpec> BriefingPictures();

}  // namespace briefing
