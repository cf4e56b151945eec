#pragma once
// Which drawing makes which picture file, and the catalogues that name them.
#include <QImage>
#include <string>
#include <vector>

#include "game/SpriteCatalog.h"

namespace artgen {

// Every picture of every window: the game's, the editor's and the briefing's.
std::vector<game::PictureSpec> AllPictures();
// The picture files that the catalogues name, each once, in name order.
std::vector<std::string> PictureFiles();
// The picture that the file of that name holds, drawn afresh; a null image for
// a name no catalogue uses.
QImage DrawPictureFile(const std::string& file);

}  // namespace artgen
