#pragma once
// The pictures designed into the level editor's windows: the editor window's
// background, the options window's enemy palette and the boss editor's boss.
#include <span>

#include "game/SpriteCatalog.h"

namespace editor {

std::span<const game::PictureSpec> EditorPictures();

}  // namespace editor
