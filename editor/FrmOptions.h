#pragma once
// The options window: the level's properties, the enemy palette, Clear Map and
// the level editor's menus. Its controls are its only state; the editor
// window's images, scroll bar and gauge are set through the window owner.
#include <array>
#include <string>

#include "common/Forms.h"
#include "platform/Controls.h"

namespace editor {

// A menu item that may carry a check mark.
struct MenuCommand : platform::MenuItem {
    bool Checked = false;
};

class FrmOptions {
public:
    static constexpr const char* kCaption = "Options Window";
    static constexpr int kScaleWidth = 433;
    static constexpr int kScaleHeight = 292;
    static constexpr int kPaletteSize = 10;

    static constexpr const char* kOpenPrompt =
        "Input the name of the file to load.  The file must be in this applications directory.  Don't include "
        "'.ini' or the adress of the folder.";
    static constexpr const char* kOpenQuestion =
        " Is this the file you want to load?  Note: Loading a new file will delete anything you currently have "
        "not-saved.";

    explicit FrmOptions(Forms& forms);
    FrmOptions(const FrmOptions&) = delete;
    FrmOptions& operator=(const FrmOptions&) = delete;

    // The window has no load handler of its own: its controls start designed.
    void Form_Load();

    // Properties, palette and Clear Map.
    void c_Length_Change();
    void c_Type_Click();
    void cmdclearmap_Click();
    void enemy_Click(int Index);
    void Form_Unload();

    // Menus.
    void mnuopen_Click();
    void mnusave_Click();
    void mnuexit_Click();
    void mnuoptions_Click();
    void mnuenemies_Click();
    void mnubrief_Click();
    void mnuBoss_Click();

    // "Level Type:", "Level Length (In 100's.. Max 2500)", "File Name:",
    // "Background Midi:", "1000", "Next File To Load:".
    std::array<platform::LabelControl, 6> lblmisc;
    platform::ComboBox c_Type;
    platform::HScrollBar c_Length;
    platform::CheckBox chkAl;
    // The "File Name:" box: the level name that every level-editor window writes to.
    platform::TextBox txtfilename;
    platform::TextBox txtnextfile;
    platform::TextBox txtbg;
    platform::CommandButton cmdclearmap;
    // The palette: image k shows enemy type k at its picture's size.
    std::array<platform::ImageControl, kPaletteSize> enemy;
    // Line1 to Line5, at Line[0] to Line[4].
    std::array<platform::LineControl, 5> Line;

    MenuCommand mnufile, mnuopen, mnusave, mnuexit;
    MenuCommand mnulevel, mnuoptions, mnuenemies, mnubrief, mnuBoss;

    Forms& forms;

private:
    void SetLevelPropertiesVisible(bool visible);
};

}  // namespace editor
