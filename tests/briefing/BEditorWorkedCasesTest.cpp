// The briefing editor's worked cases: what the list shows, what each level
// file holds afterwards, and what the author was asked.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "BEditorFixture.h"

namespace {

using testing_support::BEditorFixture;

// Each prompt text must match word for word, because every case compares the full list of prompts
// asked, in order, against these strings.
const std::string kTextPrompt = "Enter in the text to say.";
const std::string kP1 =
    "Enter in which portrait that this applies to.  The choices are between 1 and 4 and go from left to right.";
const std::string kP2 = "Enter in the picture number (See help file) that you want to appear.";
const std::string kPausePrompt = "What is the duration of this pause in seconds?";

// Save on untouched boxes writes these 25 entries; a case lists its changes.
std::vector<std::string> SavedEntries(const std::string& max, std::map<std::string, std::string> changed = {}) {
    std::vector<std::string> entries{"BRIEFING.MAX=" + max};
    for (int c = 1; c <= 3; ++c) {
        const std::string s = "CHAR" + std::to_string(c);
        for (const char* key : {"SEL", "HP", "BUL", "BOOST", "MAGIC1", "MAGIC2", "MAGIC3", "MAGIC4"}) {
            const std::string k = s + "." + key;
            // changed is taken by value, and count is checked before operator[], so looking a key
            // up never adds it to the caller's map.
            entries.push_back(k + "=" + (changed.count(k) ? changed[k] : "0"));
        }
    }
    return entries;
}

// One row of the table: the actions, the list lines expected afterwards, the expected entries of
// each named level file, the prompts expected in order, and the counter's final value.
struct WorkedCase {
    const char* name;
    std::function<void(BEditorFixture&)> act;
    std::vector<std::string> lines;
    std::map<std::string, std::vector<std::string>> files;  // level name -> entries in file order
    std::vector<std::string> asked;
    std::int16_t commandNumber;
};

// Gives gtest a readable parameter, the case name, in failure output in place of a raw dump of the
// std::function.
void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.name; }

class BEditorWorkedCases : public ::testing::TestWithParam<WorkedCase> {};

// Every case starts from a fresh fixture writing to "LVL" and must end without a single message
// box.
TEST_P(BEditorWorkedCases, ListAndFilesAsExpected) {
    const WorkedCase& c = GetParam();
    BEditorFixture f;
    c.act(f);
    EXPECT_EQ(f.Editor().listCommands.Items, c.lines);
    // Only the files a case names are read; an empty expected vector means that file is missing or
    // holds no entries.
    for (const auto& [name, entries] : c.files) EXPECT_EQ(f.Level(name), entries) << name << ".ini";
    EXPECT_EQ(f.prompts.asked, c.asked);
    EXPECT_TRUE(f.prompts.messages.empty());
    EXPECT_EQ(f.Editor().CommandNumber, c.commandNumber);
}

const WorkedCase kWorkedCases[] = {
    {"ShowTextHello", [](BEditorFixture& f) { f.Press(0, {"Hello"}); }, {"MSG: Hello"},
     {{"LVL", {"B1.T=0", "B1.MSG=Hello"}}}, {kTextPrompt}, 1},
    {"ShowPictureTwoAndThree", [](BEditorFixture& f) { f.Press(1, {"2", "3"}); }, {"SPIC: 2"},
     {{"LVL", {"B1.T=1", "B1.PORT=2", "B1.PIC=3"}}}, {kP1, kP2}, 1},
    {"StartTalkingShowsThePortraitOnly", [](BEditorFixture& f) { f.Press(3, {"4", "0"}); }, {"STALK: 4"},
     {{"LVL", {"B1.T=3", "B1.PORT=4", "B1.PIC=0"}}}, {kP1, kP2}, 1},
    {"OneAnswerCommands",
     [](BEditorFixture& f) {
         // Each press takes the next section, B1 to B4, and writes only the keys its command asks
         // for.
         f.Press(2, {"1"});
         f.Press(4, {"2"});
         f.Press(5, {"electronicdoor"});
         // The backslash-n reaches the file and the list unchanged, as two characters.
         f.Press(8, {"Win\\nLive"});
     },
     {"HPIC: 1", "HTALK: 2", "SND: electronicdoor", "OBJ: Win\\nLive"},
     {{"LVL",
       {"B1.T=2", "B1.PORT=1", "B2.T=4", "B2.PORT=2", "B3.T=5", "B3.SND=electronicdoor", "B4.T=8",
        "B4.OBJ=Win\\nLive"}}},
     {kP1, kP1, "What is the name of the file this applies to?", "Enter in the mission objectives below."},
     4},
    {"CommandsWithoutPrompts",
     [](BEditorFixture& f) {
         // Commands 6, 10 and 11 ask nothing and write only T.
         f.Press(6);
         f.Press(10);
         f.Press(11);
     },
     {"CHOOSE", "END", "HIDE"}, {{"LVL", {"B1.T=6", "B2.T=10", "B3.T=11"}}}, {}, 3},
    {"DeleteThenPauseOverwritesTheThirdSection",
     [](BEditorFixture& f) {
         f.Press(0, {"a"});
         f.Press(1, {"1", "2"});
         f.Press(2, {"4"});
         // After Delete the counter falls to 2, so the pause reuses B3; its old PORT=4 stays in
         // the file because only T and DUR are written over it.
         f.Delete();
         f.Press(7, {"5"});
     },
     {"MSG: a", "SPIC: 1", "PAUSE: 5"},
     {{"LVL", {"B1.T=0", "B1.MSG=a", "B2.T=1", "B2.PORT=1", "B2.PIC=2", "B3.T=7", "B3.PORT=4", "B3.DUR=5"}}},
     {kTextPrompt, kP1, kP2, kP1, kPausePrompt}, 3},
    {"IndexesWithoutAButtonLeaveTheNumberingAlone",
     [](BEditorFixture& f) {
         // Indexes 9, 12 and -1 have no command, so the counter stays at 0 and 11 takes B1.
         f.Press(9);
         f.Press(12);
         f.Press(-1);
         f.Press(11);
     },
     {"HIDE"}, {{"LVL", {"B1.T=11"}}}, {}, 1},
    {"DeleteOnAnEmptyList", [](BEditorFixture& f) { f.Delete(); }, {}, {{"LVL", {}}}, {}, 0},
    {"OtherKeysDeleteNothing",
     [](BEditorFixture& f) {
         f.Press(6);
         // Only key code 46 deletes; these two codes must leave the list alone.
         f.Editor().listCommands_KeyDown(8, 0);  // Backspace
         f.Editor().listCommands_KeyDown(68, 0);  // D
     },
     {"CHOOSE"}, {{"LVL", {"B1.T=6"}}}, {}, 1},
    {"SaveWithAnEmptyList", [](BEditorFixture& f) { f.Editor().cmdSave_Click(); }, {},
     {{"LVL", SavedEntries("0")}}, {}, 0},
    {"SaveCountsTheLinesLeft",
     [](BEditorFixture& f) {
         f.Press(6);
         f.Press(6);
         // Save writes MAX=1, the lines left, while B2 stays in the file ahead of the BRIEFING
         // section.
         f.Delete();
         f.Editor().cmdSave_Click();
     },
     {"CHOOSE"}, {{"LVL", [] {
                       // The expected file is Save's 25 entries with the two command sections
                       // before them.
                       auto e = SavedEntries("1");
                       e.insert(e.begin(), {"B1.T=6", "B2.T=6"});
                       return e;
                   }()}},
     {}, 1},
    {"OnlyTheLastSpecialOfSamTicked",
     [](BEditorFixture& f) {
         // The boxes run SEL then MAGIC1 to MAGIC4 for each character, five apiece, so 14 is
         // CHAR3's MAGIC4.
         f.Editor().chkHero[14].Value = 1;
         f.Editor().cmdSave_Click();
     },
     {}, {{"LVL", SavedEntries("0", {{"CHAR3.MAGIC4", "1"}})}}, {}, 0},
    {"EachBoxToItsOwnKey",
     [](BEditorFixture& f) {
         // The expected keys imply the text boxes run HP, BUL, BOOST for each character, three
         // apiece: 0 is CHAR1.HP, 4 is CHAR2.BUL, 7 is CHAR3.BUL and 8 is CHAR3.BOOST. An emptied
         // box writes an empty value.
         auto& e = f.Editor();
         e.txthero[8].Text = "50";
         e.txthero[7].Text = "7";
         e.txthero[0].Text = "100";
         e.txthero[4].Text = "";
         e.chkHero[5].Value = 1;
         e.chkHero[1].Value = 1;
         e.chkHero[9].Value = 1;
         e.chkHero[11].Value = 1;
         e.cmdSave_Click();
     },
     {},
     {{"LVL", SavedEntries("0", {{"CHAR3.BOOST", "50"},
                                 {"CHAR3.BUL", "7"},
                                 {"CHAR1.HP", "100"},
                                 {"CHAR2.BUL", ""},
                                 {"CHAR2.SEL", "1"},
                                 {"CHAR1.MAGIC1", "1"},
                                 {"CHAR2.MAGIC4", "1"},
                                 {"CHAR3.MAGIC1", "1"}})}},
     {}, 0},
    {"LevelNameWritesTheNameAlone",
     [](BEditorFixture& f) {
         f.Press(6);
         // The level-name button bypasses Press, so its answer is queued here; NAME lands in a
         // BRIEFING section after B1.
         f.prompts.answers.push_back("Operation Dawn");
         f.Editor().cmdLevelName_Click(9);
     },
     {"CHOOSE"}, {{"LVL", {"B1.T=6", "BRIEFING.NAME=Operation Dawn"}}},
     {"What is the name of the level?  (Not the file name)"}, 1},
    {"AnEmptyFileNameWritesDotIni",
     [](BEditorFixture& f) {
         // With no file name, the entries go to ".ini", which Level("") reads, and LVL stays
         // empty.
         f.SetFileName("");
         f.Press(0, {"Hi"});
     },
     {"MSG: Hi"}, {{"", {"B1.T=0", "B1.MSG=Hi"}}, {"LVL", {}}}, {kTextPrompt}, 1},
    {"AFileNameChangedBetweenTwoPresses",
     [](BEditorFixture& f) {
         // The file name is read again at each press while the counter keeps running, so OTHER
         // starts at B2.
         f.Press(0, {"x"});
         f.SetFileName("OTHER");
         f.Press(0, {"y"});
     },
     {"MSG: x", "MSG: y"}, {{"LVL", {"B1.T=0", "B1.MSG=x"}}, {"OTHER", {"B2.T=0", "B2.MSG=y"}}},
     {kTextPrompt, kTextPrompt}, 2},
    {"CancelledPromptsWriteEmptyValues",
     [](BEditorFixture& f) {
         // No answers are queued, so each prompt counts as cancelled and its key is written with
         // an empty value.
         f.Press(1);  // both boxes cancelled
         f.Press(0);
         f.Editor().cmdLevelName_Click(9);
     },
     {"SPIC: ", "MSG: "}, {{"LVL", {"B1.T=1", "B1.PORT=", "B1.PIC=", "B2.T=0", "B2.MSG=", "BRIEFING.NAME="}}},
     {kP1, kP2, kTextPrompt, "What is the name of the level?  (Not the file name)"}, 2},
};

// Each test is named after its case name, so every name must be unique and usable as a gtest test
// name.
INSTANTIATE_TEST_SUITE_P(Table, BEditorWorkedCases, ::testing::ValuesIn(kWorkedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
