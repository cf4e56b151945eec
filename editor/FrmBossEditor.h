#pragma once
// The boss editor window: builds a level's boss script one command at a time,
// each command written into the level file the moment it is added.
#include <array>
#include <cstdint>
#include <string>

#include "common/Forms.h"
#include "platform/Controls.h"

namespace editor {

class FrmBossEditor {
public:
    explicit FrmBossEditor(Forms& forms);
    FrmBossEditor(const FrmBossEditor&) = delete;
    FrmBossEditor& operator=(const FrmBossEditor&) = delete;

    void Form_Load();

    // A command button: asks its prompts, appends its line to BossList and
    // writes the command's section, numbered after the list's length.
    void cmdCommands_Click(std::int16_t Index);
    // Writes the list's length to GEN.BOSSTOTAL.
    void cmdSave_Click();
    // Chooses which value label a click on the boss picture sets (0: none).
    void cmdTargetArea_Click(std::int16_t Index);
    // X and Y in pixels of the picture; the button and shift state are unused.
    void imgBoss_MouseDown(int Button, int Shift, float X, float Y);

    // The messages of the refusals that are this window's own.
    static std::string ListFullMessage();

    // Which value label the picker sets: 0 none, 1 X1, 2 X2, 3 Y1, 4 Y2.
    std::int16_t TargetAreaMode = 0;

    std::string Caption;
    int ScaleWidth = 0;
    int ScaleHeight = 0;
    std::uint32_t BackColor = 0;

    std::array<platform::LabelControl, 16> lblgen;
    platform::ListBox BossList;
    std::array<platform::CommandButton, 13> cmdCommands;
    // The locked reference lists: projectiles, specials, pictures.
    std::array<platform::TextBox, 3> txtprojectiles;
    std::array<platform::CommandButton, 5> cmdTargetArea;
    platform::ImageControl imgBoss;
    // Hit points, default picture, attack points: typed, never read.
    std::array<platform::TextBox, 3> txtgen;
    // "Boss Level": File > Save writes BOSS as "1" when it is ticked.
    platform::CheckBox chkBossLevel;
    platform::CommandButton cmdSave;

    Forms& forms;
};

}  // namespace editor
