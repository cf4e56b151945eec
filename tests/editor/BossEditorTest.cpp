// The boss editor window's logic: its design, its command buttons and what
// they write, Save, the target-area picker, and its life between loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BossEditorFixture.h"
#include "common/Convert.h"
#include "common/LevelFile.h"
#include "editor/LevelFilePath.h"
#include "game/SpriteStore.h"

namespace {

using testing_support::BossEditorFixture;
using Lines = std::vector<std::string>;

// ---- Design ----------------------------------------------------------------

TEST(BossEditorDesign, ControlsStandAtTheirPlacesWithTheirContents) {
    // Checks the logic side of the design: caption, size, colours and every control's place and
    // content.
    BossEditorFixture f;
    auto& w = f.Boss();
    EXPECT_EQ(w.Caption, "Boss Editor");
    EXPECT_EQ(w.ScaleWidth, 586);
    EXPECT_EQ(w.ScaleHeight, 506);
    EXPECT_EQ(w.BackColor, 0xFF000000u);

    struct Label { int index; const char* caption; int l, t, w, h; };
    // Listed in on-screen order rather than by index; the index selects the lblgen element. Labels
    // 12 to 15 start as "0" and are the picker's readouts.
    const Label labels[] = {
        {6, "Loop List:", 8, 8, 225, 17},         {4, "Picture List:", 456, 16, 81, 17},
        {3, "Special List:", 456, 112, 81, 17},   {2, "Projectile Lists:", 448, 208, 81, 17},
        {7, "Map Target Area:", 240, 248, 177, 17}, {0, "Set HP (number of bullets taken)", 8, 304, 97, 25},
        {1, "Default Picture:", 112, 304, 97, 17}, {5, "Set Attack Points for Projectiles:", 8, 360, 97, 25},
        {8, "Current X1:", 128, 360, 57, 17},     {12, "0", 128, 376, 57, 17},
        {9, "Current X2:", 128, 392, 57, 17},     {13, "0", 128, 408, 57, 17},
        {10, "Current Y1:", 128, 424, 57, 17},    {14, "0", 128, 440, 57, 17},
        {11, "Current Y2:", 128, 456, 57, 17},    {15, "0", 128, 472, 57, 17},
    };
    for (const Label& e : labels) {
        const auto& l = w.lblgen[static_cast<std::size_t>(e.index)];
        // Names the failing label by its caption in the test output.
        SCOPED_TRACE(e.caption);
        EXPECT_EQ(l.Caption, e.caption);
        // Compared as vectors, so one mismatch prints all four numbers.
        EXPECT_EQ((std::vector<int>{l.Left, l.Top, l.Width, l.Height}), (std::vector<int>{e.l, e.t, e.w, e.h}));
        EXPECT_EQ(l.ForeColor, 0xFF00FF00u);
        EXPECT_TRUE(l.BackTransparent);
    }

    struct Button { const char* caption; int l, t; };
    // In cmdCommands index order; every command button is 105 by 25.
    const Button commands[] = {
        {"Move Left", 232, 8},       {"Move Right", 344, 8},           {"Shoot Projectile", 232, 40},
        {"Set Hitable State", 344, 40}, {"Move Up", 232, 72},          {"Move Down", 344, 72},
        {"Change Picture", 232, 104}, {"Pause", 344, 104},             {"Play Sound", 232, 136},
        {"Set Damaging Special", 344, 136}, {"Set Damage Area", 232, 168}, {"Un-Set Damaning Special", 344, 168},
        {"Stop Movement", 232, 200},
    };
    for (std::size_t i = 0; i < std::size(commands); ++i) {
        const auto& b = w.cmdCommands[i];
        SCOPED_TRACE(commands[i].caption);
        EXPECT_EQ(b.Caption, commands[i].caption);
        EXPECT_EQ((std::vector<int>{b.Left, b.Top, b.Width, b.Height}),
                  (std::vector<int>{commands[i].l, commands[i].t, 105, 25}));
    }

    // Index 0 is Load Picture, 105 wide; the four coordinate buttons are 25 wide. All of them are
    // 17 high.
    const Button targets[] = {{"Load Picture", 240, 272}, {"X1", 344, 256}, {"X2", 392, 256}, {"Y1", 368, 240},
                              {"Y2", 368, 264}};
    for (std::size_t i = 0; i < std::size(targets); ++i) {
        const auto& b = w.cmdTargetArea[i];
        EXPECT_EQ(b.Caption, targets[i].caption);
        EXPECT_EQ((std::vector<int>{b.Left, b.Top, b.Width, b.Height}),
                  (std::vector<int>{targets[i].l, targets[i].t, i == 0 ? 105 : 25, 17}));
    }

    EXPECT_EQ((std::vector<int>{w.BossList.Left, w.BossList.Top, w.BossList.Width, w.BossList.Height}),
              (std::vector<int>{8, 24, 217, 277}));
    EXPECT_TRUE(w.BossList.Items.empty());
    EXPECT_EQ((std::vector<int>{w.imgBoss.Left, w.imgBoss.Top, w.imgBoss.Width, w.imgBoss.Height}),
              (std::vector<int>{240, 296, 194, 207}));
    EXPECT_EQ(w.chkBossLevel.Caption, "Boss Level");
    EXPECT_EQ(w.chkBossLevel.Value, 0);
    EXPECT_EQ((std::vector<int>{w.chkBossLevel.Left, w.chkBossLevel.Top, w.chkBossLevel.Width,
                                w.chkBossLevel.Height}),
              (std::vector<int>{8, 424, 105, 17}));
    EXPECT_EQ(w.cmdSave.Caption, "Save");
    EXPECT_EQ((std::vector<int>{w.cmdSave.Left, w.cmdSave.Top, w.cmdSave.Width, w.cmdSave.Height}),
              (std::vector<int>{8, 456, 89, 25}));
    // Mode 0 is the picker switched off.
    EXPECT_EQ(w.TargetAreaMode, 0);
}

TEST(BossEditorDesign, ReferenceListsAreLockedAndTheGeneralBoxesKeepTheirLimits) {
    BossEditorFixture f;
    auto& w = f.Boss();
    struct Box { const char* text; int l, t, w, h; };
    // The logic keeps "\r\n" line ends in the locked boxes.
    const Box lists[] = {
        {"1) Bullet\r\n2) Fire\r\n3) Ice Pillars\r\n4) Ground Spikes\r\n5) Electricity\r\n", 448, 224, 121, 73},
        {"1) Cloak\r\n2) Meteor\r\n3) Fire\r\n4) Plasma\r\n5) EMP\r\n", 456, 128, 121, 73},
        {"1) Metal-Head\r\n2) Ice Rover\r\n3) Tycoon Copter\r\n", 456, 32, 121, 73},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& b = w.txtprojectiles[i];
        EXPECT_EQ(b.Text, lists[i].text);
        EXPECT_TRUE(b.Locked);
        EXPECT_EQ((std::vector<int>{b.Left, b.Top, b.Width, b.Height}),
                  (std::vector<int>{lists[i].l, lists[i].t, lists[i].w, lists[i].h}));
    }
    struct General { const char* text; int l, t, w, h, max; };
    // txtgen1 has MaxLength 0; the shell shows this as 32767.
    const General boxes[] = {{"0", 8, 336, 25, 19, 2}, {"default.gif", 112, 320, 89, 19, 0}, {"0", 8, 392, 25, 19, 3}};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& b = w.txtgen[i];
        EXPECT_EQ(b.Text, boxes[i].text);
        EXPECT_FALSE(b.Locked);
        EXPECT_EQ(b.MaxLength, boxes[i].max);
        EXPECT_EQ((std::vector<int>{b.Left, b.Top, b.Width, b.Height}),
                  (std::vector<int>{boxes[i].l, boxes[i].t, boxes[i].w, boxes[i].h}));
    }
}

TEST(BossEditorDesign, ThePictureBoxShowsTheDesignedBossPicture) {
    // A mark painted into the designed picture before the window loads must
    // be what the window shows.
    BossEditorFixture f("boss", [](game::SpriteStore& pictures) {
        // The mark is painted into the shared store before the fixture loads any window.
        pictures.GetMutable("frmBossEditor", "imgBoss", 0)->SetPixel(5, 7, 0xFF123456u);
    });
    auto& w = f.Boss();
    ASSERT_NE(w.imgBoss.Picture, nullptr);
    // Pointer equality: the window holds the store's own picture object.
    EXPECT_EQ(w.imgBoss.Picture, f.forms->WindowPictures().Get("frmBossEditor", "imgBoss", 0));
    EXPECT_EQ(w.imgBoss.Picture->Pixel(5, 7), 0xFF123456u);
    // The picture's size matches the picture box's.
    EXPECT_EQ(w.imgBoss.Picture->Width(), 194);
    EXPECT_EQ(w.imgBoss.Picture->Height(), 207);
}

// ---- Command buttons -------------------------------------------------------

struct PressCase {
    // Used as the test's name and by PrintTo.
    const char* name;
    // The cmdCommands index pressed.
    int index;
    // The prompts expected, in the order asked.
    Lines prompts;
    // The one line the press appends to BossList.
    const char* line;
    const char* section;  // what a fresh file holds afterwards
};

// Makes gtest print a case by its name rather than its bytes.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class BossEditorPress : public ::testing::TestWithParam<PressCase> {};

// Each button answered "a1", "a2", … in a fresh file.
TEST_P(BossEditorPress, AsksItsPromptsAppendsItsLineAndWritesItsSection) {
    const PressCase& c = GetParam();
    // A fresh fixture per case, so the list is empty and every press writes section BOSS1.
    BossEditorFixture f;
    // Each section starts with T, the command's kind. The T numbers are not index plus one: Move
    // Up writes 13 and Move Down writes 5.
    f.Press(c.index, {"a1", "a2", "a3", "a4"});
    EXPECT_EQ(f.prompts.asked, c.prompts);
    EXPECT_EQ(f.Boss().BossList.Items, Lines{c.line});
    EXPECT_EQ(f.Level(), c.section);
    EXPECT_TRUE(f.prompts.messages.empty());
}

// The lambda names each instance after its case, e.g. Buttons/BossEditorPress.Pause.
INSTANTIATE_TEST_SUITE_P(
    Buttons, BossEditorPress,
    ::testing::Values(
        PressCase{"MoveLeft", 0, {"How fast does the boss move left?"}, "Go Left", "[BOSS1]\r\nT=1\r\nSPEED=a1\r\n"},
        PressCase{"MoveRight", 1, {"How fast does the boss move right?"}, "Go Right",
                  "[BOSS1]\r\nT=2\r\nSPEED=a1\r\n"},
        PressCase{"ShootProjectile", 2,
                  {"What type of projectile does the boss shoot?", "How fast does this projectile move?",
                   "Assuming Boss.Top = 0, enter in the height for which this projectile starts at.  Enter in T for "
                   "the top of the screen or B for the bottem of the screen."},
                  "Shoot Projectile", "[BOSS1]\r\nT=3\r\nTYPE=a1\r\nSPEED=a2\r\nTOP=a3\r\n"},
        PressCase{"SetHitableState", 3, {}, "Set Hittable State", "[BOSS1]\r\nT=4\r\n"},
        PressCase{"MoveUp", 4, {"How fast does the boss move up?"}, "Go Up", "[BOSS1]\r\nT=13\r\nSPEED=a1\r\n"},
        PressCase{"MoveDown", 5, {"How fast does the boss move down?"}, "Go Down", "[BOSS1]\r\nT=5\r\nSPEED=a1\r\n"},
        PressCase{"ChangePicture", 6, {"What is the originail boss number?", "What frame will it be changed to?"},
                  "Change Picture", "[BOSS1]\r\nT=6\r\nPIC=a1\r\nFRAME=a2\r\n"},
        PressCase{"Pause", 7, {"How long is the pause in seconds?"}, "PAUSE", "[BOSS1]\r\nT=7\r\nDUR=a1\r\n"},
        PressCase{"PlaySound", 8, {"What is the name of the sound to be played?"}, "Play Sound",
                  "[BOSS1]\r\nT=8\r\nSND=a1\r\n"},
        PressCase{"SetDamagingSpecial", 9, {"What number special affects this boss?"}, "Set Special Damage",
                  "[BOSS1]\r\nT=9\r\nSPC=a1\r\n"},
        PressCase{"SetDamageArea", 10,
                  {"What is the location of X1?", "What is the location of X2?", "What is the location of Y1?",
                   "What is the location of Y2?"},
                  "Set Target Area", "[BOSS1]\r\nT=10\r\nX1=a1\r\nX2=a2\r\nY1=a3\r\nY2=a4\r\n"},
        PressCase{"UnSetDamaningSpecial", 11, {"What number special now doesn't affect this boss?"},
                  "Remove Special Damage", "[BOSS1]\r\nT=11\r\nSPC=a1\r\n"},
        PressCase{"StopMovement", 12, {}, "Stop All Movement", "[BOSS1]\r\nT=12\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BossEditorCommands, TheExampleScriptIsWrittenByteForByte) {
    // The list's length decides each section's number: the first press writes BOSS1, the second
    // BOSS2.
    BossEditorFixture f;
    f.Press(0, {"5"});
    f.Press(2, {"2", "10", "T"});
    // Save appends GEN with BOSSTOTAL equal to the list's two lines.
    f.Boss().cmdSave_Click();
    EXPECT_EQ(f.Level(),
              "[BOSS1]\r\nT=1\r\nSPEED=5\r\n"
              "[BOSS2]\r\nT=3\r\nTYPE=2\r\nSPEED=10\r\nTOP=T\r\n"
              "[GEN]\r\nBOSSTOTAL=2\r\n");
    EXPECT_EQ(f.Boss().BossList.Items, (Lines{"Go Left", "Shoot Projectile"}));
    EXPECT_TRUE(f.prompts.messages.empty());
}

// A cancelled prompt writes its key with an empty value rather than skipping it.
TEST(BossEditorCommands, CancelledPromptsStillAppendTheLineAndWriteEveryKeyEmpty) {
    BossEditorFixture f;
    // An earlier editing run left a longer command in BOSS1: none of its
    // values may pass for the cancelled command's.
    f.folder.Write("boss.ini", "[BOSS1]\r\nT=10\r\nTYPE=4\r\nSPEED=99\r\nTOP=B\r\nX1=1\r\n");
    f.Press(2);  // no answers queued: every prompt cancelled
    EXPECT_EQ(f.prompts.asked.size(), 3u);
    EXPECT_EQ(f.Boss().BossList.Items, Lines{"Shoot Projectile"});
    // T and the three prompted keys are rewritten in place. X1, which Shoot Projectile does not
    // write, keeps its old value.
    EXPECT_EQ(f.Level(), "[BOSS1]\r\nT=3\r\nTYPE=\r\nSPEED=\r\nTOP=\r\nX1=1\r\n");
    const std::string path = f.folder.ProgramPath("boss.ini");
    // An empty value reads back as the empty string.
    EXPECT_EQ(ReadINI("BOSS1", "TYPE", path), "");
    EXPECT_EQ(ReadINI("BOSS1", "TOP", path), "");
}

// Answers are written verbatim: no trimming, no number check, empty allowed.
TEST(BossEditorCommands, AnswersAreStoredAsTyped) {
    BossEditorFixture f;
    f.Press(2, {" 2 ", "fast", "B"});
    f.Press(8, {"explosion"});
    f.Press(10, {"-3", "12.5", "", "x"});
    const std::string path = f.folder.ProgramPath("boss.ini");
    EXPECT_EQ(ReadINI("BOSS1", "TYPE", path), "2");  // blanks around a value never read back
    // The file itself keeps the blanks the answer was typed with.
    EXPECT_NE(f.Level().find("TYPE= 2 \r\n"), std::string::npos);
    EXPECT_EQ(ReadINI("BOSS1", "SPEED", path), "fast");
    EXPECT_EQ(ReadINI("BOSS1", "TOP", path), "B");
    EXPECT_EQ(ReadINI("BOSS2", "SND", path), "explosion");
    EXPECT_EQ(ReadINI("BOSS3", "X1", path), "-3");
    EXPECT_EQ(ReadINI("BOSS3", "X2", path), "12.5");
    EXPECT_EQ(ReadINI("BOSS3", "Y1", path), "");
    EXPECT_EQ(ReadINI("BOSS3", "Y2", path), "x");
}

TEST(BossEditorCommands, PlaySoundShowsItsLineWhileItsPromptIsOpen) {
    BossEditorFixture f;
    // A first command, so the list holds one line before Play Sound is pressed.
    f.Press(0, {"1"});
    Lines seen;
    int refreshesBefore = -1;
    // Captured when the prompt opens: the list's lines and how many refreshes the presenter has
    // seen so far.
    f.prompts.onInput = [&](const std::string&) {
        seen = f.Boss().BossList.Items;
        refreshesBefore = f.presenter.refreshes;
    };
    // The answer is written to BOSS2, since the list held one line.
    f.Press(8, {"shotgun"});
    EXPECT_EQ(seen, (Lines{"Go Left", "Play Sound"}));
    EXPECT_EQ(refreshesBefore, 1) << "the window is not redrawn before the prompt opens";
    EXPECT_EQ(f.Boss().BossList.Items, (Lines{"Go Left", "Play Sound"}));
    EXPECT_EQ(ReadINI("BOSS2", "SND", f.folder.ProgramPath("boss.ini")), "shotgun");
}

TEST(BossEditorCommands, OtherButtonsAppendTheirLineOnlyAfterTheirPrompts) {
    BossEditorFixture f;
    std::vector<std::size_t> sizes;
    // Records the list's size at each of Change Picture's two prompts.
    f.prompts.onInput = [&](const std::string&) { sizes.push_back(f.Boss().BossList.Items.size()); };
    f.Press(6, {"1", "2"});
    // No line is shown while either prompt is open.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{0, 0}));
    // The line is appended once both answers are in.
    EXPECT_EQ(f.Boss().BossList.Items.size(), 1u);
}

// The section number is the list's length plus one. The file's BOSSTOTAL and its existing sections
// play no part.
TEST(BossEditorCommands, SectionsAreNumberedAfterTheListWhateverTheFileHeld) {
    BossEditorFixture f;
    f.folder.Write("boss.ini", "[GEN]\r\nBOSSTOTAL=9\r\n[BOSS1]\r\nT=7\r\nDUR=3\r\n[BOSS9]\r\nT=12\r\n");
    // Five Stop Movement presses write BOSS1 to BOSS5; the Move Right press that follows writes
    // BOSS6.
    for (int i = 0; i < 5; ++i) f.Press(12);
    f.Press(1, {"8"});
    const std::string path = f.folder.ProgramPath("boss.ini");
    EXPECT_EQ(ReadINI("BOSS1", "T", path), "12");
    EXPECT_EQ(ReadINI("BOSS1", "DUR", path), "3");  // a key the new command does not write stays
    EXPECT_EQ(ReadINI("BOSS5", "T", path), "12");
    EXPECT_EQ(ReadINI("BOSS6", "T", path), "2");
    EXPECT_EQ(ReadINI("BOSS6", "SPEED", path), "8");
    // BOSS9 is beyond the list and left as it was.
    EXPECT_EQ(ReadINI("BOSS9", "T", path), "12");
    EXPECT_EQ(ReadINI("GEN", "BOSSTOTAL", path), "9") << "a command press must not change the count";
}

// Each press reads the file name from the options box at that moment.
TEST(BossEditorCommands, ChangingTheFileNameSendsTheNextCommandToTheOtherFileNumberedAfterTheList) {
    BossEditorFixture f("first");
    f.folder.Write("second.ini", "[BOSS1]\r\nT=5\r\nSPEED=1\r\n[BOSS2]\r\nT=6\r\nPIC=1\r\nFRAME=2\r\n[BOSS3]\r\nT=7\r\n");
    f.Press(0, {"4"});
    f.FileName("second");
    // The list holds one line, so this press writes BOSS2 in second.ini. T is replaced in place,
    // SPEED is added at the section's end, and PIC and FRAME stay.
    f.Press(1, {"6"});
    EXPECT_EQ(f.Level("first"), "[BOSS1]\r\nT=1\r\nSPEED=4\r\n");
    EXPECT_EQ(f.Level("second"),
              "[BOSS1]\r\nT=5\r\nSPEED=1\r\n[BOSS2]\r\nT=2\r\nPIC=1\r\nFRAME=2\r\nSPEED=6\r\n[BOSS3]\r\nT=7\r\n");
    f.Boss().cmdSave_Click();
    EXPECT_EQ(ReadINI("GEN", "BOSSTOTAL", f.folder.ProgramPath("second.ini")), "2");
    // Save writes only to the file named now, so first.ini never gets a GEN section.
    EXPECT_EQ(ReadINI("GEN", "BOSSTOTAL", f.folder.ProgramPath("first.ini")), "");
}

TEST(BossEditorCommands, AnEmptyFileNameWritesToDotIni) {
    BossEditorFixture f("");
    f.Press(12);
    f.Boss().cmdSave_Click();
    // The empty name plus the extension gives ".ini".
    EXPECT_EQ(f.folder.Read(".ini"), "[BOSS1]\r\nT=12\r\n[GEN]\r\nBOSSTOTAL=1\r\n");
}

TEST(BossEditorCommands, ARefusedFileNameIsToldOnceAndNothingHappens) {
    // Names carrying a parent step, a folder separator or a drive prefix.
    for (const std::string name : {"../escape", "sub/level", "c:level", "a\\b"}) {
        SCOPED_TRACE(name);
        BossEditorFixture f(name);
        f.Press(0, {"5"});
        f.Press(8, {"shotgun"});
        f.Boss().cmdSave_Click();
        // One message each for the two presses and for Save.
        EXPECT_EQ(f.prompts.messages, (Lines(3, editor::RefusedNameMessage(name))));
        EXPECT_TRUE(f.prompts.asked.empty());
        EXPECT_TRUE(f.Boss().BossList.Items.empty());
        EXPECT_EQ(f.presenter.refreshes, 0);
        // Nothing is written in the test folder, nor outside it.
        EXPECT_TRUE(std::filesystem::is_empty(f.folder.Path()));
        EXPECT_FALSE(std::filesystem::exists(f.folder.Path().parent_path() / "escape.ini"));
    }
}

// ---- Failed writes ---------------------------------------------------------

TEST(BossEditorFailures, ACommandThatCannotBeWrittenIsToldOnceAndLeavesNoLine) {
    BossEditorFixture f;
    f.Press(0, {"5"});
    // A folder where the level file must go: no write can replace it.
    std::filesystem::remove(f.folder.File("boss.ini"));
    // No write can replace a directory.
    std::filesystem::create_directory(f.folder.File("boss.ini"));
    f.Press(2, {"1", "2", "3"});
    // Play Sound's early line is taken away again after its write fails.
    f.Press(8, {"shotgun"});
    const std::string message = editor::WriteFailedMessage(f.folder.ProgramPath("boss.ini"));
    // Each failed command tells one message naming the full path.
    EXPECT_EQ(f.prompts.messages, (Lines{message, message}));
    EXPECT_EQ(f.Boss().BossList.Items, Lines{"Go Left"});
    f.Boss().cmdSave_Click();
    // Save fails on the same path and tells the same message.
    EXPECT_EQ(f.prompts.messages.size(), 3u);
    EXPECT_EQ(f.prompts.messages.back(), message);

    // Once the file can be written again, the next command takes the number
    // the failed one would have had.
    std::filesystem::remove(f.folder.File("boss.ini"));
    // The list holds one line, so this press writes BOSS2. The fresh file holds only that section.
    f.Press(5, {"7"});
    EXPECT_EQ(f.Boss().BossList.Items, (Lines{"Go Left", "Go Down"}));
    EXPECT_EQ(f.Level(), "[BOSS2]\r\nT=5\r\nSPEED=7\r\n");
    EXPECT_EQ(f.prompts.messages.size(), 3u);
}

TEST(BossEditorFailures, AFullListAddsNothingAndSaysWhy) {
    BossEditorFixture f;
    // One line short of the list's limit of 32767.
    f.Boss().BossList.Items.assign(32766, "Go Left");
    f.Press(12);
    EXPECT_EQ(f.Boss().BossList.Items.size(), 32767u);
    // The last line that fits writes section BOSS32767.
    EXPECT_EQ(f.Level(), "[BOSS32767]\r\nT=12\r\n");
    f.Press(0, {"5"});
    f.Press(8, {"shotgun"});
    EXPECT_EQ(f.prompts.messages, (Lines(2, editor::FrmBossEditor::ListFullMessage())));
    // A full list refuses before any prompt opens, once per press.
    EXPECT_TRUE(f.prompts.asked.empty());
    EXPECT_EQ(f.Boss().BossList.Items.size(), 32767u);
    EXPECT_EQ(f.Level(), "[BOSS32767]\r\nT=12\r\n");
    f.Boss().cmdSave_Click();
    // Save still counts the full list.
    EXPECT_EQ(ReadINI("GEN", "BOSSTOTAL", f.folder.ProgramPath("boss.ini")), "32767");
}

// ---- Save ------------------------------------------------------------------

TEST(BossEditorSave, AnEmptyListWritesZeroAndOnlyTheCount) {
    BossEditorFixture f;
    // GEN BOSS and the BOSS1 section are left as they were.
    f.folder.Write("boss.ini", "[GEN]\r\nBOSS=1\r\nBOSSTOTAL=4\r\n[BOSS1]\r\nT=1\r\n");
    f.Boss().cmdSave_Click();
    // BOSSTOTAL is rewritten in place with the empty list's count of 0.
    EXPECT_EQ(f.Level(), "[GEN]\r\nBOSS=1\r\nBOSSTOTAL=0\r\n[BOSS1]\r\nT=1\r\n");
    EXPECT_TRUE(f.prompts.messages.empty());
}

// Save writes only the line count.
TEST(BossEditorSave, TheBossLevelBoxAndTheTypedBoxesAreNotWritten) {
    BossEditorFixture f;
    auto& w = f.Boss();
    w.chkBossLevel.Value = 1;
    w.txtgen[0].Text = "12";
    w.txtgen[1].Text = "boss.gif";
    w.cmdSave_Click();
    EXPECT_EQ(f.Level(), "[GEN]\r\nBOSSTOTAL=0\r\n");
}

TEST(BossEditorSave, ASecondEditingRunOverwritesFromTheFirstSectionAndLeavesOlderKeys) {
    BossEditorFixture f;
    f.forms->Show(FormId::frmBossEditor);
    // The first run writes BOSS1 to BOSS3, and its Save writes BOSSTOTAL 3.
    f.Press(2, {"1", "2", "3"});
    f.Press(7, {"4"});
    f.Press(6, {"1", "5"});
    f.Boss().cmdSave_Click();
    f.forms->Unload(FormId::frmBossEditor);

    f.Press(0, {"9"});  // a fresh window: its list is empty again
    const std::string path = f.folder.ProgramPath("boss.ini");
    // The new run's first command overwrites only T and SPEED in BOSS1.
    EXPECT_EQ(ReadINI("BOSS1", "T", path), "1");
    EXPECT_EQ(ReadINI("BOSS1", "SPEED", path), "9");
    // TYPE and TOP are left over from the first run's Shoot Projectile.
    EXPECT_EQ(ReadINI("BOSS1", "TYPE", path), "1");
    EXPECT_EQ(ReadINI("BOSS1", "TOP", path), "3");
    EXPECT_EQ(ReadINI("BOSS2", "DUR", path), "4");
    EXPECT_EQ(ReadINI("BOSS3", "FRAME", path), "5");
    EXPECT_EQ(ReadINI("GEN", "BOSSTOTAL", path), "3") << "counted only at the next Save";
    f.Boss().cmdSave_Click();
    // Save counts the new window's single line.
    EXPECT_EQ(ReadINI("GEN", "BOSSTOTAL", path), "1");
}

// ---- Target-area picker ----------------------------------------------------

TEST(BossEditorPicker, X1ShowsTheClickedXAndLaterClicksOverwriteIt) {
    BossEditorFixture f;
    auto& w = f.Boss();
    // Mode 1 is X1.
    w.cmdTargetArea_Click(1);
    EXPECT_EQ(w.TargetAreaMode, 1);
    // The third and fourth arguments are the press's x and y; the first two vary here without
    // effect.
    w.imgBoss_MouseDown(1, 0, 37, 12);
    EXPECT_EQ(w.lblgen[12].Caption, "37");
    w.imgBoss_MouseDown(2, 1, 50, 80);
    EXPECT_EQ(w.lblgen[12].Caption, "50");
    // Labels 13 to 15 keep the design's "0".
    EXPECT_EQ(w.lblgen[13].Caption, "0");
    EXPECT_EQ(w.lblgen[14].Caption, "0");
    EXPECT_EQ(w.lblgen[15].Caption, "0");

    w.cmdTargetArea_Click(0);  // "Load Picture" turns the picker off
    EXPECT_EQ(w.TargetAreaMode, 0);
    w.imgBoss_MouseDown(1, 0, 3, 4);
    EXPECT_EQ(w.lblgen[12].Caption, "50");
    EXPECT_EQ(w.imgBoss.Picture, f.forms->WindowPictures().Get("frmBossEditor", "imgBoss", 0))
        << "no button loads a picture";
    EXPECT_TRUE(f.prompts.asked.empty());
    // The picker writes no file and asks nothing.
    EXPECT_FALSE(std::filesystem::exists(f.folder.File("boss.ini")));
}

TEST(BossEditorPicker, EachModeSetsItsOwnLabelFromItsCoordinate) {
    // Mode 1 to 4 sets label 12 to 15. X modes take x (37) and Y modes take y (12).
    struct Case { std::int16_t mode; std::size_t label; const char* text; };
    for (const Case c : {Case{1, 12, "37"}, Case{2, 13, "37"}, Case{3, 14, "12"}, Case{4, 15, "12"}}) {
        BossEditorFixture f;
        auto& w = f.Boss();
        w.cmdTargetArea_Click(c.mode);
        w.imgBoss_MouseDown(1, 0, 37, 12);
        // Only the mode's own label changes; the others stay "0".
        for (std::size_t i = 12; i <= 15; ++i) EXPECT_EQ(w.lblgen[i].Caption, i == c.label ? c.text : "0");
    }
}

TEST(BossEditorPicker, FractionalCoordinatesShowAsTheSingleTheyAre) {
    BossEditorFixture f;
    auto& w = f.Boss();
    // Mode 3 is Y1, so the y argument goes into lblgen14.
    w.cmdTargetArea_Click(3);
    w.imgBoss_MouseDown(1, 0, 0, 12.5f);
    EXPECT_EQ(w.lblgen[14].Caption, "12.5");
    w.imgBoss_MouseDown(1, 0, 0, 0.1f);
    // Shown as the short decimal "0.1", not the float's longer expansion.
    EXPECT_EQ(w.lblgen[14].Caption, "0.1");
    w.imgBoss_MouseDown(1, 0, 0, -2);
    // A whole value is shown with no decimals.
    EXPECT_EQ(w.lblgen[14].Caption, "-2");
    conv::SetDecimalSeparatorForTesting(',');
    w.imgBoss_MouseDown(1, 0, 0, 12.5f);
    // The separator is reset before the check, so a failing EXPECT cannot leave the comma set for
    // later tests.
    conv::SetDecimalSeparatorForTesting('\0');
    EXPECT_EQ(w.lblgen[14].Caption, "12,5") << "the locale's decimal separator";
}

// ---- Life of the window ----------------------------------------------------

TEST(BossEditorLife, AReloadStartsFromTheDesignAndTheFileKeepsWhatWasWritten) {
    BossEditorFixture f;
    f.forms->Show(FormId::frmBossEditor);
    auto& w = f.Boss();
    f.Press(0, {"5"});
    w.chkBossLevel.Value = 1;
    // Mode 4 is Y2, so the press puts 20 into lblgen15.
    w.cmdTargetArea_Click(4);
    w.imgBoss_MouseDown(1, 0, 10, 20);
    w.txtgen[0].Text = "7";
    f.forms->Hide(FormId::frmBossEditor);
    EXPECT_EQ(f.Boss().BossList.Items, Lines{"Go Left"}) << "a hidden window keeps its state";

    f.forms->Unload(FormId::frmBossEditor);
    EXPECT_FALSE(f.forms->Loaded(FormId::frmBossEditor));
    EXPECT_TRUE(f.forms->Loaded(FormId::frmoptions)) << "closing the boss editor unloads it alone";
    EXPECT_FALSE(f.forms->ProgramEnding());

    f.forms->Show(FormId::frmBossEditor);
    auto& again = f.Boss();
    EXPECT_TRUE(again.BossList.Items.empty());
    EXPECT_EQ(again.chkBossLevel.Value, 0);
    EXPECT_EQ(again.TargetAreaMode, 0);
    // The picker's readouts are back to the design's "0".
    for (std::size_t i = 12; i <= 15; ++i) EXPECT_EQ(again.lblgen[i].Caption, "0");
    EXPECT_EQ(again.txtgen[0].Text, "0");
    // Only the command press wrote the file; the tick, the readout and the typed box did not.
    EXPECT_EQ(f.Level(), "[BOSS1]\r\nT=1\r\nSPEED=5\r\n");
}

}  // namespace
