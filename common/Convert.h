#pragma once
// Text and number conversions as the level files and the heads-up labels use
// them. A conversion that fails returns no value; each caller applies its own
// rule (most keep the target's previous value).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace conv {

// Parses a number: optional blanks around it, an optional sign, digits with
// an optional decimal part (the locale's separator) and an optional exponent.
std::optional<double> ParseNumber(std::string_view text);

// Rounds halves to the even neighbour (12.5 -> 12, 13.5 -> 14).
double RoundHalfEven(double value);

// Text to a 16-bit or 32-bit integer, halves to the even neighbour; empty
// text, a text that is no number and a number out of range fail.
std::optional<std::int16_t> ToInt16(std::string_view text);
std::optional<std::int32_t> ToInt32(std::string_view text);

// A fractional value to a 32-bit integer, halves to the even neighbour; fails
// when out of range.
std::optional<std::int32_t> RoundToInt32(double value);
std::optional<std::int16_t> RoundToInt16(double value);

// The shortest decimal text: no leading blank or plus sign, a minus sign for
// negatives, a fractional part only when the value has one (100, 97.5, -0.5).
std::string ToText(double value);
std::string ToText(long long value);

// The decimal separator of the user's locale.
char DecimalSeparator();
void SetDecimalSeparatorForTesting(char separator);  // '\0' restores the locale's

}  // namespace conv
