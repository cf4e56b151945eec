#include "platform/ProfileLines.h"

#include <algorithm>
#include <locale>

namespace platform::profile {

namespace {

constexpr std::string_view kBlanks = " \t\v";

// The classic locale folds ASCII letters only, whatever locale the program
// runs in, so UTF-8 bytes of other letters never fold into each other.
char FoldCase(char c) {
    static const auto& ctype = std::use_facet<std::ctype<char>>(std::locale::classic());
    return ctype.tolower(c);
}

std::string_view Trim(std::string_view text, std::string_view blanks) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

void Classify(Line& line, std::string_view content) {
    const auto first = content.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        line.kind = LineKind::Blank;
        return;
    }
    const std::string_view rest = content.substr(first);
    if (rest.front() == ';') {
        line.kind = LineKind::Comment;
        return;
    }
    if (rest.front() == '[') {
        // Whatever follows the closing bracket is ignored; a header that lacks
        // one runs to the end of its line.
        const std::string_view inside = rest.substr(1);
        line.kind = LineKind::Header;
        line.name = TrimBlanks(inside.substr(0, inside.find(']')));
        return;
    }
    const auto equals = rest.find('=');
    if (equals == std::string_view::npos) {
        // A line without '=' names no key: the level files' home platform does
        // not list it among a section's keys nor return a value for it, so it
        // is kept as text and never matched.
        line.kind = LineKind::Other;
        return;
    }
    line.kind = LineKind::Entry;
    line.name = TrimBlanks(rest.substr(0, equals));
    line.rawValue = rest.substr(equals + 1);
}

}  // namespace

std::optional<Line> LineReader::Next() {
    if (pos_ >= text_.size()) return std::nullopt;
    Line line;
    line.begin = pos_;
    // A plain scan: find_first_of with a set of two runs a search per byte.
    const auto it = std::find_if(text_.begin() + static_cast<std::ptrdiff_t>(pos_), text_.end(),
                                 [](char c) { return c == '\r' || c == '\n'; });
    const auto brk = static_cast<std::size_t>(it - text_.begin());
    if (it == text_.end()) {
        line.end = line.next = text_.size();
    } else {
        line.end = brk;
        const bool crlf = text_[brk] == '\r' && brk + 1 < text_.size() && text_[brk + 1] == '\n';
        line.next = brk + (crlf ? 2 : 1);
    }
    pos_ = line.next;
    Classify(line, text_.substr(line.begin, line.end - line.begin));
    return line;
}

std::string_view TrimBlanks(std::string_view text) { return Trim(text, kBlanks); }

std::string_view TrimSpaces(std::string_view text) { return Trim(text, " "); }

bool SameName(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, FoldCase, FoldCase); }

std::string FoldedName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) c = FoldCase(c);
    return folded;
}

std::string_view EntryValue(const Line& entry) {
    std::string_view value = TrimBlanks(entry.rawValue);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

KeyLocation FindKey(std::string_view text, std::string_view section, std::string_view key) {
    KeyLocation found;
    LineReader reader(text);
    while (auto line = reader.Next()) {
        if (line->kind == LineKind::Header) {
            if (found.header) break;  // the section ended; later namesakes are not searched
            if (SameName(line->name, section)) found.header = line;
        } else if (found.header && line->kind == LineKind::Entry) {
            if (SameName(line->name, key)) {
                found.entry = line;
                found.lastEntry.reset();
                return found;
            }
            found.lastEntry = line;
        }
    }
    return found;
}

}  // namespace platform::profile
