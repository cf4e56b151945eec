#pragma once
// The level file's 56 enemy entries E0 to E55: their keys X, Y and T, how the
// editor writes them and how its readers turn them back into places.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/LevelFilePath.h"

namespace editor {

inline constexpr int kEnemyEntries = 56;

// "E" and the entry number without leading zeros.
std::string EntrySection(int entry);

// An entry is empty when its X is "N" (exactly) or empty (missing key,
// section or file).
bool IsEmptyEntryX(std::string_view x);

struct EntryTexts {
    std::string X, Y, T;
};
using LevelEntryTexts = std::array<EntryTexts, kEnemyEntries>;

// X, Y and T of every entry of the file at path (a program path, as for
// ReadINI), read by ReadINI's rules from one reading of the file.
LevelEntryTexts ReadEntries(const std::string& path);

// An entry's X as a level x in pixels: X turned into a 16-bit integer (halves
// to even) and multiplied by 10 in 16 bits; no value when either fails.
std::optional<std::int16_t> LevelXFromText(std::string_view x);

// A filled entry as its readers see it.
struct EntryPlace {
    std::int16_t LevelX = 0;
    std::int16_t Y = 0;
    std::int16_t T = 0;
};
// X, Y and T converted in that order; no value when one of them fails.
// The caller has already passed over empty entries.
std::optional<EntryPlace> DecodeEntry(const EntryTexts& texts);

// The X text a placement writes: (click x + scroll position) / 10 in double
// precision, in the locale's decimal notation.
std::string PlacementXText(double clickX, int scrollValue);

// The three writes of one entry, X, Y, T in that order, made as one change of
// the file: all of them or, on failure, none.
void WriteEnemyEntry(LevelWrites& writes, int entry, const std::string& x, const std::string& y,
                     const std::string& t);
void WriteEmptyEntry(LevelWrites& writes, int entry);

// "N" into X, Y and T of E0 to E55, entry by entry: the file ends up with the
// bytes those 168 writes would leave one by one, but is replaced only once,
// so a failure leaves all of them or none. Used by the editor's start and by
// Clear Map.
void WriteAllEntriesEmpty(LevelWrites& writes);

}  // namespace editor
