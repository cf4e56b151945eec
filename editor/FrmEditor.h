#pragma once
// The editor window: enemies placed with the mouse on the scrolling map.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/Forms.h"
#include "platform/Controls.h"
#include "platform/Surface.h"

namespace editor {

class FrmEditor {
public:
    static constexpr int kEnemyImages = 56;
    static constexpr int kDrawingWidth = 750;
    static constexpr int kDrawingHeight = 450;

    explicit FrmEditor(Forms& forms);
    FrmEditor(const FrmEditor&) = delete;
    FrmEditor& operator=(const FrmEditor&) = delete;

    void Form_Load();
    // Any button over the free surface: places an enemy of the selected type.
    void Form_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
    // The pointer over the free surface: the cursor image follows it.
    void Form_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    // A left click on a shown enemy image: removes that enemy.
    void enemy_Click(std::int16_t Index);
    // The window is closed: the program ends.
    void Form_Unload(std::int16_t& Cancel);
    // The scroll position changed: the screen is reloaded from the level file.
    void map_pos_Change();

    // --- Used by the options window (Clear Map, File > Open, palette, length).

    // Hides every enemy image; the images forget the entries they showed.
    void HideEnemies();
    // Fills enemy(ShownEnemyCount) with the palette picture of type, at left,
    // top, remembering that it shows entry `entry` of the level file at path,
    // and adds one to ShownEnemyCount. Does nothing when all images are filled.
    void ShowEnemy(int left, int top, int type, int entry, const std::string& path);
    // One gauge unit: the back's height / 56, in single precision.
    float GaugeUnit() const;
    // Grows the gauge by units: first the fill's height, then its top.
    void GrowGauge(int units);
    // The gauge fill's top and height as the window keeps them.
    float GaugeTop() const { return gaugeTop_; }
    float GaugeHeight() const { return gaugeHeight_; }
    // The entry of the level file that enemy(k) was filled from, if any.
    std::optional<int> EntryOfImage(int k) const;

    // --- Designed controls and the window's own look.
    std::string Caption = "Zentrob Editor";
    std::uint32_t BackColor = 0xFF80FFFFu;  // light cyan
    const platform::Surface* Picture = nullptr;  // drawn at the top left at its own size

    platform::HScrollBar map_pos;
    platform::ShapeControl shpbacklimit;  // gauge back
    platform::ShapeControl shplimit;      // gauge fill (its place follows GaugeTop/GaugeHeight)
    platform::ShapeControl shpsand;       // the sand line aligned enemies stand on
    platform::ImageControl imgcursel;     // the selected type's picture, following the pointer
    platform::LabelControl lblcurrentpos;
    platform::LabelControl lblcurpos;
    std::array<platform::ImageControl, kEnemyImages> enemy;

    Forms& forms;

private:
    struct ImageSource {
        std::string path;  // the level file the image's enemy is written in
        int entry = -1;    // -1: none
    };

    void SetGauge(float top, float height);
    void ShrinkGauge();
    std::optional<std::string> CurrentLevelPath();
    const platform::Surface* PalettePicture(int type);
    bool AlignWithBottom();

    bool SlotSearchOpen = false;
    float gaugeTop_ = 366.0f;
    float gaugeHeight_ = 3.0f;
    std::array<ImageSource, kEnemyImages> sources_;
};

}  // namespace editor
