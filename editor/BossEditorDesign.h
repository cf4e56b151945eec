/*
 * Holds the boss editor window's layout and texts as constant tables that the window's constructor
 * applies: captions and places for the labels, buttons, lists and boxes, the prompts each command
 * button asks, and which BossCommand its press writes. Places are left, top, width and height in
 * pixels. Controls in arrays are matched by index, so an entry's position or its index field
 * decides which control it lays out.
 */
#pragma once
// The boss editor window as designed: captions, texts and places in pixels.
#include <array>
#include <cstdint>

#include "editor/BossScript.h"

namespace editor::boss_design {

inline constexpr const char* kCaption = "Boss Editor";
// The designed inner size that the constructor gives the window's ScaleWidth and ScaleHeight.
inline constexpr int kScaleWidth = 586;
inline constexpr int kScaleHeight = 506;
// Applied by the constructor to the window's background and to every label's text.
inline constexpr std::uint32_t kBackColor = 0xFF000000u;
inline constexpr std::uint32_t kLabelColor = 0xFF00FF00u;

// One control's left, top, width and height in pixels, copied into its bounds by the window.
struct Place {
    int left, top, width, height;
};

struct LabelDesign {
    int index;  // lblgen index
    const char* caption;
    Place place;
};

// Listed in screen order rather than index order; each entry's index picks its label. Labels 12 to
// 15 start at "0" and show the coordinates a click on the boss picture records: 12 and 13 for X1
// and X2, 14 and 15 for Y1 and Y2.
inline constexpr std::array<LabelDesign, 16> kLabels{{
    {6, "Loop List:", {8, 8, 225, 17}},
    {4, "Picture List:", {456, 16, 81, 17}},
    {3, "Special List:", {456, 112, 81, 17}},
    {2, "Projectile Lists:", {448, 208, 81, 17}},
    {7, "Map Target Area:", {240, 248, 177, 17}},
    {0, "Set HP (number of bullets taken)", {8, 304, 97, 25}},
    {1, "Default Picture:", {112, 304, 97, 17}},
    {5, "Set Attack Points for Projectiles:", {8, 360, 97, 25}},
    {8, "Current X1:", {128, 360, 57, 17}},
    {12, "0", {128, 376, 57, 17}},
    {9, "Current X2:", {128, 392, 57, 17}},
    {13, "0", {128, 408, 57, 17}},
    {10, "Current Y1:", {128, 424, 57, 17}},
    {14, "0", {128, 440, 57, 17}},
    {11, "Current Y2:", {128, 456, 57, 17}},
    {15, "0", {128, 472, 57, 17}},
}};

inline constexpr Place kBossList{8, 24, 217, 277};

struct CommandButtonDesign {
    const char* caption;
    int left, top;
    BossCommand command;  // what the press writes; its list line names it
    // Asked in order through InputBox, the first promptCount of them; each answer is written to
    // the value key of the same place, so a button's prompts must follow its command's keys (Shoot
    // Projectile: TYPE, SPEED, TOP).
    std::array<const char*, 4> prompts;
    int promptCount;
};

// Every command button shares this size; only its left and top differ.
inline constexpr int kCommandButtonWidth = 105;
inline constexpr int kCommandButtonHeight = 25;

// Entry i lays out cmdCommands[i] and is what a press of index i runs; the entries follow the
// enum's order, two buttons per row at lefts 232 and 344.
inline constexpr std::array<CommandButtonDesign, 13> kCommandButtons{{
    {"Move Left", 232, 8, BossCommand::GoLeft, {"How fast does the boss move left?"}, 1},
    {"Move Right", 344, 8, BossCommand::GoRight, {"How fast does the boss move right?"}, 1},
    {"Shoot Projectile",
     232,
     40,
     BossCommand::ShootProjectile,
     {"What type of projectile does the boss shoot?", "How fast does this projectile move?",
      "Assuming Boss.Top = 0, enter in the height for which this projectile starts at.  Enter in T for the top "
      "of the screen or B for the bottem of the screen."},
     3},
    {"Set Hitable State", 344, 40, BossCommand::SetHittableState, {}, 0},
    {"Move Up", 232, 72, BossCommand::GoUp, {"How fast does the boss move up?"}, 1},
    {"Move Down", 344, 72, BossCommand::GoDown, {"How fast does the boss move down?"}, 1},
    {"Change Picture",
     232,
     104,
     BossCommand::ChangePicture,
     {"What is the originail boss number?", "What frame will it be changed to?"},
     2},
    {"Pause", 344, 104, BossCommand::Pause, {"How long is the pause in seconds?"}, 1},
    {"Play Sound", 232, 136, BossCommand::PlaySound, {"What is the name of the sound to be played?"}, 1},
    {"Set Damaging Special", 344, 136, BossCommand::SetSpecialDamage, {"What number special affects this boss?"}, 1},
    {"Set Damage Area",
     232,
     168,
     BossCommand::SetTargetArea,
     {"What is the location of X1?", "What is the location of X2?", "What is the location of Y1?",
      "What is the location of Y2?"},
     4},
    {"Un-Set Damaning Special",
     344,
     168,
     BossCommand::RemoveSpecialDamage,
     {"What number special now doesn't affect this boss?"},
     1},
    {"Stop Movement", 232, 200, BossCommand::StopAllMovement, {}, 0},
}};

struct TextBoxDesign {
    const char* text;
    Place place;
    int maxLength;  // 0: no limit
};

// The three locked, multi-line reference lists, by index.
inline constexpr std::array<TextBoxDesign, 3> kReferenceLists{{
    {"1) Bullet\r\n2) Fire\r\n3) Ice Pillars\r\n4) Ground Spikes\r\n5) Electricity\r\n", {448, 224, 121, 73}, 0},
    {"1) Cloak\r\n2) Meteor\r\n3) Fire\r\n4) Plasma\r\n5) EMP\r\n", {456, 128, 121, 73}, 0},
    {"1) Metal-Head\r\n2) Ice Rover\r\n3) Tycoon Copter\r\n", {456, 32, 121, 73}, 0},
}};

// The three boxes that take typing which nothing reads, by index.
inline constexpr std::array<TextBoxDesign, 3> kGeneralBoxes{{
    {"0", {8, 336, 25, 19}, 2},
    {"default.gif", {112, 320, 89, 19}, 0},
    {"0", {8, 392, 25, 19}, 3},
}};

// Caption and place of one target-area button; its index is the mode a press sets.
struct TargetButtonDesign {
    const char* caption;
    Place place;
};

// By index: the mode each button sets.
inline constexpr std::array<TargetButtonDesign, 5> kTargetButtons{{
    {"Load Picture", {240, 272, 105, 17}},
    {"X1", {344, 256, 25, 17}},
    {"X2", {392, 256, 25, 17}},
    {"Y1", {368, 240, 25, 17}},
    {"Y2", {368, 264, 25, 17}},
}};

// The designed size of the boss picture box, the same 194 by 207 as its picture; Form_Load resizes
// it to the loaded picture when there is one.
inline constexpr Place kBossPicture{240, 296, 194, 207};
// The Boss Level check box, placed under the coordinate labels' column on the left.
inline constexpr Place kBossLevelBox{8, 424, 105, 17};
inline constexpr const char* kBossLevelCaption = "Boss Level";
// Save writes only GEN.BOSSTOTAL; the command sections are written as each button is pressed.
inline constexpr Place kSaveButton{8, 456, 89, 25};
inline constexpr const char* kSaveCaption = "Save";

}  // namespace editor::boss_design
