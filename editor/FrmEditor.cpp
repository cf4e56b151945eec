#include "editor/FrmEditor.h"

#include <cmath>

#include "common/Convert.h"
#include "editor/EditorModule.h"
#include "editor/FrmOptions.h"
#include "editor/LevelEntries.h"
#include "editor/LevelFilePath.h"
#include "game/SpriteStore.h"
#include "platform/AppFolder.h"
#include "platform/Prompts.h"

namespace editor {

namespace {

constexpr const char* kNamePrompt = "Insert file name [This must be the filename you're saving later!]";

using platform::Place;

void Fill(platform::ShapeControl& shape, std::uint32_t colour) {
    shape.Filled = true;
    shape.FillColor = colour;
    shape.BorderColor = 0xFF000000u;
}

void ShowPicture(platform::ImageControl& image, const platform::Surface* picture) {
    // Images take the size of the picture put into them.
    image.Picture = picture;
    image.Width = picture ? picture->Width() : 0;
    image.Height = picture ? picture->Height() : 0;
}

int Pixel(float v) { return static_cast<int>(std::lround(v)); }

// Two level paths that name one file: the same text, or names that differ
// only in letter case where only one such file exists.
bool SameFile(const std::string& a, const std::string& b) {
    return a == b || platform::MapPath(a) == platform::MapPath(b);
}

}  // namespace

FrmEditor::FrmEditor(Forms& forms) : forms(forms) {
    Place(map_pos, 0, 440, 753, 10);
    map_pos.Min = 0;
    map_pos.Max = 1000;
    map_pos.SmallChange = 5;
    map_pos.LargeChange = 100;
    map_pos.Value = 0;

    Place(shpbacklimit, 736, 0, 17, 369);
    Fill(shpbacklimit, 0xFF000000u);
    Place(shplimit, 736, 366, 17, 3);
    Fill(shplimit, 0xFFFFC0C0u);
    Place(shpsand, -32, 368, 785, 73);
    Fill(shpsand, 0xFFFFFF80u);

    Place(imgcursel, 152, 72, 0, 0);

    for (auto* label : {&lblcurrentpos, &lblcurpos}) label->BackTransparent = true;
    lblcurrentpos.Caption = "Current Position:";
    Place(lblcurrentpos, 224, 424, 81, 17);
    lblcurpos.Caption = "0";
    Place(lblcurpos, 304, 424, 81, 17);

    for (auto& image : enemy) {
        Place(image, 0, 0, 0, 0);
        image.Visible = false;
    }
}

void FrmEditor::Form_Load() {
    Picture = forms.frmimages().imgback();
    forms.Show(FormId::frmoptions);

    platform::Prompts& prompts = platform::CurrentPrompts();
    const std::string name = prompts.InputBox(kNamePrompt);
    forms.frmoptions().txtfilename.Text = name;

    if (const auto path = LevelFilePath(name, prompts)) {
        LevelWrites writes(*path);
        WriteAllEntriesEmpty(writes);
        writes.Report(prompts);
    }
    ShownEnemyCount = 0;
    ShowPicture(imgcursel, PalettePicture(SelectedEnemyType));
}

void FrmEditor::Form_MouseDown(std::int16_t, std::int16_t, float X, float Y) {
    SlotSearchOpen = true;
    int k = 0;
    while (k < kEnemyImages && enemy[static_cast<std::size_t>(k)].Visible) ++k;
    if (k == kEnemyImages) return;  // every image shows an enemy: the click changes nothing

    platform::Prompts& prompts = platform::CurrentPrompts();
    const auto path = CurrentLevelPath();
    if (!path) return;

    // The entry to write: one of the named file that holds no enemy, and that
    // no shown image of this file still stands for, preferring the image's own
    // number so that image k and entry k go together while nothing was
    // reloaded. An entry emptied behind a shown image (Clear Map) is taken
    // only when nothing else is free; that image then no longer names it.
    const LevelEntryTexts entries = ReadEntries(*path);
    std::array<bool, kEnemyEntries> claimed{};
    for (int i = 0; i < kEnemyImages; ++i) {
        const ImageSource& s = sources_[static_cast<std::size_t>(i)];
        if (enemy[static_cast<std::size_t>(i)].Visible && s.entry >= 0 && SameFile(s.path, *path))
            claimed[static_cast<std::size_t>(s.entry)] = true;
    }
    auto isFree = [&](int n) { return IsEmptyEntryX(entries[static_cast<std::size_t>(n)].X); };
    auto isClaimed = [&](int n) { return claimed[static_cast<std::size_t>(n)]; };
    int entry = -1;
    if (isFree(k) && !isClaimed(k)) entry = k;
    for (int n = 0; entry < 0 && n < kEnemyEntries; ++n)
        if (isFree(n) && !isClaimed(n)) entry = n;
    for (int n = 0; entry < 0 && n < kEnemyEntries; ++n)
        if (isFree(n)) entry = n;
    if (entry < 0) {
        prompts.MsgBox("The level is full: all " + std::to_string(kEnemyEntries) + " enemy entries of \"" + *path +
                       "\" hold enemies. Remove an enemy before placing another.");
        return;
    }

    const float oldTop = gaugeTop_, oldHeight = gaugeHeight_;
    const std::int32_t oldCount = ShownEnemyCount;
    const std::int16_t type = SelectedEnemyType;
    const platform::Surface* picture = PalettePicture(type);

    platform::ImageControl& image = enemy[static_cast<std::size_t>(k)];
    image.Visible = true;
    ShowPicture(image, picture);
    SlotSearchOpen = false;
    image.Left = Pixel(X);
    image.Top = Pixel(Y);
    if (AlignWithBottom()) image.Top = shpsand.Top - (picture ? picture->Height() : 0);
    SetGauge(gaugeTop_ - GaugeUnit(), gaugeHeight_ + GaugeUnit());
    CountShownEnemy();

    LevelWrites writes(*path);
    WriteEnemyEntry(writes, entry, PlacementXText(X, map_pos.Value), conv::ToText(static_cast<long long>(image.Top)),
                    conv::ToText(static_cast<long long>(type)));
    if (!writes.Report(prompts)) {
        // The file does not hold this enemy, so the window does not show it.
        image.Visible = false;
        SetGauge(oldTop, oldHeight);
        ShownEnemyCount = oldCount;
        return;
    }
    for (auto& s : sources_)
        if (s.entry == entry && SameFile(s.path, *path)) s = {};
    sources_[static_cast<std::size_t>(k)] = {*path, entry};
}

void FrmEditor::enemy_Click(std::int16_t Index) {
    if (Index < 0 || Index >= kEnemyImages) return;
    platform::ImageControl& image = enemy[static_cast<std::size_t>(Index)];
    if (!image.Visible) return;
    ImageSource& source = sources_[static_cast<std::size_t>(Index)];

    platform::Prompts& prompts = platform::CurrentPrompts();
    const auto path = CurrentLevelPath();
    if (!path) return;

    // Only the entry this image was filled from is cleared, and only in the
    // file it came from while that file is the one named: an image of another
    // file's enemy leaves the named file alone.
    if (source.entry >= 0 && SameFile(source.path, *path)) {
        LevelWrites writes(*path);
        WriteEmptyEntry(writes, source.entry);
        // The enemy is still in the file, so it stays on screen.
        if (!writes.Report(prompts)) return;
    }
    ShrinkGauge();
    image.Visible = false;
    source = {};
}

void FrmEditor::Form_MouseMove(std::int16_t, std::int16_t, float X, float Y) {
    imgcursel.Left = Pixel(X + 10.0f);
    imgcursel.Top = Pixel(Y);
}

void FrmEditor::Form_Unload(std::int16_t&) { forms.EndProgram(); }

void FrmEditor::HideEnemies() {
    for (std::size_t k = 0; k < enemy.size(); ++k) {
        enemy[k].Visible = false;
        sources_[k] = {};
    }
}

void FrmEditor::ShowEnemy(int left, int top, int type, int entry, const std::string& path) {
    if (ShownEnemyCount < 0 || ShownEnemyCount >= kEnemyImages) return;
    const auto k = static_cast<std::size_t>(ShownEnemyCount);
    ShowPicture(enemy[k], PalettePicture(type));
    enemy[k].Left = left;
    enemy[k].Top = top;
    enemy[k].Visible = true;
    sources_[k] = {path, entry};
    CountShownEnemy();
}

float FrmEditor::GaugeUnit() const { return static_cast<float>(shpbacklimit.Height) / 56.0f; }

void FrmEditor::GrowGauge(int units) {
    const float grow = static_cast<float>(units) * GaugeUnit();
    const float height = gaugeHeight_ + grow;
    SetGauge(gaugeTop_, height);
    SetGauge(gaugeTop_ - grow, gaugeHeight_);
}

std::optional<int> FrmEditor::EntryOfImage(int k) const {
    if (k < 0 || k >= kEnemyImages) return std::nullopt;
    const auto& s = sources_[static_cast<std::size_t>(k)];
    if (!enemy[static_cast<std::size_t>(k)].Visible || s.entry < 0) return std::nullopt;
    return s.entry;
}

void FrmEditor::SetGauge(float top, float height) {
    gaugeTop_ = top;
    gaugeHeight_ = height;
    shplimit.Top = Pixel(top);
    shplimit.Height = Pixel(height);
}

void FrmEditor::ShrinkGauge() {
    SetGauge(gaugeTop_ + GaugeUnit(), gaugeHeight_);
    // A shape's height cannot fall below 0: that step fails and is passed over.
    const float height = gaugeHeight_ - GaugeUnit();
    if (height >= 0.0f) SetGauge(gaugeTop_, height);
}

std::optional<std::string> FrmEditor::CurrentLevelPath() {
    return LevelFilePath(forms.frmoptions().txtfilename.Text, platform::CurrentPrompts());
}

const platform::Surface* FrmEditor::PalettePicture(int type) {
    if (type < 0 || type > 9) return nullptr;
    return forms.frmoptions().enemy[static_cast<std::size_t>(type)].Picture;
}

bool FrmEditor::AlignWithBottom() { return forms.frmoptions().chkAl.Value == 1; }

}  // namespace editor
