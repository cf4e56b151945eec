/*
 * Builds the campaign window's designed contents in its constructor. These are three tank pictures
 * taken from the window sprite store, six green frames, three description labels, and two rounded
 * button frames holding the "< Back" and "Load" labels. The click handlers change which window is
 * shown through the shared Forms owner. The first picture leads to the briefing window. "< Back"
 * and the close box return to frmsprite.
 */
#include "briefing/FrmCampaign.h"

#include "game/SpriteStore.h"

namespace briefing {

namespace {

constexpr std::uint32_t kGreen = 0xFF00FF00u;
constexpr std::uint32_t kLightGreen = 0xFF80FF80u;

using platform::Place;

// Sets the caption and colour and turns off the label's own background, so the window's back
// colour shows behind the text.
void GreenLabel(platform::LabelControl& label, const char* caption, std::uint32_t colour) {
    label.Caption = caption;
    label.ForeColor = colour;
    label.BackTransparent = true;
}

}  // namespace

FrmCampaign::FrmCampaign(Forms& forms) : forms(forms) {
    // Each slot's picture frame, description frame and description label all start at the same
    // left edge.
    static constexpr int kSlotLefts[] = {8, 232, 464};
    const game::SpriteStore& pictures = forms.WindowPictures();
    for (std::size_t i = 0; i < imgtank.size(); ++i) {
        imgtank[i].Picture = pictures.Get("frmCampaign", "imgtank", static_cast<int>(i));
        // Only picture 0 keeps its own size; pictures 1 and 2 are stretched to their 207x104
        // boxes.
        imgtank[i].Stretch = i != 0;
    }
    Place(imgtank[0], 16, 40, 188, 98);
    Place(imgtank[1], 232, 40, 207, 104);
    Place(imgtank[2], 464, 40, 207, 104);

    // The pictures' frames are 0, 2 and 5; the descriptions' 1, 3 and 4.
    static constexpr std::size_t kPictureFrames[] = {0, 2, 5};
    static constexpr std::size_t kDescriptionFrames[] = {1, 3, 4};
    for (std::size_t slot = 0; slot < 3; ++slot) {
        // Both frames of a slot are 209x105, the picture frame at top 40 and the description frame
        // at top 152, with the label sharing the latter's corner but 97 high.
        Place(shpborder[kPictureFrames[slot]], kSlotLefts[slot], 40, 209, 105);
        Place(shpborder[kDescriptionFrames[slot]], kSlotLefts[slot], 152, 209, 105);
        Place(lbldesc[slot], kSlotLefts[slot], 152, 209, 97);
    }
    for (platform::ShapeControl& frame : shpborder) frame.BorderColor = kGreen;

    GreenLabel(lbldesc[0],
               "Campaign: New Recruits.  Difficulty: Easy.  "
               "-------------------------------------------------------------------- "
               "Description: Work with new Zentrob trainees to fight off the evils of the world.  Features 8 levels "
               "and several bosses, this is a great way to get immersed in the world of Zentrob.  ",
               kLightGreen);
    GreenLabel(lbldesc[1],
               "Campaign: Another One.  Difficulty: Hard.  "
               "-------------------------------------------------------------------- "
               "Description: A much more trecherous campaign than New Recruits, which is why it isn't for newbies.  "
               "Features gaps, difficult enemies, and giant bosses.  Many levels.",
               kLightGreen);
    GreenLabel(lbldesc[2], "No Campaign Loaded!", kLightGreen);

    Place(Shape1[0], 48, 280, 81, 25);
    Place(Shape1[1], 536, 280, 81, 25);
    for (platform::ShapeControl& frame : Shape1) {
        frame.BorderColor = kGreen;
        frame.Rounded = true;
    }
    Place(lblback, 59, 281, 57, 25);
    GreenLabel(lblback, "< Back", kGreen);
    Place(Label1, 544, 280, 57, 25);
    GreenLabel(Label1, "Load", kGreen);
}

// The window has nothing to prepare when it loads.
void FrmCampaign::Form_Load() {}

void FrmCampaign::imgtank_Click(std::int16_t Index) {
    // Pictures 1 and 2 take clicks but do nothing.
    if (Index != 0) return;
    forms.Hide(FormId::frmCampaign);
    forms.Show(FormId::frmBriefing);
}

void FrmCampaign::lblback_Click() {
    forms.Hide(FormId::frmCampaign);
    forms.Show(FormId::frmsprite);
}

void FrmCampaign::Form_QueryUnload(std::int16_t& Cancel) {
    // Any nonzero Cancel makes FrmCampaignShell::closeEvent ignore the close, so the window stays
    // loaded and is only hidden by lblback_Click.
    Cancel = -1;
    lblback_Click();
}

}  // namespace briefing
