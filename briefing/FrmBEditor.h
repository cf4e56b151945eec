#pragma once
// The briefing editor window: writes a level's briefing script, command by
// command, into the level file named in the options window.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/Forms.h"
#include "platform/Controls.h"

namespace briefing {

class FrmBEditor {
public:
    // The designed contents: an empty list, boxes holding "0", unticked boxes.
    explicit FrmBEditor(Forms& forms);
    FrmBEditor(const FrmBEditor&) = delete;
    FrmBEditor& operator=(const FrmBEditor&) = delete;

    void Form_Load();

    // A command button: asks the command's values, writes its section and
    // lists it.
    void cmdCommands_Click(std::int16_t Index);
    // "Level Name": writes the level's display name.
    void cmdLevelName_Click(std::int16_t Index);
    // "Save": the number of commands and the three characters' properties.
    void cmdSave_Click();
    // Delete removes the last command from the list.
    void listCommands_KeyDown(std::int16_t KeyCode, std::int16_t Shift);

    // The most commands one briefing can number (a 16-bit counter, here and
    // in the player).
    static constexpr std::int16_t kMaxCommands = 32767;

    static constexpr const char* kCaption = "Mission Briefing Editor";
    static constexpr int kScaleWidth = 669;
    static constexpr int kScaleHeight = 448;
    static constexpr std::uint32_t kBackColor = 0xFF000000u;
    // The panel's check boxes: green text on black.
    static constexpr std::uint32_t kCheckForeColor = 0xFF00FF00u;
    static constexpr std::uint32_t kCheckBackColor = 0xFF000000u;

    // The command buttons' indexes; the array has no member 9 (that index
    // belongs to "Level Name").
    static constexpr std::array<std::int16_t, 11> kCommandIndexes{0, 11, 1, 2, 3, 4, 5, 6, 7, 8, 10};
    static bool IsCommandIndex(int index) { return index >= 0 && index <= 11 && index != 9; }

    // The number of the command section that the last command button wrote;
    // always the number of list lines.
    std::int16_t CommandNumber = 0;

    platform::ListBox listCommands;
    std::array<platform::CommandButton, 12> cmdCommands;  // element 9 stays empty and hidden
    platform::CommandButton cmdSave;
    platform::CommandButton cmdLevelName;  // index 9 of its own one-member array
    std::array<platform::LabelControl, 16> lblgen;
    // The character portraits, `char` in the window's design (a C++ keyword).
    std::array<platform::ImageControl, 3> char_;
    std::array<platform::LabelControl, 3> lblnum;
    std::array<platform::CheckBox, 15> chkHero;
    std::array<platform::TextBox, 9> txthero;

    // Fonts: every control uses the window's default font but the portrait
    // numbers.
    static constexpr double kNumberFontPoints = 13.5;

    Forms& forms;

private:
    void Design();
    // The level file named in the options window now, or nothing when its
    // name is refused (the author has been told).
    std::optional<std::string> LevelPath();
};

}  // namespace briefing
