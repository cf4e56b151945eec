// The briefing editor's designed controls: places, captions, colours, limits
// and focus order.
#include "briefing/FrmBEditor.h"

#include "game/SpriteStore.h"

namespace briefing {

namespace {

// The first colour is used for the panel labels, the second for the portrait numbers.
constexpr std::uint32_t kLightGreen = 0xFF80FF80u;
constexpr std::uint32_t kOrange = 0xFFFF8000u;

using platform::Place;

// Every panel label is transparent and light green, so only its place and caption vary.
void PanelLabel(platform::LabelControl& label, const char* caption, int left, int top, int width, int height) {
    Place(label, left, top, width, height);
    label.Caption = caption;
    label.ForeColor = kLightGreen;
    label.BackTransparent = true;
}

// Each check box is 17 high. The caller passes the tab index from its running counter, so calling
// order sets focus order.
void PanelCheck(platform::CheckBox& box, const char* caption, int left, int top, int width, int tabIndex) {
    Place(box, left, top, width, 17);
    box.Caption = caption;
    box.TabIndex = tabIndex;
}

}  // namespace

// One counter hands out tab indices: list 0, buttons 1 to 10, Level Name 11, End 12, Save 13, then
// 8 per character column (14 to 21, 22 to 29, 30 to 37).
void FrmBEditor::Design() {
    Place(listCommands, 16, 16, 289, 251);
    listCommands.TabIndex = 0;

    struct ButtonDesign {
        int index;
        const char* caption;
        int left, top;
    };
    // In focus order: the first five rows row by row, left before right.
    static constexpr ButtonDesign kButtons[] = {
        {0, "Show Text", 304, 16},
        {11, "Hide Text", 392, 16},
        {1, "Show Picture", 304, 56},
        {2, "Hide Picture", 392, 56},
        {3, "Start Talking Animation", 304, 96},
        {4, "Stop Talking Animation", 392, 96},
        {5, "Play Wave", 304, 136},
        {6, "Prompt Choose Player Screen", 392, 136},
        {7, "Pause", 304, 176},
        {8, "Change Mission Objectives", 392, 176},
        {10, "End", 392, 216},
    };
    int tab = 1;
    for (const ButtonDesign& d : kButtons) {
        platform::CommandButton& b = cmdCommands[static_cast<std::size_t>(d.index)];
        Place(b, d.left, d.top, 89, 41);
        b.Caption = d.caption;
        // End (index 10) is placed with the others but gets its tab only after Level Name, so
        // focus goes Level Name, End, Save.
        if (d.index != 10) b.TabIndex = tab++;
    }
    // Button 9 is not in the table: it keeps no place or caption and is hidden and disabled.
    cmdCommands[9].Visible = false;
    cmdCommands[9].Enabled = false;
    Place(cmdLevelName, 120, 272, 89, 25);
    cmdLevelName.Caption = "Level Name";
    cmdLevelName.TabIndex = tab++;
    cmdCommands[10].TabIndex = tab++;
    Place(cmdSave, 24, 272, 81, 25);
    cmdSave.Caption = "Save";
    cmdSave.TabIndex = tab++;

    PanelLabel(lblgen[0], "Character Properties For This Level:", 24, 304, 177, 17);

    // The three portraits stack down the right side, each with its number label at left 640.
    static constexpr int kPortraitTops[] = {8, 144, 280};
    static constexpr int kNumberTops[] = {40, 200, 352};
    static constexpr const char* kNumbers[] = {"1", "2", "3"};
    for (std::size_t i = 0; i < 3; ++i) {
        Place(char_[i], 480, kPortraitTops[i], 153, 139);
        char_[i].Stretch = true;
        char_[i].Picture = forms.WindowPictures().Get("frmbeditor", "char", static_cast<int>(i));
        Place(lblnum[i], 640, kNumberTops[i], 17, 25);
        lblnum[i].Caption = kNumbers[i];
        lblnum[i].ForeColor = kOrange;
        lblnum[i].BackTransparent = true;
    }

    // The character panel: one column per character, each built alike.
    struct ColumnDesign {
        int left;
        const char* head;
        const char* specials[4];
        int secondSpecial;  // the second box of a specials row, from the column's left
    };
    // Rye's column puts the second box of each specials row at 64 instead of 56.
    static constexpr ColumnDesign kColumns[] = {
        {0, "Hero:", {"Meteor", "Fire Ball", "Cloak", "Boost"}, 56},
        {128, "Rye:", {"Plasma", "Inferno", "No Cool", "Boost"}, 64},
        {272, "Sam:", {"Speed", "Ice Pillar", "Cloak", "Boost"}, 56},
    };
    for (std::size_t c = 0; c < 3; ++c) {
        const ColumnDesign& col = kColumns[c];
        const int x = col.left;
        PanelLabel(lblgen[c + 1], col.head, x, 320, 81, 17);
        // Each column owns 5 check boxes: 5c is Selectable and 5c+1 to 5c+4 are its specials, so
        // column 2 uses 10 to 14.
        PanelCheck(chkHero[5 * c], "Selectable", x, 336, 81, tab++);
        // lblgen 0 is the panel heading and 1 to 3 the column heads, so each column's four labels
        // start at 4: 4 to 7, 8 to 11, 12 to 15.
        const std::size_t valueLabels = 4 + 4 * c;  // "HP:", "Bullets:", "Boost:", then "Specials:"
        PanelLabel(lblgen[valueLabels], "HP:", x, 352, 33, 17);
        PanelLabel(lblgen[valueLabels + 1], "Bullets:", x + 24, 352, 33, 17);
        PanelLabel(lblgen[valueLabels + 2], "Boost:", x + 64, 352, 33, 17);
        PanelLabel(lblgen[valueLabels + 3], "Specials:", x, 392, 81, 17);
        static constexpr int kBoxOffsets[] = {0, 32, 64};
        // MaxLength caps the digits typed: up to 999 HP and Boost, and a single digit of Bullets.
        static constexpr int kBoxLimits[] = {3, 1, 3};  // HP, Bullets, Boost
        for (std::size_t k = 0; k < 3; ++k) {
            // Three boxes per column: column 1 uses txthero 3, 4 and 5.
            platform::TextBox& box = txthero[3 * c + k];
            Place(box, x + kBoxOffsets[k], 368, 33, 19);
            box.Text = "0";
            box.MaxLength = kBoxLimits[k];
            box.TabIndex = tab++;
        }
        // The four specials form a two-by-two grid, with rows at 408 and 424.
        const int specialLefts[] = {x, x + col.secondSpecial, x, x + col.secondSpecial};
        const int specialTops[] = {408, 408, 424, 424};
        for (std::size_t m = 0; m < 4; ++m)
            PanelCheck(chkHero[5 * c + 1 + m], col.specials[m], specialLefts[m], specialTops[m], 65, tab++);
    }
}

}  // namespace briefing
