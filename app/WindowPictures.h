#pragma once
// The pictures designed into the editor and briefing windows, as the one
// catalogue the window owner's picture store is loaded from.
#include <span>

#include "game/SpriteCatalog.h"

namespace app {

std::span<const game::PictureSpec> WindowPictureCatalog();

}  // namespace app
