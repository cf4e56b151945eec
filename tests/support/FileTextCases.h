#pragma once
// Values as level files hold them: written today in UTF-8, or long ago in
// Windows-1252, with the text each stands for.
#include <QString>
#include <array>
#include <ostream>

namespace testing_support {

struct FileTextCase {
    const char* name;
    const char* bytes;
    const char16_t* text;
};

inline constexpr std::array<FileTextCase, 17> kFileTextCases{{
    {"Ascii", "Level 7", u"Level 7"},
    {"Utf8Accents", "G\xC3\xA9n\xC3\xA9ral", u"G\u00E9n\u00E9ral"},
    {"Cp1252Accents", "G\xE9n\xE9ral", u"G\u00E9n\u00E9ral"},
    {"Utf8Umlaut", "Z\xC3\xBCrich", u"Z\u00FCrich"},
    {"Cp1252Umlaut", "Z\xFCrich", u"Z\u00FCrich"},
    {"Utf8Euro", "\xE2\x82\xAC 5", u"\u20AC 5"},
    {"Cp1252EuroAndOe", "\x80 5 c\x9Cur", u"\u20AC 5 c\u0153ur"},
    // Starts as UTF-8 but breaks off: the whole value is Windows-1252.
    {"Utf8StartThenCp1252", "\xC3\xA9t\xE9 2", u"\u00C3\u00A9t\u00E9 2"},
    {"EndsInALeadByte", "caf\xC3", u"caf\u00C3"},
    {"Cp1252EndsInALeadByte", "caf\xE9", u"caf\u00E9"},
    // A read cut the last letter of a UTF-8 value: the rest is still UTF-8.
    {"Utf8CutByTheRead", "G\xC3\xA9n\xC3\xA9ral \xE2\x82", u"G\u00E9n\u00E9ral "},
    {"Utf8CutAfterANarrowLead", "\xC3\xA9 \xF0\x9F", u"\u00E9 "},
    // A tail that no letter could begin: E0, ED, F0 and F4 allow only part of
    // the continuation range after them, so the value is not UTF-8.
    {"TailE0NoLetterBegins", "\xC3\xA9\xE0\x80", u"\u00C3\u00A9\u00E0\u20AC"},
    {"TailEDNoLetterBegins", "\xC3\xA9\xED\xA0", u"\u00C3\u00A9\u00ED\u00A0"},
    {"TailF0NoLetterBegins", "\xC3\xA9\xF0\x8F\x80", u"\u00C3\u00A9\u00F0\u008F\u20AC"},
    {"TailF4NoLetterBegins", "\xC3\xA9\xF4\x90", u"\u00C3\u00A9\u00F4\u0090"},
    // Its second line alone would be UTF-8; the value as a whole is not.
    {"Cp1252TwoLines", "caf\xE9\\n\xC3\xA9t\xC3\xA9", u"caf\u00E9\\n\u00C3\u00A9t\u00C3\u00A9"},
}};

inline void PrintTo(const FileTextCase& c, std::ostream* os) { *os << c.name; }

inline QString Text(const FileTextCase& c) { return QString::fromUtf16(c.text); }

}  // namespace testing_support
