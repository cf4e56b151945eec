// The script player, tick by tick on the fake clock: what each tick draws,
// what each command does, and how the script ends or runs on.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "ScriptPlayerFixture.h"

namespace {

using script_testing::CaseName;
using script_testing::Command;
using script_testing::ScriptPlayer;

// Counts every entry of the sound log equal to the file name, so a sound played again on a later
// tick counts once more each time.
int Played(const ScriptPlayer& f, const std::string& file) {
    return static_cast<int>(std::count(f.sound.played.begin(), f.sound.played.end(), file));
}

TEST(ScriptPlayer, TheTimerWaitsForTheIntroThenPlaysOneCommandPerTick) {
    ScriptPlayer f((Command(1, {{"T", "0"}, {"MSG", "one"}}) + Command(2, {{"T", "0"}, {"MSG", "one\\ntwo"}})).c_str());
    f.forms->Show(FormId::frmBriefing);
    // Before the intro ends the timer is disabled, so Tick advances the clock but delivers
    // nothing.
    EXPECT_FALSE(f.Tick()) << "the timer runs before the intro";
    f.W().Form_MouseMove(0, 0, 1, 1);
    ASSERT_TRUE(f.W().timeobj.Enabled);
    EXPECT_EQ(f.W().timeobj.Interval, 25);
    ASSERT_TRUE(f.Tick());
    EXPECT_EQ(f.W().CommandIndex, 1);
    EXPECT_EQ(f.MessageLines(), 0);  // the screen comes before the command
    // Tick 2 draws the single line of "one" and then runs command 2, whose stored backslash-n
    // shows up as a second line only on tick 3.
    f.Tick();
    EXPECT_EQ(f.MessageLines(), 1);
    f.Tick();
    EXPECT_EQ(f.MessageLines(), 2);
}

// The three-command example: a message, a pause of 2 seconds, a second
// message, and then no fourth section.
TEST(ScriptPlayer, APauseOfTwoSecondsHoldsTheNextCommandFor80Ticks) {
    ScriptPlayer f((Command(1, {{"T", "0"}, {"MSG", "first"}}) + Command(2, {{"T", "7"}, {"DUR", "2"}}) +
                    Command(3, {{"T", "0"}, {"MSG", "second\\nline"}}))
                       .c_str());
    auto& w = f.StartPlaying();

    f.Tick();  // tick 1
    EXPECT_EQ(f.MessageLines(), 0);
    EXPECT_EQ(w.TalkText, "first");
    f.Tick();  // tick 2
    EXPECT_EQ(f.MessageLines(), 1);
    EXPECT_EQ(w.PauseTicks, 80);
    // The pause set in tick 2 counts down once per tick while the screen is still drawn each time:
    // tick 3 leaves 79, tick 81 leaves 1, and command 2 stays current throughout.
    for (int tick = 3; tick <= 81; ++tick) {
        f.Tick();
        ASSERT_TRUE(f.Drawn()) << "tick " << tick;
        ASSERT_EQ(w.PauseTicks, 82 - tick) << "tick " << tick;
        ASSERT_EQ(w.CommandIndex, 2) << "tick " << tick;
        ASSERT_EQ(f.MessageLines(), 1) << "tick " << tick;
    }
    // The count reaches 0 and command 3 runs in this same tick, 80 ticks after the PAUSE command's
    // tick 2.
    f.Tick();  // tick 82
    EXPECT_EQ(w.PauseTicks, 0);
    EXPECT_EQ(w.CommandIndex, 3);
    EXPECT_EQ(f.MessageLines(), 1);
    EXPECT_EQ(w.TalkText, "second\\nline");
    // Command 4 has no section, so it clears the talk text; the two lines still show because the
    // screen is drawn before the command runs.
    f.Tick();  // tick 83
    EXPECT_EQ(f.MessageLines(), 2);
    EXPECT_EQ(w.CommandIndex, 4);
    EXPECT_EQ(w.TalkText, "");
    f.Tick();  // tick 84
    EXPECT_EQ(f.MessageLines(), 0);
}

struct PauseCase {
    const char* dur;
    int pauseTicks;  // after the PAUSE command's tick
};

void PrintTo(const PauseCase& c, std::ostream* os) { *os << "DUR \"" << c.dur << '"'; }

class PauseLength : public ::testing::TestWithParam<PauseCase> {};

// The next command (a sound) comes pauseTicks ticks after the PAUSE command's
// tick, or in the next tick without a pause.
TEST_P(PauseLength, IsTheSecondsTimes40In16BitsAndNeverNegative) {
    const PauseCase c = GetParam();
    const std::string script = Command(1, {{"T", "7"}, {"DUR", c.dur}}) + Command(2, {{"T", "5"}, {"SND", "next"}});
    ScriptPlayer f(script.c_str());
    f.WriteWave("next");
    auto& w = f.StartPlaying();
    f.Tick();
    EXPECT_EQ(w.PauseTicks, c.pauseTicks);
    // Counting 32760 ticks would only repeat the check already made on the short cases.
    if (c.pauseTicks > 200) return;  // the long ones: the count is what matters
    // A zero pause still costs one tick: with 0 the sound plays in tick 2, and with 80 ticks it
    // plays in tick 81 (PAUSE in tick 1, then 80 more).
    const int due = 1 + std::max(c.pauseTicks, 1);
    for (int tick = 2; tick < due; ++tick) {
        f.Tick();
        ASSERT_EQ(Played(f, "next.wav"), 0) << "tick " << tick;
    }
    f.Tick();
    EXPECT_EQ(Played(f, "next.wav"), 1);
}

// The table shows seconds rounded half to even and then multiplied by 40: 1.5 and 2.5 both give 80
// and 3.5 gives 160. 819 s gives 32760, but 820 s would give 32800, which does not fit 16 bits and
// so yields 0, as do negative values and texts that are no number.
INSTANTIATE_TEST_SUITE_P(ScriptPlayer, PauseLength,
                         ::testing::Values(PauseCase{"0", 0}, PauseCase{"0.5", 0}, PauseCase{"1.5", 80},
                                           PauseCase{"2.5", 80}, PauseCase{"3.5", 160}, PauseCase{"819", 32760},
                                           PauseCase{"820", 0}, PauseCase{"-1", 0}, PauseCase{"-819", 0},
                                           PauseCase{"-820", 0}, PauseCase{"soon", 0}, PauseCase{"", 0}),
                         [](const auto& info) { return CaseName(info.param.dur); });

struct PortCase {
    const char* port;  // as stored, quotes keep a leading blank
    bool selectsSlot2;
};

void PrintTo(const PortCase& c, std::ostream* os) { *os << "PORT=" << c.port; }

class PortText : public ::testing::TestWithParam<PortCase> {};

// Command 1 shows picture 1 in the slot, command 2 hides it and command 3 follows. A tick draws
// the screen before running its command, so only tick 2 can show the face.
TEST_P(PortText, NamesASlotOnlyWhenItIsExactlyTheSlotNumber) {
    const PortCase c = GetParam();
    const std::string script = Command(1, {{"T", "1"}, {"PORT", c.port}, {"PIC", "1"}}) +
                               Command(2, {{"T", "2"}, {"PORT", c.port}}) + Command(3, {{"T", "11"}});
    ScriptPlayer f(script.c_str());
    auto& w = f.StartPlaying();
    f.Tick();  // shows the picture
    EXPECT_EQ(f.FaceIn(2), -1);
    f.Tick();  // draws it, then hides it
    EXPECT_EQ(f.FaceIn(2), c.selectsSlot2 ? 1 : -1);
    for (int slot : {1, 3, 4}) EXPECT_EQ(f.FaceIn(slot), -1) << "slot " << slot;
    EXPECT_FALSE(w.PortraitShown[2]);
    f.Tick();
    EXPECT_EQ(f.FaceIn(2), -1);
    EXPECT_EQ(w.PortraitPicture[2], c.selectsSlot2 ? 1 : 0);
}

// Only the bare digit selects slot 2: a leading zero, a quoted leading blank, a decimal point,
// slot 5 and the empty text all leave every slot untouched.
INSTANTIATE_TEST_SUITE_P(ScriptPlayer, PortText,
                         ::testing::Values(PortCase{"2", true}, PortCase{"02", false}, PortCase{"\" 2\"", false},
                                           PortCase{"2.0", false}, PortCase{"5", false}, PortCase{"", false}),
                         [](const auto& info) { return CaseName(info.param.port); });

TEST(ScriptPlayer, APictureThatIsNoNumberKeepsTheSlotsPreviousPicture) {
    ScriptPlayer f((Command(1, {{"T", "1"}, {"PORT", "4"}, {"PIC", "2"}}) +
                    Command(2, {{"T", "1"}, {"PORT", "4"}, {"PIC", "two"}}) + Command(3, {{"T", "11"}}))
                       .c_str());
    auto& w = f.StartPlaying();
    // Tick 3 draws after both picture commands, so the slot shows face 2 even though the raw text
    // "two" was stored.
    f.Ticks(3);
    EXPECT_EQ(w.PicText, "two");
    EXPECT_EQ(w.PortraitPicture[4], 2);
    EXPECT_EQ(f.FaceIn(4), 2);
}

TEST(ScriptPlayer, WhileSomebodyTalksTheTalkScreenIsDrawnOnEveryFourthTick) {
    // PORT 5 starts the talking without a talking slot; a pause keeps it going.
    ScriptPlayer f((Command(1, {{"T", "1"}, {"PORT", "1"}, {"PIC", "1"}}) +
                    Command(2, {{"T", "3"}, {"PORT", "5"}, {"PIC", "2"}}) + Command(3, {{"T", "7"}, {"DUR", "1"}}) +
                    Command(4, {{"T", "4"}, {"PORT", "5"}}) + Command(5, {{"T", "11"}}))
                       .c_str());
    auto& w = f.StartPlaying();
    // Command 2 (PORT 5) sets only the overall talk flag at index 0, and no slot 1 to 4 is marked
    // as talking.
    f.Ticks(2);
    EXPECT_TRUE(w.Talking[0]);
    for (int slot = 1; slot <= 4; ++slot) EXPECT_FALSE(w.Talking[slot]);
    EXPECT_EQ(f.FaceIn(1), 1) << "tick 2 drew the briefing screen before the command";

    std::vector<int> drawn;
    // Talking shows through the drawing rate: while a pause ordinarily draws on every tick, the
    // talk screen appears only on ticks 5, 9 and 13.
    for (int tick = 3; tick <= 13; ++tick) {
        f.Tick();
        if (f.Drawn()) drawn.push_back(tick);
    }
    EXPECT_EQ(drawn, (std::vector<int>{5, 9, 13}));
    // The talk screen: the shown but silent slot keeps its mouth closed.
    EXPECT_EQ(f.FaceIn(1), 3);

    // The pause of tick 3 ends in tick 43, whose HTALK of slot 5 finds no slot
    // talking and stops the talk screen.
    f.Ticks(43 - 13);
    // Tick 43 ran command 4, stopping the talk with no slot left talking.
    EXPECT_FALSE(w.Talking[0]);
    // Tick 44 is the first after the talk ends, and it draws the ordinary briefing screen again,
    // with slot 1 showing its own face 1.
    f.Tick();
    EXPECT_TRUE(f.Drawn());
    EXPECT_EQ(f.FaceIn(1), 1);
}

TEST(ScriptPlayer, StoppingOneOfTwoTalkersKeepsTheTalkScreen) {
    ScriptPlayer f((Command(1, {{"T", "3"}, {"PORT", "1"}}) + Command(2, {{"T", "3"}, {"PORT", "3"}}) +
                    Command(3, {{"T", "4"}, {"PORT", "1"}}) + Command(4, {{"T", "4"}, {"PORT", "3"}}))
                       .c_str());
    auto& w = f.StartPlaying();
    // Commands 1 and 2 start slots 1 and 3 talking and command 3 stops slot 1; the talk screen
    // stays because slot 3 still talks.
    f.Ticks(3);
    EXPECT_TRUE(w.Talking[0]);
    EXPECT_FALSE(w.Talking[1]);
    EXPECT_TRUE(w.Talking[3]);
    f.Tick();
    EXPECT_FALSE(w.Talking[0]);
    EXPECT_FALSE(w.Talking[3]);
}

TEST(ScriptPlayer, EndWhileSomebodyTalksDrawsTheBriefingScreenAndStops) {
    ScriptPlayer f((Command(1, {{"T", "3"}, {"PORT", "2"}}) + Command(2, {{"T", "0"}, {"MSG", "talk"}}) +
                    Command(3, {{"T", "10"}}) + Command(4, {{"T", "0"}, {"MSG", "never"}}))
                       .c_str());
    auto& w = f.StartPlaying();
    f.Ticks(2);
    EXPECT_FALSE(w.cmdPlay.Visible);
    // Tick 3 runs END (T 10) while slot 2 is still talking.
    f.Tick();
    EXPECT_TRUE(f.Drawn());
    EXPECT_EQ(w.TalkText, "-=End of Briefing=-");
    EXPECT_EQ(f.MessageLines(), 1);
    EXPECT_EQ(f.FaceIn(2), -1) << "END's screen shows no talking face";
    EXPECT_TRUE(w.cmdPlay.Visible);
    EXPECT_FALSE(w.timeobj.Enabled);
    // END leaves the talk flag set, yet the timer is off, so command 4 never runs and the index
    // stays at 3.
    EXPECT_TRUE(w.Talking[0]);
    EXPECT_FALSE(f.Tick());
    EXPECT_EQ(w.CommandIndex, 3);
}

// A shortened script: END two ticks after the selection's Done, while the
// monitor frames are still sliding back, and the older, longer script's
// sections still in the file behind it.
TEST(ScriptPlayer, AfterEndTheFramesComeBackOnAMouseMoveButNoOlderCommandRuns) {
    ScriptPlayer f((Command(1, {{"T", "6"}}) + Command(2, {{"T", "0"}, {"MSG", "after"}}) + Command(3, {{"T", "10"}}) +
                    Command(4, {{"T", "6"}}) + Command(5, {{"T", "0"}, {"MSG", "older"}}) +
                    Command(6, {{"T", "5"}, {"SND", "older"}}))
                       .c_str());
    f.WriteWave("older");
    auto& w = f.StartPlaying();
    // Command 1 (T 6) opens the character selection, and the Done click at (5, 460) closes it.
    f.Tick();
    ASSERT_TRUE(w.ChoosingChar);
    w.Form_MouseDown(1, 0, 5, 460);  // Done
    // These two ticks run the message and END while the frames are still sliding back in.
    f.Ticks(2);
    ASSERT_EQ(w.CommandIndex, 3);
    ASSERT_TRUE(w.cmdPlay.Visible);
    ASSERT_LT(w.FrameBox[2].X, 0) << "the frames are still out when END runs";

    // The mouse move brings the frames back without restarting the timer; a second move later
    // shows that it stays off.
    w.Form_MouseMove(0, 0, 400, 300);
    EXPECT_GE(w.FrameBox[2].X, 0) << "the frames came back";
    EXPECT_GE(w.FrameBox[1].X, 100);
    EXPECT_FALSE(w.Animating);
    EXPECT_FALSE(w.timeobj.Enabled);
    int ran = 0;
    for (int i = 0; i < 200; ++i) ran += f.Tick() ? 1 : 0;
    EXPECT_EQ(ran, 0);
    w.Form_MouseMove(0, 0, 400, 300);
    EXPECT_FALSE(w.timeobj.Enabled);

    EXPECT_EQ(w.CommandIndex, 3);
    EXPECT_FALSE(w.ChoosingChar) << "a second selection ran";
    for (std::uint32_t colour : script_testing::kCharColour)
        EXPECT_EQ(f.LeftmostOf(colour, 285), -1) << "a character picture lies under Play Level";
    EXPECT_EQ(w.TalkText, "-=End of Briefing=-");
    EXPECT_EQ(f.MessageLines(), 1);
    // Sections 4 to 6, left from the older script, never run, so neither a second selection nor
    // the older sound happens.
    EXPECT_EQ(Played(f, "older.wav"), 0);
    EXPECT_TRUE(w.cmdPlay.Visible);
}

struct TypeCase {
    const char* type;
    bool actsAsMessage;
};

void PrintTo(const TypeCase& c, std::ostream* os) { *os << "T \"" << c.type << '"'; }

class CommandType : public ::testing::TestWithParam<TypeCase> {};

// Command 1 carries both a message and a sound, so the test can tell whether its type was treated
// as a message, passed over, or played as a sound.
TEST_P(CommandType, OutsideTheTableIsPassedOverInOneTickAndNoNumberActsAsMsg) {
    const TypeCase c = GetParam();
    const std::string script =
        Command(1, {{"T", c.type}, {"MSG", "from msg"}, {"SND", "odd"}}) + Command(2, {{"T", "5"}, {"SND", "next"}});
    ScriptPlayer f(script.c_str());
    f.WriteWave("odd");
    f.WriteWave("next");
    auto& w = f.StartPlaying();
    // A known talk text shows whether command 1 replaced it with its MSG value.
    w.TalkText = "kept";
    f.Tick();
    EXPECT_EQ(w.TalkText, c.actsAsMessage ? "from msg" : "kept");
    EXPECT_EQ(Played(f, "odd.wav"), 0);
    // The sound of command 2 plays in tick 2, so an odd type took only its own one tick.
    f.Tick();
    EXPECT_EQ(Played(f, "next.wav"), 1);
}

// 9, 12, -1 and 9.4 are passed over, while "abc", the empty text and 40000 all run as a message.
INSTANTIATE_TEST_SUITE_P(ScriptPlayer, CommandType,
                         ::testing::Values(TypeCase{"9", false}, TypeCase{"12", false}, TypeCase{"-1", false},
                                           TypeCase{"abc", true}, TypeCase{"", true}, TypeCase{"40000", true},
                                           TypeCase{"9.4", false}),
                         [](const auto& info) { return CaseName(info.param.type); });

TEST(ScriptPlayer, SoundObjectivesAndHideTextActWhenTheyRun) {
    ScriptPlayer f((Command(1, {{"T", "5"}, {"SND", "hello"}}) + Command(2, {{"T", "8"}, {"OBJ", "win\\nlive"}}) +
                    Command(3, {{"T", "11"}, {"MSG", "ignored"}}))
                       .c_str());
    f.WriteWave("hello");
    auto& w = f.StartPlaying();
    f.Tick();
    EXPECT_EQ(Played(f, "hello.wav"), 1);
    f.Tick();
    // OBJ stores the raw text, with its backslash-n still in it, and sets the same Arial 8 bold
    // font that the fits test measures objectives lines in, drawn in black.
    EXPECT_EQ(w.Objectives, "win\\nlive");
    EXPECT_EQ(w.Font.face, "Arial");
    EXPECT_EQ(w.Font.points, 8);
    EXPECT_TRUE(w.Font.bold);
    EXPECT_EQ(w.ForeColor, 0);
    w.TalkText = "stays";
    // Command 3 (T 11) leaves the talk text alone, although its section also holds an MSG key.
    f.Tick();
    EXPECT_EQ(w.TalkText, "stays");
}

TEST(ScriptPlayer, ACommandIsReadFromTheFileWhenItRuns) {
    ScriptPlayer f((Command(1, {{"T", "0"}, {"MSG", "one"}}) + Command(2, {{"T", "0"}, {"MSG", "old"}})).c_str());
    auto& w = f.StartPlaying();
    f.Tick();
    // The rewrite happens after command 1 has run, and the next tick reads command 2 from the new
    // file.
    f.folder.Write("OOO.ini", Command(1, {{"T", "0"}}) + Command(2, {{"T", "0"}, {"MSG", "new"}}));
    f.Tick();
    EXPECT_EQ(w.TalkText, "new");
}

TEST(ScriptPlayer, PastTheLastCommandEveryTickClearsTheMessage) {
    ScriptPlayer f(Command(1, {{"T", "0"}, {"MSG", "hello"}}).c_str());
    auto& w = f.StartPlaying();
    // Tick 2 draws "hello" and then runs the missing command 2, which empties the talk text.
    f.Tick();
    f.Tick();
    EXPECT_EQ(f.MessageLines(), 1);
    EXPECT_EQ(w.TalkText, "");
    // Each tick draws whatever text was set in the meantime as one line, then clears it again.
    for (int i = 0; i < 5; ++i) {
        w.TalkText = "set meanwhile";
        f.Tick();
        EXPECT_EQ(f.MessageLines(), 1);
        EXPECT_EQ(w.TalkText, "");
    }
    // Tick 8 draws the cleared text, leaving no lines. The index has moved on past the script each
    // tick, and without an END the timer keeps running and Play Level stays hidden.
    f.Tick();
    EXPECT_EQ(f.MessageLines(), 0);
    EXPECT_EQ(w.CommandIndex, 8);
    EXPECT_TRUE(w.timeobj.Enabled);
    EXPECT_FALSE(w.cmdPlay.Visible);
}

TEST(ScriptPlayer, WithoutTheFileEveryTickPlaysAnEmptyMessage) {
    // No "OOO.ini" is written: the level name is empty and command 1 runs as an empty message.
    ScriptPlayer f(nullptr);
    auto& w = f.StartPlaying();
    EXPECT_EQ(w.LevelName, "");
    w.TalkText = "x";
    f.Tick();
    EXPECT_EQ(w.TalkText, "");
    EXPECT_EQ(w.CommandIndex, 1);
    EXPECT_TRUE(w.timeobj.Enabled);
}

TEST(ScriptPlayer, TheCommandNumberStopsAt32767AndThatCommandPlaysOnEveryTick) {
    ScriptPlayer f((Command(32766, {{"T", "5"}, {"SND", "before"}}) + Command(32767, {{"T", "5"}, {"SND", "last"}}))
                       .c_str());
    f.WriteWave("before");
    f.WriteWave("last");
    auto& w = f.StartPlaying();
    // The index is placed just below the end: tick 1 runs 32766, and the next three ticks each run
    // 32767 again, since the index stops there.
    w.CommandIndex = 32765;
    f.Tick();
    EXPECT_EQ(Played(f, "before.wav"), 1);
    f.Ticks(3);
    EXPECT_EQ(w.CommandIndex, 32767);
    EXPECT_EQ(Played(f, "last.wav"), 3);
}

TEST(ScriptPlayer, ATickNeverRunsInsideAnother) {
    ScriptPlayer f((Command(1, {{"T", "0"}, {"MSG", "a"}}) + Command(2, {{"T", "0"}, {"MSG", "b"}})).c_str());
    auto& w = f.StartPlaying();
    int nested = 0;
    // The presenter's refresh hook fires while a tick shows its screen; a tick delivered inside it
    // must leave the index and the text as the outer tick sets them.
    f.presenter.onRefresh = [&](FormId) {
        ++nested;
        w.timeobj_Timer();  // a tick delivered while the screen is shown
    };
    f.Tick();
    f.presenter.onRefresh = nullptr;
    EXPECT_GT(nested, 0);
    EXPECT_EQ(w.CommandIndex, 1);
    EXPECT_EQ(w.TalkText, "a");
    f.Tick();
    // The next ordinary tick still runs command 2, so the nested call neither ran a command nor
    // stopped the timer.
    EXPECT_EQ(w.CommandIndex, 2);
}

}  // namespace
