#include "editor/FrmOptions.h"

#include "editor/EditorModule.h"
#include "editor/FrmEditor.h"
#include "editor/LevelEntries.h"
#include "editor/LevelFilePath.h"
#include "game/SpriteStore.h"
#include "platform/Prompts.h"

namespace editor {

namespace {

struct PalettePlace {
    int left, top;
};

// Each palette image takes its picture's size; only the places are designed.
constexpr std::array<PalettePlace, FrmOptions::kPaletteSize> kPalettePlaces{{
    {0, 0}, {40, 0}, {40, 32}, {48, 56}, {128, 0}, {0, 128}, {112, 152}, {176, 152}, {232, 152}, {40, 152},
}};

using platform::Place;

void Label(platform::LabelControl& l, const char* caption, int left, int top, int width, int height) {
    l.Caption = caption;
    Place(l, left, top, width, height);
}

}  // namespace

FrmOptions::FrmOptions(Forms& owner) : forms(owner) {
    Label(lblmisc[0], "Level Type:", 280, 8, 137, 17);
    Label(lblmisc[1], "Level Length (In 100's.. Max 2500)", 280, 48, 169, 17);
    Label(lblmisc[2], "File Name:", 280, 112, 137, 17);
    Label(lblmisc[3], "Background Midi:", 280, 232, 137, 17);
    Label(lblmisc[4], "1000", 272, 88, 161, 17);
    Label(lblmisc[5], "Next File To Load:", 280, 152, 137, 17);

    // Focus order: type, file name, music, length, Clear Map, align, next file.
    c_Type.Text = "Select..";
    c_Type.Items = {"Desert", "Jungle", "Snow", "City", "Mountain"};
    Place(c_Type, 280, 24, 137, 21);
    c_Type.TabIndex = 0;

    Place(txtfilename, 280, 128, 113, 19);
    txtfilename.TabIndex = 1;

    Place(txtbg, 280, 248, 113, 19);
    txtbg.TabIndex = 2;

    c_Length.Min = 0;
    c_Length.Max = 2500;
    c_Length.SmallChange = 1;
    c_Length.LargeChange = 100;
    c_Length.Value = 1000;
    Place(c_Length, 280, 64, 153, 17);
    c_Length.TabIndex = 3;

    cmdclearmap.Caption = "Clear Map";
    Place(cmdclearmap, 280, 264, 89, 17);
    cmdclearmap.TabIndex = 4;

    chkAl.Caption = "Align With Bottem";
    chkAl.Value = 0;
    Place(chkAl, 168, 96, 105, 17);
    chkAl.TabIndex = 5;

    Place(txtnextfile, 280, 168, 113, 19);
    txtnextfile.TabIndex = 6;

    const game::SpriteStore& pictures = forms.WindowPictures();
    for (int i = 0; i < kPaletteSize; ++i) {
        platform::ImageControl& image = enemy[static_cast<std::size_t>(i)];
        image.Picture = pictures.Get("frmoptions", "enemy", i);
        const int width = image.Picture ? image.Picture->Width() : 0;
        const int height = image.Picture ? image.Picture->Height() : 0;
        Place(image, kPalettePlaces[static_cast<std::size_t>(i)].left, kPalettePlaces[static_cast<std::size_t>(i)].top,
              width, height);
    }

    Line[0] = {112, 160, 64, 272};
    Line[1] = {192, 160, 144, 264};
    Line[2] = {104, 208, 144, 264};
    Line[3] = {248, 160, 216, 256};
    Line[4] = {168, 248, 216, 256};

    mnufile.Caption = "&File";
    mnuopen.Caption = "&Open";
    mnusave.Caption = "&Save";
    mnuexit.Caption = "E&xit";
    mnulevel.Caption = "&Level";
    mnuoptions.Caption = "&General Options";
    mnuoptions.Checked = true;
    mnuenemies.Caption = "&Enemies";
    mnubrief.Caption = "&Mission Briefing";
    mnuBoss.Caption = "&Boss Editor";
}

void FrmOptions::Form_Load() {}

void FrmOptions::c_Length_Change() {
    FrmEditor& editorWindow = forms.frmeditor();
    platform::HScrollBar& map = editorWindow.map_pos;
    map.Max = c_Length.Value;
    // A scroll bar whose range shrinks below its position moves to the new end
    // and reports the change, so the screen shows the stretch the bar names.
    if (map.Value > map.Max) {
        map.Value = map.Max;
        editorWindow.map_pos_Change();
    }
}

// The program has one level background, the one the editor starts with, so
// only "Mountain" names a picture and it is that same one.
void FrmOptions::c_Type_Click() {
    if (c_Type.Text == "Mountain") forms.frmeditor().Picture = forms.frmimages().imgback();
}

void FrmOptions::cmdclearmap_Click() {
    platform::Prompts& prompts = platform::CurrentPrompts();
    const auto path = LevelFilePath(txtfilename.Text, prompts);
    if (!path) return;
    LevelWrites writes(*path);
    WriteAllEntriesEmpty(writes);
    // A failed clear leaves the file whole, enemies and all, as the screen shows it.
    writes.Report(prompts);
    // The editor keeps its images, gauge and count until its next reload. The
    // images still name their emptied entries; placements take those only
    // when nothing else is free, so removing a stale image never clears
    // another enemy.
}

void FrmOptions::enemy_Click(int Index) {
    if (Index < 0 || Index >= kPaletteSize) return;
    SelectedEnemyType = static_cast<std::int16_t>(Index);
    const platform::ImageControl& pick = enemy[static_cast<std::size_t>(Index)];
    platform::ImageControl& cursor = forms.frmeditor().imgcursel;
    cursor.Picture = pick.Picture;
    cursor.Width = pick.Width;
    cursor.Height = pick.Height;
}

void FrmOptions::Form_Unload() { forms.EndProgram(); }

}  // namespace editor
