/*
 * Builds the picture table once, on the first call to GamePictures, which then hands it out as a
 * span that lasts for the rest of the program. Each row gives a picture's window, array and index,
 * its file, its size, the size its box can draw, its role, its cell size, what it shows and, for a
 * masked picture, its mask's file. Pictures that appear in several boxes repeat the same file
 * name. PictureResource turns such a file name into the path of the embedded resource.
 */
#include "game/SpriteCatalog.h"

#include <string>
#include <vector>

namespace game {

namespace {

using R = PictureRole;

std::vector<PictureSpec> BuildCatalog() {
    std::vector<PictureSpec> c;
    // Argument order: picture size (w, h), then the box's drawable size (sw, sh), role, cell size
    // (cw, ch), content and an optional mask file.
    auto add = [&c](const char* window, const char* array, int index, const char* file, int w, int h, int sw,
                    int sh, R role, int cw, int ch, const char* content, const char* maskFile = nullptr) {
        c.push_back(PictureSpec{window, array, index, file, w, h, sw, sh, role, cw, ch, content, maskFile});
    };
    const char* S = "frmimages";

    // Index 0 and index 2 name the same sheet file, so the store decodes it once for both.
    add(S, "tank", 0, "tank_2", 376, 196, 376, 196, R::Picture, 188, 98, "holder of the tank sheet (same picture)", "tank_1");
    // The mask is 375 by 98, a single row. The picture below is 376 by 196, two rows of 98.
    add(S, "tank", 1, "tank_1", 375, 98, 375, 98, R::Mask, 188, 98, "tank mask sheet, one row, second cell 187 wide");
    add(S, "tank", 2, "tank_2", 376, 196, 376, 196, R::Picture, 188, 98,
        "tank sheet: row 0 two wheel frames, row 1 thrusters at x 0", "tank_1");

    add(S, "imgbullet", 0, "imgbullet_0", 25, 10, 25, 10, R::Picture, 25, 10, "bullet", "imgbullet_1");
    add(S, "imgbullet", 1, "imgbullet_1", 25, 10, 25, 10, R::Mask, 25, 10, "bullet mask");
    add(S, "imgbullet", 2, "imgbullet_2", 32, 34, 32, 34, R::Mask, 32, 34, "meteor mask");
    add(S, "imgbullet", 3, "imgbullet_3", 32, 34, 32, 34, R::Picture, 32, 34, "meteor", "imgbullet_2");
    add(S, "imgbullet", 4, "imgbullet_4", 150, 50, 150, 50, R::Mask, 50, 50, "fire-bomb mask sheet, 3 cells");
    add(S, "imgbullet", 5, "imgbullet_5", 150, 50, 150, 50, R::Picture, 50, 50, "fire-bomb flames, 3 cells", "imgbullet_4");

    add(S, "imgback", 0, "imgback", 1000, 370, 1000, 370, R::Picture, 1000, 370, "mountain panorama under a sky");

    for (int i = 0; i < 4; ++i)
        add(S, "enemy", i, "imgenemy_0", 39, 95, 39, 95, R::Picture, 39, 95, "copy of the stone pillar");

    struct EnemySheet {
        const char* picture;
        const char* mask;
        R maskRole;
        int w, h, cw;
        const char* content;
    };
    // A sheet whose mask entry is its own picture file with the Picture role draws without a
    // separate mask. It gets no maskFile in imgenemy, and its imgmask slot holds its own picture.
    const EnemySheet sheets[6] = {
        {"imgenemy_0", "imgmask_0", R::Mask, 39, 95, 39, "stone pillar"},
        {"imgenemy_1", "imgenemy_1", R::Picture, 30, 30, 30, "brown dome (its own mask)"},
        {"imgenemy_2", "imgmask_2", R::Mask, 52, 14, 52, "missile, the falling bomb"},
        {"imgenemy_3", "imgmask_3", R::Mask, 452, 90, 226, "transport helicopter, 2 rotor cells"},
        {"imgenemy_4", "imgmask_4", R::Mask, 398, 52, 199, "attack helicopter, 2 cells"},
        {"imgenemy_5", "imgenemy_5", R::Picture, 30, 150, 30, "ice spike (its own mask)"},
    };
    // Indices 6 to 17 reuse sheet 0. For example, t = 9 gives sheets[0], the stone pillar and its
    // mask imgmask_0.
    for (int t = 0; t <= 17; ++t) {
        const EnemySheet& s = sheets[t <= 5 ? t : 0];
        add(S, "imgenemy", t, s.picture, s.w, s.h, s.w, s.h, R::Picture, s.cw, s.h,
            t <= 5 ? s.content : "copy of the stone pillar", s.maskRole == R::Mask ? s.mask : nullptr);
    }
    for (int t = 0; t <= 17; ++t) {
        const EnemySheet& s = sheets[t <= 5 ? t : 0];
        add(S, "imgmask", t, s.mask, s.w, s.h, s.w, s.h, s.maskRole, s.cw, s.h,
            t <= 5 ? "enemy mask" : "copy of the stone pillar mask");
    }

    // All six drop frames use the transport helicopter's mask, imgmask_3.
    static const char* const kPichel[6] = {"pichel_0", "pichel_1", "pichel_2", "pichel_3", "pichel_4", "pichel_5"};
    for (int i = 0; i < 6; ++i)
        add(S, "pichel", i, kPichel[i], 226, 90, 226, 90, R::Picture, 226, 90,
            "transport helicopter dropping its load, door open", "imgmask_3");

    // Static because the table keeps c_str pointers into these strings after this returns. It is
    // cleared first, so a build starts from exactly 62 names.
    static std::vector<std::string> exploNames;
    exploNames.clear();
    for (int i = 0; i < 62; ++i) exploNames.push_back("Explo_" + std::to_string(i));
    // Even indices are pictures, each masked by the next odd index: Explo_4 is masked by Explo_5.
    // Index 61 is a mask, so exploNames[62] is never read.
    for (int i = 0; i < 62; ++i) {
        const R role = (i % 2 == 0) ? R::Picture : R::Mask;
        const char* mask = role == R::Picture ? exploNames[i + 1].c_str() : nullptr;
        // In set A (0 to 31), the pictures are 100 high but only the top 76 rows can be drawn. In
        // set B (32 to 61), only 149 of the 151 or 152 columns can be drawn.
        if (i < 32) {
            add(S, "Explo", i, exploNames[i].c_str(), 71, 100, 71, 76, role, 71, 100, "explosion set A", mask);
        } else {
            const int w = (i == 39 || i == 49) ? 151 : 152;
            add(S, "Explo", i, exploNames[i].c_str(), w, 107, 149, 107, role, w, 107, "explosion set B", mask);
        }
    }

    // These rows are the game window's own hidden boxes, not the store window's.
    const char* G = "frmsprite";
    add(G, "imgfore", 0, "imgfore_0", 800, 174, 800, 174, R::Picture, 800, 174, "foreground: trees on black", "imgfore_1");
    add(G, "imgfore", 1, "imgfore_1", 800, 174, 800, 174, R::Mask, 800, 174, "foreground mask");
    add(G, "imgenemy", 0, "imgenemy_0", 39, 95, 39, 95, R::Picture, 39, 95,
        "receives the background at start-up", "imgmask_0");
    add(G, "imgmask", 0, "imgmask_0", 39, 95, 39, 95, R::Mask, 39, 95, "copy of the stone pillar mask");
    return c;
}

}  // namespace

// The static local is built on the first call, and that initialisation runs once even when threads
// race. Later calls return a span over the same vector.
std::span<const PictureSpec> GamePictures() {
    static const std::vector<PictureSpec> catalog = BuildCatalog();
    return catalog;
}

// For example, "tank_1" gives ":/images/tank_1.png".
std::string PictureResource(const char* file) { return std::string(":/images/") + file + ".png"; }

}  // namespace game
