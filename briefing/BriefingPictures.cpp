/*
 * Builds, on first use, one catalog of the pictures placed in the briefing, campaign and briefing
 * editor windows. Each entry ties a window name, a control array and an index to an embedded
 * picture file, with its size, its role as picture or mask, a short content note and, for a masked
 * picture, the file of its mask. BriefingPictures hands the catalog out as a read-only span over a
 * vector built once.
 */
#include "briefing/BriefingPictures.h"

#include <vector>

namespace briefing {

namespace {

using game::PictureRole;
using game::PictureSpec;
using R = PictureRole;

// Entries are pushed in order of window and then array, with a few indices listed out of order.
std::vector<PictureSpec> BuildCatalog() {
    std::vector<PictureSpec> c;
    // The one width and height given here fill all three size pairs of PictureSpec, so each
    // picture is listed at a single size. maskFile stays null for unmasked pictures and for the
    // masks themselves.
    auto add = [&c](const char* window, const char* array, int index, const char* file, int w, int h, R role,
                    const char* content, const char* maskFile = nullptr) {
        c.push_back(PictureSpec{window, array, index, file, w, h, w, h, role, w, h, content, maskFile});
    };
    const char* B = "frmBriefing";

    // Faces are drawn with AND and then OR of the same picture: an opaque copy.
    add(B, "imgPic", 0, "frmBriefing_face_open", 131, 92, R::Picture, "face, mouth open");
    // Slots 0 and 1 name the same open-mouth file, so the four face slots use three distinct
    // files.
    add(B, "imgPic", 1, "frmBriefing_face_open", 131, 92, R::Picture, "face, mouth open (same as 0)");
    add(B, "imgPic", 2, "frmBriefing_face_half", 131, 92, R::Picture, "face, mouth half open");
    add(B, "imgPic", 3, "frmBriefing_face_closed", 131, 92, R::Picture, "face, mouth closed");

    // The loop runs for i = 0 and i = 2, giving char 0/1 and 2/3 as two identical picture-and-mask
    // pairs on the same two files.
    for (int i = 0; i < 4; i += 2) {
        add(B, "char", i, "frmBriefing_char_0", 545, 389, R::Picture, "hero beside a tank", "frmBriefing_char_1");
        add(B, "char", i + 1, "frmBriefing_char_1", 545, 389, R::Mask, "mask of the hero beside a tank");
    }
    // The third character pair has its own size, 426 by 396, unlike the 545 by 389 of slots 0 to
    // 3.
    add(B, "char", 4, "frmBriefing_char_4", 426, 396, R::Picture, "third hero beside a tank", "frmBriefing_char_5");
    add(B, "char", 5, "frmBriefing_char_5", 426, 396, R::Mask, "mask of the third hero");

    // All three coloured panels at even indices point to one mask file, which is also listed at
    // each odd index 1, 3 and 5.
    add(B, "imgStats", 0, "frmBriefing_stats_red", 228, 160, R::Picture, "statistics panel, red", "frmBriefing_stats_mask");
    add(B, "imgStats", 1, "frmBriefing_stats_mask", 228, 160, R::Mask, "statistics panel mask");
    add(B, "imgStats", 2, "frmBriefing_stats_blue", 228, 160, R::Picture, "statistics panel, blue", "frmBriefing_stats_mask");
    add(B, "imgStats", 3, "frmBriefing_stats_mask", 228, 160, R::Mask, "statistics panel mask");
    add(B, "imgStats", 4, "frmBriefing_stats_purple", 228, 160, R::Picture, "statistics panel, purple",
        "frmBriefing_stats_mask");
    add(B, "imgStats", 5, "frmBriefing_stats_mask", 228, 160, R::Mask, "statistics panel mask");

    // The stripes fill the whole 800 by 500 window and are listed without a mask.
    add(B, "imgBG", 0, "frmBriefing_back", 800, 500, R::Picture, "light green diagonal stripes");
    // Both title bars, here and at index 5, share one mask file at index 2.
    add(B, "imgBG", 1, "frmBriefing_title_select", 800, 59, R::Picture, "title bar CHARACTER SELECT",
        "frmBriefing_title_mask");
    add(B, "imgBG", 2, "frmBriefing_title_mask", 800, 59, R::Mask, "mask of the title bars");
    add(B, "imgBG", 3, "frmBriefing_prevnext", 216, 195, R::Picture, "Prev/Next panel", "frmBriefing_prevnext_mask");
    add(B, "imgBG", 4, "frmBriefing_prevnext_mask", 216, 195, R::Mask, "mask of the Prev/Next panel");
    add(B, "imgBG", 5, "frmBriefing_title_brief", 800, 59, R::Picture, "title bar MISSION BRIEFING",
        "frmBriefing_title_mask");
    add(B, "imgBG", 6, "frmBriefing_monitor_left", 199, 177, R::Picture, "monitor frame, stand to the lower left",
        "frmBriefing_monitor_left_mask");
    add(B, "imgBG", 7, "frmBriefing_monitor_left_mask", 199, 177, R::Mask, "mask of the left monitor frame");
    add(B, "imgBG", 8, "frmBriefing_monitor_right", 199, 177, R::Picture, "monitor frame mirrored",
        "frmBriefing_monitor_right_mask");
    add(B, "imgBG", 9, "frmBriefing_monitor_right_mask", 199, 177, R::Mask, "mask of the right monitor frame");
    // Index 14 repeats the entry at index 1; the catalog lists no imgBG between 9 and 14.
    add(B, "imgBG", 14, "frmBriefing_title_select", 800, 59, R::Picture, "title bar CHARACTER SELECT",
        "frmBriefing_title_mask");

    const char* C = "frmCampaign";
    // The campaign pictures have no masks, and the line drawing is about twice the size of the
    // other two.
    add(C, "imgtank", 0, "frmCampaign_tank_0", 188, 98, R::Picture, "the camouflaged tank");
    add(C, "imgtank", 1, "frmCampaign_tank_1", 393, 206, R::Picture, "line drawing of a tank, black on white");
    add(C, "imgtank", 2, "frmCampaign_tank_2", 188, 98, R::Picture, "the tank with glowing thrusters");

    const char* E = "frmbeditor";
    // The three portraits differ in size; the editor's Design stretches each one into a 153 by 139
    // box.
    add(E, "char", 0, "frmbeditor_char_0", 193, 235, R::Picture, "portrait of Hero");
    add(E, "char", 1, "frmbeditor_char_1", 161, 215, R::Picture, "portrait of Rye");
    add(E, "char", 2, "frmbeditor_char_2", 209, 235, R::Picture, "portrait of Sam");
    return c;
}

}  // namespace

std::span<const PictureSpec> BriefingPictures() {
    // A function-local static is built once, even with concurrent first calls, and lives to
    // program end, so the returned span never dangles.
    static const std::vector<PictureSpec> catalog = BuildCatalog();
    return catalog;
}

}  // namespace briefing
