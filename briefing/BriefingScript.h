#pragma once
// The briefing script kept in a level file: the header section BRIEFING, the
// character sections CHAR1 to CHAR3 and the command sections B1, B2, ...
// Everything is read through ReadINI afresh, so a script changes under a
// running player exactly as the file does.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace briefing::script {

// Section and key names.
inline constexpr const char* kBriefingSection = "BRIEFING";
inline constexpr const char* kNameKey = "NAME";
inline constexpr const char* kMaxKey = "MAX";
inline constexpr const char* kTypeKey = "T";
inline constexpr const char* kMsgKey = "MSG";
inline constexpr const char* kPortKey = "PORT";
inline constexpr const char* kPicKey = "PIC";
inline constexpr const char* kSndKey = "SND";
inline constexpr const char* kDurKey = "DUR";
inline constexpr const char* kObjKey = "OBJ";

// The file the briefing window plays: the application folder, "\OOO.ini".
std::string PlayedFilePath();

// "B" followed by the command number in decimal: B1, B12.
std::string CommandSection(std::int16_t commandNumber);
// "CHAR" followed by the character number: CHAR1 to CHAR3.
std::string CharacterSection(int character);

// The command types of the key T. No type 9 exists; any number outside the
// list does nothing.
enum class CommandType : std::int16_t {
    Msg = 0,
    ShowPicture = 1,
    HidePicture = 2,
    StartTalking = 3,
    StopTalking = 4,
    Sound = 5,
    Choose = 6,
    Pause = 7,
    Objectives = 8,
    End = 10,
    HideText = 11,
};

// A value as a 16-bit integer, halves to the even neighbour; an empty text,
// a text that is no number or a number out of range gives nothing.
std::optional<std::int16_t> ToInt16(std::string_view text);

// The command type of section B<n> of file: T converted to a 16-bit integer;
// 0 when the key, section or file is missing or the text does not convert.
std::int16_t ReadCommandType(const std::string& file, std::int16_t commandNumber);

// The portrait slot a PORT text names: exactly "1", "2", "3" or "4", compared
// character for character; anything else (01, 1.0, " 1", 5, "") names none.
std::optional<int> PortraitSlot(std::string_view port);

// A DUR text as script ticks of 25 ms: the seconds as a 16-bit integer times
// 40, the product also 16-bit. Nothing when the text does not convert or the
// product does not fit; the caller keeps its pause then.
std::optional<std::int32_t> PauseTicks(std::string_view dur);

// Splits MSG and OBJ texts into lines at every backslash followed by n or N.
// Empty pieces count as lines (a trailing separator gives an empty last
// line); an empty text has no lines.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace briefing::script
