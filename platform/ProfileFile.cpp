#include "platform/ProfileFile.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "platform/AtomicFile.h"
#include "platform/ProfileLines.h"

namespace platform {

namespace {

using profile::FindKey;
using profile::Line;
using profile::TrimSpaces;

constexpr std::string_view kLineBreak = "\r\n";

enum class FileState { Read, Missing, Unreadable };

// The file's bytes exactly as stored. A missing file and one that exists but
// cannot be read are told apart, so a write never replaces a file it could
// not read.
FileState ReadBytes(const std::filesystem::path& file, std::string& bytes) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) return FileState::Missing;
    if (ec || status.type() != std::filesystem::file_type::regular) return FileState::Unreadable;

    std::ifstream in(file, std::ios::binary);
    if (!in) return FileState::Unreadable;
    char chunk[16384];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    return in.bad() ? FileState::Unreadable : FileState::Read;
}

// A line break in a value would end its line early and turn the rest into
// lines of their own; each one is stored as backslash-n, the line break the
// briefing texts already use.
std::string OneLine(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Names that would not read back as the same section and key: a line break
// would split the line, ']' would end the header early, '=' would end the key
// early, and a key starting with ';' or '[' would read as a comment or a header.
bool IsWritableSection(std::string_view section) {
    return !section.empty() && !HasLineBreak(section) && section.find(']') == std::string_view::npos;
}

bool IsWritableKey(std::string_view key) {
    return !key.empty() && !HasLineBreak(key) && key.find('=') == std::string_view::npos && key.front() != ';' &&
           key.front() != '[';
}

std::string EntryLine(std::string_view key, std::string_view value) {
    std::string line;
    line.reserve(key.size() + value.size() + 3);
    line.append(key).append("=").append(value).append(kLineBreak);
    return line;
}

// Puts text in after the given line, ending that line first if it is the
// file's last and has no line break.
std::string InsertAfter(std::string_view file, const Line& line, std::string_view text) {
    std::string out(file.substr(0, line.next));
    if (!line.HasLineBreak()) out += kLineBreak;
    out += text;
    out += file.substr(line.next);
    return out;
}

std::string WithValue(std::string_view file, std::string_view section, std::string_view key, std::string_view value) {
    const auto at = FindKey(file, section, key);
    if (at.entry) {
        // The key keeps its place and its spelling in the file.
        std::string out(file.substr(0, at.entry->begin));
        out += EntryLine(at.entry->name, value);
        out += file.substr(at.entry->next);
        return out;
    }
    if (at.header) return InsertAfter(file, at.lastEntry ? *at.lastEntry : *at.header, EntryLine(key, value));

    std::string out(file);
    if (!out.empty() && out.back() != '\n' && out.back() != '\r') out += kLineBreak;
    out.append("[").append(section).append("]").append(kLineBreak);
    out += EntryLine(key, value);
    return out;
}

}  // namespace

namespace {

// The value found (or the default) as a caller's buffer of bufferSize gets it.
std::string Answer(const std::optional<Line>& entry, std::string_view def, std::size_t bufferSize) {
    if (bufferSize == 0) return {};
    // Trailing spaces of the default are dropped, as the platform does.
    std::string_view result = def.substr(0, def.find_last_not_of(' ') + 1);
    if (entry) result = profile::EntryValue(*entry);
    return std::string(result.substr(0, bufferSize - 1));
}

}  // namespace

std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view def,
                                    std::size_t bufferSize, const std::filesystem::path& file) {
    if (bufferSize == 0) return {};
    std::string bytes;
    std::optional<Line> entry;
    if (ReadBytes(file, bytes) == FileState::Read) entry = FindKey(bytes, TrimSpaces(section), TrimSpaces(key)).entry;
    return Answer(entry, def, bufferSize);
}

ProfileSnapshot::ProfileSnapshot(const std::filesystem::path& file) {
    if (ReadBytes(file, bytes_) != FileState::Read) bytes_.clear();
    profile::LineReader reader(bytes_);
    while (auto line = reader.Next())
        if (line->kind == profile::LineKind::Header) sections_.try_emplace(profile::FoldedName(line->name), line->begin);
}

std::string ProfileSnapshot::Get(std::string_view section, std::string_view key, std::string_view def,
                                 std::size_t bufferSize) const {
    section = TrimSpaces(section);
    std::optional<Line> entry;
    if (const auto at = sections_.find(profile::FoldedName(section)); at != sections_.end()) {
        // Searched from its own header on, the section reads as in the whole
        // file: the search stops at the next header either way.
        entry = FindKey(std::string_view(bytes_).substr(at->second), section, TrimSpaces(key)).entry;
    }
    return Answer(entry, def, bufferSize);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::filesystem::path& file) {
    section = TrimSpaces(section);
    key = TrimSpaces(key);
    if (!IsWritableSection(section) || !IsWritableKey(key)) return false;

    std::string bytes;
    if (ReadBytes(file, bytes) == FileState::Unreadable) return false;
    return ReplaceFileAtomically(file, WithValue(bytes, section, key, OneLine(value)));
}

bool WritePrivateProfileStrings(std::span<const ProfileWrite> writes, const std::filesystem::path& file) {
    if (writes.empty()) return true;
    std::string bytes;
    if (ReadBytes(file, bytes) == FileState::Unreadable) return false;
    bool all = true, any = false;
    for (const ProfileWrite& w : writes) {
        const std::string_view section = TrimSpaces(w.section);
        const std::string_view key = TrimSpaces(w.key);
        if (!IsWritableSection(section) || !IsWritableKey(key)) {
            all = false;
            continue;
        }
        bytes = WithValue(bytes, section, key, OneLine(w.value));
        any = true;
    }
    // Nothing to store: like the single writes, leave the file (or its absence) alone.
    if (!any) return false;
    return ReplaceFileAtomically(file, bytes) && all;
}

}  // namespace platform
