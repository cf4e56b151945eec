/*
 * Converts between text and numbers using the user's decimal separator. ParseNumber rewrites the
 * accepted text into plain C syntax with a '.' and hands it to std::from_chars, so the C locale
 * never affects the result. The integer conversions parse first, then round ties to even and check
 * the range. DecimalSeparator prefers a test override and otherwise asks the system locale, and
 * ToText swaps the '.' of its output for that separator, so text from ToText parses back under the
 * same separator.
 */
#include "common/Convert.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>

namespace conv {

namespace {
// '\0' means no override is set, so DecimalSeparator asks the locale.
char g_separatorOverride = '\0';

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <typename Int>
std::optional<Int> RoundToInt(double value) {
    // NaN and infinities fail here, before the cast, whose result would be undefined for them.
    if (!std::isfinite(value)) return std::nullopt;
    const double r = RoundHalfEven(value);
    // The range is checked after rounding: for 16 bits, 32767.4 rounds to 32767 and passes, while
    // 32767.5 rounds to the even 32768 and fails.
    if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
        r > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(r);
}
}  // namespace

char DecimalSeparator() {
    if (g_separatorOverride != '\0') return g_separatorOverride;
    const QString point = QLocale::system().decimalPoint();
    // A separator of more than one character, or one outside ASCII, falls back to '.', since the
    // parser compares single bytes.
    return point.size() == 1 && point.at(0).unicode() < 0x80 ? static_cast<char>(point.at(0).unicode()) : '.';
}

void SetDecimalSeparatorForTesting(char separator) { g_separatorOverride = separator; }

std::optional<double> ParseNumber(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsBlank(text[i])) ++i;
    std::string normal;
    if (i < n && (text[i] == '+' || text[i] == '-')) normal += text[i++];
    const char sep = DecimalSeparator();
    bool digits = false;
    while (i < n && IsDigit(text[i])) { normal += text[i++]; digits = true; }
    // Only the locale's separator is taken: with ',' as separator, "1.5" stops at the '.' and then
    // fails the end-of-text check below.
    if (i < n && text[i] == sep) {
        normal += '.';
        ++i;
        while (i < n && IsDigit(text[i])) { normal += text[i++]; digits = true; }
    }
    if (!digits) return std::nullopt;
    // An exponent needs at least one digit, so "1e" or "1e+" fails rather than reading as 1.
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        bool expDigits = false;
        while (j < n && IsDigit(text[j])) { exponent += text[j++]; expDigits = true; }
        if (!expDigits) return std::nullopt;
        normal += exponent;
        i = j;
    }
    while (i < n && IsBlank(text[i])) ++i;
    if (i != n) return std::nullopt;
    // The text is now plain C syntax, read without regard to the C locale.
    if (normal[0] == '+') normal.erase(0, 1);
    double value = 0;
    const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (ec != std::errc() || end != normal.data() + normal.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Relies on nothing else in the program changing the floating-point rounding mode.
double RoundHalfEven(double value) { return std::nearbyint(value); }  // default mode: to nearest, ties to even

std::optional<std::int16_t> ToInt16(std::string_view text) {
    const auto v = ParseNumber(text);
    return v ? RoundToInt<std::int16_t>(*v) : std::nullopt;
}

std::optional<std::int32_t> ToInt32(std::string_view text) {
    const auto v = ParseNumber(text);
    return v ? RoundToInt<std::int32_t>(*v) : std::nullopt;
}

std::optional<std::int32_t> RoundToInt32(double value) { return RoundToInt<std::int32_t>(value); }
std::optional<std::int16_t> RoundToInt16(double value) { return RoundToInt<std::int16_t>(value); }

std::string ToText(double value) {
    if (value == 0) return "0";  // also turns -0 into "0"
    char buffer[64];
    // Fifteen significant digits, the precision a double's text is shown with.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    const std::size_t dot = text.find('.');
    if (dot != std::string::npos) text[dot] = DecimalSeparator();
    return text;
}

// Integer text never holds a separator, so no locale swap is needed.
std::string ToText(long long value) { return std::to_string(value); }

}  // namespace conv
