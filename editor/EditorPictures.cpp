/*
 * Builds, once, the catalog of pictures designed into the editor's windows, each found by window,
 * control array and index, and gives it out as a span. Each entry names its file, its width and
 * height, and a short description of what is drawn.
 */
#include "editor/EditorPictures.h"

#include <vector>

namespace editor {

namespace {

using game::PictureRole;
using game::PictureSpec;

// The palette pictures are shown in image controls over the editor's map, not
// blitted: outside the drawn thing they are transparent (and black).
std::vector<PictureSpec> BuildCatalog() {
    std::vector<PictureSpec> c;
    auto add = [&c](const char* window, const char* array, int index, const char* file, int w, int h,
                    const char* content) {
        // The width and height fill every size slot of the spec, and the role is Picture for each
        // entry.
        c.push_back(PictureSpec{window, array, index, file, w, h, w, h, PictureRole::Picture, w, h, content, nullptr});
    };

    add("frmeditor", "Picture", 0, "imgback", 1000, 370, "the sprite store's background, drawn at the top left");

    const char* O = "frmoptions";
    add(O, "enemy", 0, "frmoptions_enemy_0", 39, 95, "stone pillar");
    add(O, "enemy", 1, "frmoptions_enemy_1", 30, 30, "low dome");
    add(O, "enemy", 2, "frmoptions_enemy_2", 80, 20, "missile");
    add(O, "enemy", 3, "frmoptions_enemy_3", 226, 90, "transport helicopter");
    add(O, "enemy", 4, "frmoptions_enemy_4", 199, 52, "attack helicopter");
    add(O, "enemy", 5, "frmoptions_enemy_5", 30, 150, "ice spike");
    // Palette entries 6 to 8 share one rock picture file.
    for (int i = 6; i <= 8; ++i) add(O, "enemy", i, "frmoptions_rock", 30, 30, "brown rock");
    add(O, "enemy", 9, "frmoptions_enemy_9", 30, 45, "ice shard");

    add("frmBossEditor", "imgBoss", 0, "frmBossEditor_boss", 194, 207,
        "boss machine: glass dome, arms, gun, seated pilot, rocket flames on dark blue");
    return c;
}

}  // namespace

std::span<const PictureSpec> EditorPictures() {
    // Built on the first call; the function-local static keeps the span's storage alive for the
    // rest of the run.
    static const std::vector<PictureSpec> catalog = BuildCatalog();
    return catalog;
}

}  // namespace editor
