// Text drawn by the program's own routine reads evenly: glyphs stand at
// whole-pixel advances, so a run of one letter repeats with one gap, and a
// word space always shows wider than any gap inside a word. Measured on the
// pixels drawn, whatever the font engine's settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "DrawnText.h"

namespace {

using platform::FontSpec;
using platform::Surface;

// The fonts the briefing draws its objectives, talk text and level name in.
const FontSpec kBriefingFonts[] = {
    {"Arial", 8, true},
    {"Arial", 10, true},
    {"Arial", 8, false},
    {"Arial Black", 16, true},
};

std::string Describe(const FontSpec& font) {
    std::ostringstream out;
    out << font.face << ' ' << font.points << (font.bold ? " bold" : "");
    return out.str();
}

// The columns that hold ink, as runs [first, last] from left to right.
struct InkRun {
    int first;
    int last;
};

std::vector<InkRun> InkRuns(const std::string& text, const FontSpec& font) {
    const Surface paper = testing_support::DrawnText(text, 10, 10, font, 1200, 60);
    std::vector<InkRun> runs;
    for (int x = 0; x < paper.Width(); ++x) {
        bool ink = false;
        for (int y = 0; y < paper.Height() && !ink; ++y) ink = testing_support::Inked(paper, x, y);
        if (!ink) continue;
        if (!runs.empty() && runs.back().last == x - 1)
            runs.back().last = x;
        else
            runs.push_back({x, x});
    }
    return runs;
}

std::vector<int> Gaps(const std::vector<InkRun>& runs) {
    std::vector<int> gaps;
    for (std::size_t i = 1; i < runs.size(); ++i) gaps.push_back(runs[i].first - runs[i - 1].last - 1);
    return gaps;
}

std::string Show(const std::vector<int>& values) {
    std::string out;
    for (int v : values) out += std::to_string(v) + ' ';
    return out;
}

struct SpacingCase {
    FontSpec font;
    std::string text;
};

void PrintTo(const SpacingCase& c, std::ostream* os) { *os << Describe(c.font) << " \"" << c.text << '"'; }

std::vector<SpacingCase> RepeatedLetters() {
    std::vector<SpacingCase> cases;
    for (const FontSpec& font : kBriefingFonts)
        for (char letter : std::string("nolHdu")) cases.push_back({font, std::string(24, letter)});
    return cases;
}

class RepeatedLetter : public ::testing::TestWithParam<SpacingCase> {};

// Every copy of the letter is the same glyph at the same advance: each one
// stands apart from the next by one and the same gap.
TEST_P(RepeatedLetter, RepeatsWithOneGap) {
    const auto& [font, text] = GetParam();
    const std::vector<InkRun> runs = InkRuns(text, font);
    ASSERT_EQ(runs.size(), text.size()) << "letters merged or split; gaps " << Show(Gaps(runs));
    const std::vector<int> gaps = Gaps(runs);
    EXPECT_EQ(*std::min_element(gaps.begin(), gaps.end()), *std::max_element(gaps.begin(), gaps.end()))
        << "gaps " << Show(gaps);
}

INSTANTIATE_TEST_SUITE_P(BriefingFonts, RepeatedLetter, ::testing::ValuesIn(RepeatedLetters()));

std::vector<SpacingCase> SampleLines() {
    // Lines of the sample briefing that read badly when glyphs landed on
    // rounded fractional advances ("OB JECTIVES", "at tack", "then s hoot").
    const char* lines[] = {
        "MISSION OBJECTIVES:",
        "Shoot down the transport copters",
        "Their attack copters dive at anything on the ground.",
        "Jump, then shoot them down.",
        "The Tycoon Company has moved into the Kessel Valley.",
        "Your fire-bomb clears what your gun cannot.",
    };
    std::vector<SpacingCase> cases;
    for (const FontSpec& font : kBriefingFonts)
        for (const char* line : lines) cases.push_back({font, line});
    return cases;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

class SampleLine : public ::testing::TestWithParam<SpacingCase> {};

// Every word space is wider than any gap its words show when drawn alone, and
// no gap inside a word grows to look like one.
TEST_P(SampleLine, ShowsEveryWordSpaceAndNoOther) {
    const auto& [font, line] = GetParam();
    int widestInWord = 0;
    for (const std::string& word : Words(line)) {
        const std::vector<int> gaps = Gaps(InkRuns(word, font));
        if (!gaps.empty()) widestInWord = std::max(widestInWord, *std::max_element(gaps.begin(), gaps.end()));
    }
    const std::vector<int> gaps = Gaps(InkRuns(line, font));
    const auto wide = std::count_if(gaps.begin(), gaps.end(), [&](int gap) { return gap > widestInWord; });
    EXPECT_EQ(wide, static_cast<long>(Words(line).size()) - 1)
        << "widest gap inside a word " << widestInWord << "; gaps of the line " << Show(gaps);
}

INSTANTIATE_TEST_SUITE_P(BriefingFonts, SampleLine, ::testing::ValuesIn(SampleLines()));

}  // namespace
