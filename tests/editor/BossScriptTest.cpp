// The boss script as readers see it: what a stored type code stands for,
// files written with the shared code, and the game's boss loop stepping
// through what the boss editor wrote.
#include <gtest/gtest.h>

#include <vector>

#include "BossEditorFixture.h"
#include "common/LevelFile.h"
#include "editor/BossScript.h"
#include "game/FrmSprite.h"
#include "platform/VirtualKeys.h"

namespace {

using editor::BossCommand;
using testing_support::BossEditorFixture;
namespace vk = platform::vk;
using Commands = std::vector<BossCommand>;

// Code "4" yields two commands, always SetHittableState then GoUp, because the shared code does
// not say which was meant, while "13" yields GoUp alone. The text is read as a number and rounded,
// with halves going to the even neighbour: " 4 " and "3.5" both give four, and "12.5" gives
// twelve. Zero, negatives, fourteen and up, blank text, letters and "99999" give no command.
TEST(BossTypeCodes, EachCodeStandsForItsCommandAndFourForEitherSharedOne) {
    struct Case { const char* code; Commands commands; };
    const Case cases[] = {
        {"1", {BossCommand::GoLeft}},
        {"2", {BossCommand::GoRight}},
        {"3", {BossCommand::ShootProjectile}},
        {"4", {BossCommand::SetHittableState, BossCommand::GoUp}},
        {"5", {BossCommand::GoDown}},
        {"6", {BossCommand::ChangePicture}},
        {"7", {BossCommand::Pause}},
        {"8", {BossCommand::PlaySound}},
        {"9", {BossCommand::SetSpecialDamage}},
        {"10", {BossCommand::SetTargetArea}},
        {"11", {BossCommand::RemoveSpecialDamage}},
        {"12", {BossCommand::StopAllMovement}},
        {"13", {BossCommand::GoUp}},
        // Read as the game reads a number.
        {" 4 ", {BossCommand::SetHittableState, BossCommand::GoUp}},
        {"3.5", {BossCommand::SetHittableState, BossCommand::GoUp}},
        {"12.5", {BossCommand::StopAllMovement}},
        {"0", {}},
        {"14", {}},
        {"-1", {}},
        {"", {}},
        {"T", {}},
        {"99999", {}},
    };
    // The code is printed in quotes so that a failing blank or padded case still shows in the
    // message.
    for (const Case& c : cases) EXPECT_EQ(editor::BossCommandsForTypeCode(c.code), c.commands) << '"' << c.code << '"';
}

// The file uses CRLF line ends and counts three sections, so BOSS4 is never read even though it is
// well formed.
TEST(BossScriptReader, AFileWrittenWithTheSharedCodeReadsEitherCommandFromFour) {
    testing_support::TempAppFolder folder;
    folder.Write("old.ini",
                 "[GEN]\r\nBOSSTOTAL=3\r\n"
                 "[BOSS1]\r\nT=4\r\nSPEED=6\r\n"  // "Go Up" at 6
                 "[BOSS2]\r\nT=4\r\n"             // "Set Hittable State"
                 "[BOSS3]\r\nT=1\r\nSPEED=2\r\nTYPE=5\r\n"
                 "[BOSS4]\r\nT=12\r\n");          // above the count
    // The script has one element per counted section, in section order, each holding the raw T
    // text, its commands and the keys those commands read.
    const auto script = editor::ReadBossScript(folder.ProgramPath("old.ini"));
    ASSERT_EQ(script.size(), 3u);
    const Commands either{BossCommand::SetHittableState, BossCommand::GoUp};
    using Values = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(script[0].typeCode, "4");
    EXPECT_EQ(script[0].commands, either);
    EXPECT_EQ(script[0].values, (Values{{"SPEED", "6"}}));
    EXPECT_EQ(script[1].commands, either);
    // BOSS2 has no SPEED line, yet the key still appears, holding an empty string. The key list
    // comes from the code, not from what the file holds.
    EXPECT_EQ(script[1].values, (Values{{"SPEED", ""}}));
    EXPECT_EQ(script[2].commands, Commands{BossCommand::GoLeft});
    EXPECT_EQ(script[2].values, (Values{{"SPEED", "2"}})) << "T decides which keys belong to the command";
}

// Every one of these counts yields an empty script, even though BOSS1 below it is well formed.
TEST(BossScriptReader, WithoutAUsableCountNoCommandCounts) {
    testing_support::TempAppFolder folder;
    for (const char* total : {"", "0", "-2", "x", "40000"}) {
        folder.Write("l.ini", std::string("[GEN]\r\nBOSSTOTAL=") + total + "\r\n[BOSS1]\r\nT=1\r\n");
        EXPECT_TRUE(editor::ReadBossScript(folder.ProgramPath("l.ini")).empty()) << total;
    }
}

// Each of the thirteen buttons is given the same four answers. A command uses only as many answers
// as it has keys, so button 2 stores TYPE, SPEED and TOP from "a", "b" and "c", button 10 uses all
// four, and button 12 uses none.
TEST(BossScriptReader, ReadsBackEveryCommandTheEditorWrote) {
    BossEditorFixture f;
    for (int i = 0; i < 13; ++i) f.Press(i, {"a", "b", "c", "d"});
    f.Boss().cmdSave_Click();
    const auto script = editor::ReadBossScript(f.folder.ProgramPath("boss.ini"));
    ASSERT_EQ(script.size(), 13u);
    EXPECT_EQ(script[0].commands, Commands{BossCommand::GoLeft});
    EXPECT_EQ(script[2].values, (std::vector<std::pair<std::string, std::string>>{
                                    {"TYPE", "a"}, {"SPEED", "b"}, {"TOP", "c"}}));
    EXPECT_EQ(script[4].commands, Commands{BossCommand::GoUp}) << "Go Up is told apart in new files";
    EXPECT_EQ(script[4].values, (std::vector<std::pair<std::string, std::string>>{{"SPEED", "a"}}));
    EXPECT_EQ(script[10].values.size(), 4u);
    EXPECT_EQ(script[12].commands, Commands{BossCommand::StopAllMovement});
    EXPECT_TRUE(script[12].values.empty());
}

// The game's boss road: a level saved as LEVEL101 with the boss flag set
// runs the boss loop at the second Shift+F1 and steps through the commands
// the editor wrote, the new code 13 among them, then starts again from 1.
TEST(BossScriptInTheGame, TheBossLoopStepsThroughWhatTheEditorWrote) {
    BossEditorFixture f("LEVEL101");
    f.Press(0, {"5"});
    f.Press(4, {"3"});
    f.Press(3);
    f.Press(2, {"2", "10", "T"});
    f.Press(12);
    f.Press(7, {"1"});  // added after the save: not counted
    f.Boss().cmdSave_Click();
    f.Press(6, {"1", "1"});
    f.Boss().chkBossLevel.Value = 1;
    f.forms->frmoptions().mnusave_Click();  // File > Save writes BOSS from the ticked box
    ASSERT_EQ(ReadINI("GEN", "BOSS", f.folder.ProgramPath("LEVEL101.ini")), "1");

    game::FrmSprite game(f.store, f.host);
    game.Form_Load();
    // The six presses before cmdSave_Click are counted. Press(6) comes after the save and does not
    // raise the saved count.
    EXPECT_EQ(game.BossTotal, 6);
    f.ticks.Set(100000);
    std::vector<int> commands;
    // The host ends after eight event pumps and records the boss command at each one. The eight
    // samples are the six saved codes in order (button 4 is stored as 13, button 3 as 4), then a
    // wrap back to 1 and 13.
    f.host.endAfterPumps = 8;
    f.host.onEvents = [&](int) { commands.push_back(game.BossCommand); };
    game.Form_KeyDown(vk::F1, 1);
    EXPECT_TRUE(commands.empty()) << "the first press only clears the start flag";
    game.Form_KeyDown(vk::F1, 1);
    EXPECT_EQ(commands, (std::vector<int>{1, 13, 4, 3, 12, 7, 1, 13}));
    EXPECT_EQ(game.BackScroll, 0) << "the game loop did not run";
}

// The game keeps a stored 4 as 4 and does not split it. With three pumps it plays BOSS1, then
// BOSS2, then wraps back to BOSS1.
TEST(BossScriptInTheGame, AFileWithTheSharedCodeStillPlays) {
    BossEditorFixture f("LEVEL101");
    f.folder.Write("LEVEL101.ini", "[GEN]\r\nBOSS=1\r\nBOSSTOTAL=2\r\n[BOSS1]\r\nT=4\r\nSPEED=2\r\n[BOSS2]\r\nT=4\r\n");
    game::FrmSprite game(f.store, f.host);
    game.Form_Load();
    f.ticks.Set(100000);
    std::vector<int> commands;
    f.host.endAfterPumps = 3;
    f.host.onEvents = [&](int) { commands.push_back(game.BossCommand); };
    game.Form_KeyDown(vk::F1, 1);
    game.Form_KeyDown(vk::F1, 1);
    EXPECT_EQ(commands, (std::vector<int>{4, 4, 4}));
}

}  // namespace
