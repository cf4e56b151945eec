#pragma once
// The line structure of a profile file, shared by the reader and the writer.
// Lines are views into the file's bytes with their exact byte ranges, so the
// writer can splice a change in and leave every other byte as it was.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::profile {

enum class LineKind {
    Blank,    // nothing but blanks
    Comment,  // first non-blank character ';'
    Header,   // first non-blank character '['
    Entry,    // key=value
    Other,    // text without '=': neither a key nor a header
};

struct Line {
    std::size_t begin = 0;  // first byte of the line
    std::size_t end = 0;    // one past its last byte, before the line break
    std::size_t next = 0;   // first byte of the following line
    LineKind kind = LineKind::Blank;
    std::string_view name;      // section name of a header, key name of an entry; trimmed
    std::string_view rawValue;  // everything after an entry's first '='

    bool HasLineBreak() const { return next > end; }
};

// Splits the text one line at a time; CRLF, CR and LF all end a line.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}
    std::optional<Line> Next();

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Spaces, tabs and vertical tabs: what the file's own text may have around
// names and values without it counting.
std::string_view TrimBlanks(std::string_view text);

// Callers' names lose surrounding spaces only; a tab they pass is meant.
std::string_view TrimSpaces(std::string_view text);

// Section and key names match regardless of letter case.
bool SameName(std::string_view a, std::string_view b);
// The name in the one letter case SameName compares in: equal folded names
// are the same name.
std::string FoldedName(std::string_view name);

// An entry's value as a reader gets it: blanks around it dropped, then one
// outer pair of matching quotes removed with everything inside kept.
std::string_view EntryValue(const Line& entry);

// Where a key sits in a file, found by the reading rules: only the first
// section of the name is searched, the first of equal keys counts, and keys
// above the first header belong to no section.
struct KeyLocation {
    std::optional<Line> header;     // the section's header, if the section exists
    std::optional<Line> entry;      // the key's line, if the key exists
    std::optional<Line> lastEntry;  // the section's last key line, when the key is missing
};

KeyLocation FindKey(std::string_view text, std::string_view section, std::string_view key);

}  // namespace platform::profile
