/*
 * Reads and writes the level file's enemy entries. The section names E0 to E55 are built once and
 * shared by the bulk reader and the all-empty writer, while a single-entry write builds its
 * section name on each call. Reads take one snapshot of the file. Writes go through a LevelWrites,
 * which remembers any failure until Report.
 */
#include "editor/LevelEntries.h"

#include <vector>

#include "common/Convert.h"
#include "platform/AppFolder.h"
#include "platform/ProfileFile.h"

namespace editor {

namespace {

// ReadINI's buffer: at most 254 characters of a value come back.
constexpr std::size_t kReadBuffer = 255;

// Built on the first call and kept in a function-local static, so later calls return the same
// array; index n holds "E" and n, e.g. 12 gives "E12".
const std::array<std::string, kEnemyEntries>& Sections() {
    static const auto sections = [] {
        std::array<std::string, kEnemyEntries> s;
        for (int n = 0; n < kEnemyEntries; ++n) s[static_cast<std::size_t>(n)] = "E" + std::to_string(n);
        return s;
    }();
    return sections;
}

}  // namespace

std::string EntrySection(int entry) { return "E" + std::to_string(entry); }

bool IsEmptyEntryX(std::string_view x) { return x.empty() || x == "N"; }

LevelEntryTexts ReadEntries(const std::string& path) {
    const platform::ProfileSnapshot file(platform::MapPath(path));
    LevelEntryTexts entries;
    for (int n = 0; n < kEnemyEntries; ++n) {
        const std::string& section = Sections()[static_cast<std::size_t>(n)];
        EntryTexts& e = entries[static_cast<std::size_t>(n)];
        e.X = file.Get(section, "X", "", kReadBuffer);
        e.Y = file.Get(section, "Y", "", kReadBuffer);
        e.T = file.Get(section, "T", "", kReadBuffer);
    }
    return entries;
}

// X is stored in tens of pixels, e.g. "37" gives 370. The product is formed in int, so a value
// such as "4000" (40000) fails the range check instead of wrapping.
std::optional<std::int16_t> LevelXFromText(std::string_view x) {
    const auto tens = conv::ToInt16(x);
    if (!tens) return std::nullopt;
    const int levelX = *tens * 10;
    if (levelX < INT16_MIN || levelX > INT16_MAX) return std::nullopt;
    return static_cast<std::int16_t>(levelX);
}

// X is converted twice: the first conversion fails early, before Y and T are tried, and
// LevelXFromText then applies the ×10 range check.
std::optional<EntryPlace> DecodeEntry(const EntryTexts& texts) {
    const auto tens = conv::ToInt16(texts.X);
    if (!tens) return std::nullopt;
    const auto y = conv::ToInt16(texts.Y);
    if (!y) return std::nullopt;
    const auto t = conv::ToInt16(texts.T);
    if (!t) return std::nullopt;
    const auto levelX = LevelXFromText(texts.X);
    if (!levelX) return std::nullopt;
    return EntryPlace{*levelX, *y, *t};
}

// Example: a click at x 123 with the scroll bar at 200 writes (123 + 200) / 10 = 32.3.
std::string PlacementXText(double clickX, int scrollValue) {
    return conv::ToText((clickX + static_cast<double>(scrollValue)) / 10.0);
}

void WriteEnemyEntry(LevelWrites& writes, int entry, const std::string& x, const std::string& y,
                     const std::string& t) {
    const std::string section = EntrySection(entry);
    const platform::ProfileWrite group[] = {{section, "X", x}, {section, "Y", y}, {section, "T", t}};
    writes.WriteGroup(group);
}

void WriteEmptyEntry(LevelWrites& writes, int entry) { WriteEnemyEntry(writes, entry, "N", "N", "N"); }

// Writes 168 values in one WriteGroup call, ordered section by section, then X, Y, T.
void WriteAllEntriesEmpty(LevelWrites& writes) {
    std::vector<platform::ProfileWrite> group;
    group.reserve(3 * kEnemyEntries);
    for (const std::string& section : Sections()) {
        for (const char* key : {"X", "Y", "T"}) group.push_back({section, key, "N"});
    }
    writes.WriteGroup(group);
}

}  // namespace editor
