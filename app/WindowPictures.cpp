/*
 * Builds the editor pictures followed by the briefing pictures into one static list on the first
 * call; the returned span points into it and stays valid until the program exits.
 */
#include "app/WindowPictures.h"

#include <vector>

#include "briefing/BriefingPictures.h"
#include "editor/EditorPictures.h"

namespace app {

std::span<const game::PictureSpec> WindowPictureCatalog() {
    static const std::vector<game::PictureSpec> catalog = [] {
        std::vector<game::PictureSpec> all;
        for (const auto& list : {editor::EditorPictures(), briefing::BriefingPictures()})
            all.insert(all.end(), list.begin(), list.end());
        return all;
    }();
    return catalog;
}

}  // namespace app
