/*
 * Helpers for reading the briefing script a level plays: the script file's path, the section names
 * for commands and characters, and parsers for the type, portrait, pause and text values its
 * commands hold. The parsers return an empty optional, or 0 for a command type, on bad input, so
 * callers choose what to do.
 */
#include "briefing/BriefingScript.h"

#include "common/Convert.h"
#include "common/LevelFile.h"
#include "platform/AppFolder.h"

namespace briefing::script {

// The file is named OOO.ini in the application folder, joined with a backslash.
std::string PlayedFilePath() { return platform::AppPath() + "\\OOO.ini"; }

std::string CommandSection(std::int16_t commandNumber) { return "B" + std::to_string(commandNumber); }

std::string CharacterSection(int character) { return "CHAR" + std::to_string(character); }

std::optional<std::int16_t> ToInt16(std::string_view text) { return conv::ToInt16(text); }

std::int16_t ReadCommandType(const std::string& file, std::int16_t commandNumber) {
    // A missing section or key, or a type that does not parse, reads as command type 0.
    return ToInt16(ReadINI(CommandSection(commandNumber), kTypeKey, file)).value_or(0);
}

std::optional<int> PortraitSlot(std::string_view port) {
    // Only one character from '1' to '4' is accepted, so "0", "5" or "12" give nothing.
    if (port.size() == 1 && port[0] >= '1' && port[0] <= '4') return port[0] - '0';
    return std::nullopt;
}

std::optional<std::int32_t> PauseTicks(std::string_view dur) {
    const auto seconds = ToInt16(dur);
    if (!seconds) return std::nullopt;
    // Seconds become 40 ticks each. The product is formed in 32 bits and kept only if it fits 16:
    // 819 gives 32760, while 820 (32800) is rejected.
    const std::int32_t product = static_cast<std::int32_t>(*seconds) * 40;
    if (product < INT16_MIN || product > INT16_MAX) return std::nullopt;
    return product;
}

// Splits on the two-character text backslash-n, in either case. Empty text gives no lines, a
// trailing separator gives a final empty line, and a lone trailing backslash stays in the last
// line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    if (text.empty()) return lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '\\' && (text[i + 1] == 'n' || text[i + 1] == 'N')) {
            lines.push_back(text.substr(start, i - start));
            start = i + 2;
            ++i;
        }
    }
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace briefing::script
