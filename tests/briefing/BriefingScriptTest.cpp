// The briefing script's encodings: line separators, portrait slots, pauses and
// the command type read from a level file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "briefing/BriefingScript.h"

namespace {

namespace script = briefing::script;

struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

class SplitLines : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLines, CutsAtEveryBackslashN) {
    const auto& c = GetParam();
    std::vector<std::string> got;
    // SplitLines yields pieces that are copied into owned strings here, so the whole result can be
    // compared with the expected vector.
    for (auto line : script::SplitLines(c.text)) got.emplace_back(line);
    EXPECT_EQ(got, c.lines);
}

// The cases pin the rule: a backslash followed by n or N cuts, so k separators give k + 1 lines,
// empty ones included. An empty text gives none, and a real line feed or a backslash before any
// other letter stays in the line. In DoubleBackslash only the second backslash pairs with n,
// leaving a with one backslash, then b.
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitLines,
    testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"NoSeparator", "Destroy the base", {"Destroy the base"}},
                    SplitCase{"Two", "one\\ntwo", {"one", "two"}},
                    SplitCase{"CapitalN", "one\\Ntwo", {"one", "two"}},
                    SplitCase{"Trailing", "one\\n", {"one", ""}},
                    SplitCase{"TwoInARow", "one\\n\\ntwo", {"one", "", "two"}},
                    SplitCase{"OnlySeparator", "\\n", {"", ""}},
                    SplitCase{"LoneBackslash", "a\\b\\", {"a\\b\\"}},
                    SplitCase{"LineFeedIsNoSeparator", "a\nb", {"a\nb"}},
                    SplitCase{"DoubleBackslash", "a\\\\nb", {"a\\", "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the exact texts 1 to 4 name a slot; zero, 5, a leading zero, a decimal point, padding or
// letters give no slot.
TEST(BriefingScript, PortNamesASlotOnlyByItsExactText) {
    EXPECT_EQ(script::PortraitSlot("1"), 1);
    EXPECT_EQ(script::PortraitSlot("4"), 4);
    for (const char* none : {"", "0", "5", "01", "1.0", " 1", "1 ", "a"})
        EXPECT_EQ(script::PortraitSlot(none), std::nullopt) << '"' << none << '"';
}

// Seconds are multiplied by 40 and must fit in 16 bits. Halves round to even, so 2.5 gives 2 × 40
// = 80 and 3.5 gives 4 × 40 = 160. 819 gives 32760, while 820 gives 32800, past 32767, and is
// refused, as are -820, text and an empty string.
TEST(BriefingScript, PauseIsSecondsTimesFortyIn16Bits) {
    EXPECT_EQ(script::PauseTicks("2"), 80);
    EXPECT_EQ(script::PauseTicks("2.5"), 80);
    EXPECT_EQ(script::PauseTicks("3.5"), 160);
    EXPECT_EQ(script::PauseTicks("0"), 0);
    EXPECT_EQ(script::PauseTicks("819"), 32760);
    EXPECT_EQ(script::PauseTicks("-1"), -40);
    EXPECT_EQ(script::PauseTicks("820"), std::nullopt);
    EXPECT_EQ(script::PauseTicks("-820"), std::nullopt);
    EXPECT_EQ(script::PauseTicks("abc"), std::nullopt);
    EXPECT_EQ(script::PauseTicks(""), std::nullopt);
}

// T of section B<n> is read as a 16-bit whole number: 1.5 rounds to 2, while text, an empty value,
// 40000 and the missing section B6 all give 0.
TEST(BriefingScript, CommandTypeIsReadFromItsSectionAndZeroWhenItDoesNotConvert) {
    testing_support::TempAppFolder folder;
    folder.Write("OOO.ini", "[B1]\r\nT=10\r\n[B2]\r\nT=abc\r\n[B3]\r\nT=\r\n[B4]\r\nT=1.5\r\n[B5]\r\nT=40000\r\n");
    const std::string path = script::PlayedFilePath();
    EXPECT_EQ(path, folder.ProgramPath("OOO.ini"));
    EXPECT_EQ(script::ReadCommandType(path, 1), 10);
    EXPECT_EQ(script::ReadCommandType(path, 2), 0);
    EXPECT_EQ(script::ReadCommandType(path, 3), 0);
    EXPECT_EQ(script::ReadCommandType(path, 4), 2);
    EXPECT_EQ(script::ReadCommandType(path, 5), 0);
    EXPECT_EQ(script::ReadCommandType(path, 6), 0);
    EXPECT_EQ(script::CommandSection(12), "B12");
    EXPECT_EQ(script::CharacterSection(3), "CHAR3");
}

}  // namespace
