#pragma once
// A level's boss script in its level file: GEN.BOSSTOTAL, the number of
// commands that count, and one section per command, "BOSS" followed by the
// command's place in the list counted from 1, holding T (the command's type
// code) and then the command's value keys.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/LevelFilePath.h"

namespace editor {

enum class BossCommand {
    GoLeft,
    GoRight,
    ShootProjectile,
    SetHittableState,
    GoUp,
    GoDown,
    ChangePicture,
    Pause,
    PlaySound,
    SetSpecialDamage,
    SetTargetArea,
    RemoveSpecialDamage,
    StopAllMovement,
};

struct BossCommandFormat {
    BossCommand command;
    const char* line;      // the boss editor's list line, naming the command
    const char* typeCode;  // the T this program writes
    std::array<const char*, 4> keys;  // the value keys in the order written
    int keyCount;

    std::span<const char* const> ValueKeys() const { return {keys.data(), static_cast<std::size_t>(keyCount)}; }
};

// Every command, in the order of the boss editor's buttons.
std::span<const BossCommandFormat> BossCommands();
const BossCommandFormat& BossCommandOf(BossCommand command);

// Command sections run from BOSS1 to BOSS32767: the game counts its step in
// a 16-bit integer.
inline constexpr int kMaxBossCommands = 32767;

// "BOSS" followed by n.
std::string BossSection(int n);

// Writes command n whole, as one change of the file: T, then each value key
// with the answer of the same place. A key without an answer (a cancelled
// prompt) is written empty all the same, so that a key left in that section
// by an earlier command cannot pass for this command's value. False when
// nothing was written.
bool WriteBossCommand(LevelWrites& writes, int n, const BossCommandFormat& command,
                      std::span<const std::string> answers);

// Writes GEN.BOSSTOTAL; false when it was not written.
bool WriteBossTotal(LevelWrites& writes, int count);

// The commands that a stored T may stand for, read as a number the way the
// game reads it. Files written before "Go Up" had a code of its own hold "4"
// for both "Set Hittable State" and "Go Up", so "4" stands for either; a text
// that is no known code stands for none.
std::vector<BossCommand> BossCommandsForTypeCode(std::string_view typeCode);

// One command section as stored: its T, what T may stand for, and the value
// keys of those commands in the order written (the union for a shared code).
struct StoredBossCommand {
    std::string typeCode;
    std::vector<BossCommand> commands;
    std::vector<std::pair<std::string, std::string>> values;
};

// The commands that count (GEN.BOSSTOTAL of them, none when it is no number
// or not above 0), read from the level file at path.
std::vector<StoredBossCommand> ReadBossScript(const std::string& path);

}  // namespace editor
