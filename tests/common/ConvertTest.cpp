/*
 * Checks the text and number conversions of conv: parsing text into 16- and 32-bit integers with
 * halves rounded to even, rounding doubles the same way, writing doubles back as short decimal
 * text, and honouring a decimal separator set for testing. Parameterized suites feed tables of
 * cases through one assertion each.
 */
#include <gtest/gtest.h>

#include "common/Convert.h"

namespace {

struct Int16Case {
    const char* text;
    std::optional<std::int16_t> expected;
};

// Lets gtest name a failing case by its quoted text instead of dumping the struct's bytes.
void PrintTo(const Int16Case& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class TextToInt16 : public ::testing::TestWithParam<Int16Case> {};

TEST_P(TextToInt16, RoundsHalvesToEvenAndFailsOnNoNumber) {
    EXPECT_EQ(conv::ToInt16(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

// 32767.5 rounds to the even neighbour 32768, one past the int16 maximum, so it fails just like
// 32768 itself; text with anything left after the number, or with no number at all, fails too.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextToInt16,
    ::testing::Values(Int16Case{"12", 12}, Int16Case{"12.5", 12}, Int16Case{"13.5", 14}, Int16Case{"-2.5", -2},
                      Int16Case{"  7  ", 7}, Int16Case{"+3", 3}, Int16Case{"1e2", 100}, Int16Case{".5", 0},
                      Int16Case{"1.", 1}, Int16Case{"32767", 32767}, Int16Case{"-32768", -32768},
                      Int16Case{"32767.5", std::nullopt}, Int16Case{"32768", std::nullopt},
                      Int16Case{"-32769", std::nullopt}, Int16Case{"", std::nullopt}, Int16Case{"abc", std::nullopt},
                      Int16Case{"N", std::nullopt}, Int16Case{"n", std::nullopt}, Int16Case{"12abc", std::nullopt},
                      Int16Case{"1 2", std::nullopt}, Int16Case{"-", std::nullopt}, Int16Case{"1e", std::nullopt},
                      Int16Case{"1e999", std::nullopt}));

TEST(TextToInt32, TakesTheWiderRange) {
    EXPECT_EQ(conv::ToInt32("32768"), 32768);
    EXPECT_EQ(conv::ToInt32("2147483647"), 2147483647);
    EXPECT_EQ(conv::ToInt32("2147483648"), std::nullopt);
}

TEST(RoundToInt32, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(conv::RoundToInt32(9.5), 10);
    EXPECT_EQ(conv::RoundToInt32(10.5), 10);
    EXPECT_EQ(conv::RoundToInt32(29.5), 30);   // 25 + 4.5
    EXPECT_EQ(conv::RoundToInt32(745.5), 746);  // 748 - 2.5
    EXPECT_EQ(conv::RoundToInt32(-0.5), 0);
}

struct TextCase {
    double value;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.expected; }

class NumberToText : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberToText, GivesTheShortestDecimalText) {
    EXPECT_EQ(conv::ToText(GetParam().value), GetParam().expected);
}

// 0.1 + 0.2 is not exactly 0.3 as a double, yet the text must still read "0.3"; negative zero
// loses its sign.
INSTANTIATE_TEST_SUITE_P(Cases, NumberToText,
                         ::testing::Values(TextCase{100, "100"}, TextCase{97.5, "97.5"}, TextCase{24.75, "24.75"},
                                           TextCase{-0.5, "-0.5"}, TextCase{0.25, "0.25"}, TextCase{0, "0"},
                                           TextCase{-0.0, "0"}, TextCase{-2.5, "-2.5"}, TextCase{0.1 + 0.2, "0.3"}));

// The checks are EXPECTs, which don't return early, so the closing call that sets the separator
// again always runs.
TEST(Locale, DecimalSeparatorIsUsedBothWays) {
    conv::SetDecimalSeparatorForTesting(',');
    EXPECT_EQ(conv::ToText(97.5), "97,5");
    EXPECT_EQ(conv::ToInt16("12,5"), 12);
    EXPECT_EQ(conv::ToInt16("13.5"), std::nullopt);
    conv::SetDecimalSeparatorForTesting('\0');
}

}  // namespace
