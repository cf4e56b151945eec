/*
 * Maps each boss command to its list line, the type code written as T and its value keys, and
 * converts between that table and a level file's BOSSn sections. Writes go through LevelWrites:
 * one group per command and a single key for the total. Reading starts from GEN.BOSSTOTAL, reads
 * each section's T, resolves it to one or more commands, and then reads the value keys those
 * commands name.
 */
#include "editor/BossScript.h"

#include <algorithm>
#include <vector>

#include "common/Convert.h"
#include "common/LevelFile.h"
#include "platform/ProfileFile.h"

namespace editor {

namespace {

using C = BossCommand;

// "Set Hittable State" keeps the 4 that both it and "Go Up" were written
// with; "Go Up" takes 13, the first free code, so that new files tell the two
// apart.
constexpr std::array<BossCommandFormat, 13> kCommands{{
    {C::GoLeft, "Go Left", "1", {"SPEED"}, 1},
    {C::GoRight, "Go Right", "2", {"SPEED"}, 1},
    {C::ShootProjectile, "Shoot Projectile", "3", {"TYPE", "SPEED", "TOP"}, 3},
    {C::SetHittableState, "Set Hittable State", "4", {}, 0},
    {C::GoUp, "Go Up", "13", {"SPEED"}, 1},
    {C::GoDown, "Go Down", "5", {"SPEED"}, 1},
    {C::ChangePicture, "Change Picture", "6", {"PIC", "FRAME"}, 2},
    {C::Pause, "PAUSE", "7", {"DUR"}, 1},
    {C::PlaySound, "Play Sound", "8", {"SND"}, 1},
    {C::SetSpecialDamage, "Set Special Damage", "9", {"SPC"}, 1},
    {C::SetTargetArea, "Set Target Area", "10", {"X1", "X2", "Y1", "Y2"}, 4},
    {C::RemoveSpecialDamage, "Remove Special Damage", "11", {"SPC"}, 1},
    {C::StopAllMovement, "Stop All Movement", "12", {}, 0},
}};

// The code written for Set Hittable State, which older files also hold for Go Up.
constexpr std::int16_t kSharedCode = 4;

}  // namespace

// The span views the namespace-level table, so it stays valid for the whole run.
std::span<const BossCommandFormat> BossCommands() { return kCommands; }

// Indexes the table by the enum's value, so kCommands must list the commands in the enum's
// declared order, as it does.
const BossCommandFormat& BossCommandOf(BossCommand command) { return kCommands[static_cast<std::size_t>(command)]; }

// BossSection(3) gives "BOSS3".
std::string BossSection(int n) { return "BOSS" + std::to_string(n); }

bool WriteBossCommand(LevelWrites& writes, int n, const BossCommandFormat& command,
                      std::span<const std::string> answers) {
    const std::string section = BossSection(n);
    // T first, then the values in their order, replacing the file once: the
    // bytes are those of one write after another, and a failure leaves no
    // half-written command behind.
    std::vector<platform::ProfileWrite> group{{section, "T", command.typeCode}};
    // Every value key is written; those past the answers get an empty value, so Shoot Projectile
    // with one answer writes TYPE and leaves SPEED and TOP empty.
    const auto keys = command.ValueKeys();
    for (std::size_t k = 0; k < keys.size(); ++k)
        group.push_back({section, keys[k], k < answers.size() ? std::string_view(answers[k]) : std::string_view()});
    // The result is WriteGroup's; FrmBossEditor checks the outcome through Report instead.
    return writes.WriteGroup(group);
}

bool WriteBossTotal(LevelWrites& writes, int count) {
    return writes.Write("GEN", "BOSSTOTAL", std::to_string(count));
}

std::vector<BossCommand> BossCommandsForTypeCode(std::string_view typeCode) {
    // Read as a number, so " 7" and "7.0" both mean 7 and "6.5" rounds to the even 6; empty or
    // non-numeric text gives no commands.
    const auto code = conv::ToInt16(typeCode);
    if (!code) return {};
    // Code 4 is settled before the loop, since the table lists it only for Set Hittable State.
    if (*code == kSharedCode) return {C::SetHittableState, C::GoUp};
    for (const BossCommandFormat& format : kCommands) {
        // The parsed code is compared as plain decimal text with the table's text, so "013" parses
        // to 13 and matches Go Up.
        if (std::to_string(*code) == format.typeCode) return {format.command};
    }
    return {};
}

std::vector<StoredBossCommand> ReadBossScript(const std::string& path) {
    std::vector<StoredBossCommand> script;
    // A missing or non-numeric total gives an empty script; a total of 0 or below leaves the loop
    // without a pass.
    const auto total = conv::ToInt16(ReadINI("GEN", "BOSSTOTAL", path));
    if (!total) return script;
    for (int n = 1; n <= *total; ++n) {
        StoredBossCommand stored;
        const std::string section = BossSection(n);
        // A missing section reads as empty text, which stands for no command, so no values are
        // read for it.
        stored.typeCode = ReadINI(section, "T", path);
        stored.commands = BossCommandsForTypeCode(stored.typeCode);
        for (BossCommand command : stored.commands) {
            for (const char* key : BossCommandOf(command).ValueKeys()) {
                // A key is read once even when both commands of a shared code name it; for code 4
                // the values are just SPEED, from Go Up.
                const bool known = std::any_of(stored.values.begin(), stored.values.end(),
                                               [key](const auto& kv) { return kv.first == key; });
                if (!known) stored.values.emplace_back(key, ReadINI(section, key, path));
            }
        }
        script.push_back(std::move(stored));
    }
    return script;
}

}  // namespace editor
