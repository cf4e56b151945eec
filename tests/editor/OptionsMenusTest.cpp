// The options window's File and Level menus.
#include <gtest/gtest.h>

#include <filesystem>

#include "OptionsFixture.h"
#include "editor/LevelFilePath.h"

namespace {

using editor::FrmOptions;
using testing_support::OptionsFixture;

// The open prompt must match character for character, spelling included.
const std::string kOpenPrompt =
    "Input the name of the file to load.  The file must be in this applications directory.  Don't include "
    "'.ini' or the adress of the folder.";
// The question is the typed name followed by this tail, so an empty name leaves the tail alone.
const std::string kQuestionTail =
    " Is this the file you want to load?  Note: Loading a new file will delete anything you currently have "
    "not-saved.";

// One entry section with CRLF line ends, the form the level file uses.
std::string Entry(int n, const std::string& x, const std::string& y, const std::string& t) {
    return "[E" + std::to_string(n) + "]\r\nX=" + x + "\r\nY=" + y + "\r\nT=" + t + "\r\n";
}

// Opens name, answering the question with yes.
void Open(OptionsFixture& f, const std::string& name, bool yes = true) {
    // The answers are read in order: the name for the prompt, then yes or no for the question.
    f.prompts.answers.push_back(name);
    f.prompts.yesNo.push_back(yes);
    f.options().mnuopen_Click();
}

TEST(FileOpen, AsksForTheNameThenWhetherToLoadIt) {
    OptionsFixture f;
    Open(f, "LEVEL7");
    EXPECT_EQ(f.prompts.asked, (std::vector<std::string>{kOpenPrompt}));
    EXPECT_EQ(f.prompts.questions, (std::vector<std::string>{"LEVEL7" + kQuestionTail}));
    EXPECT_EQ(f.options().txtfilename.Text, "LEVEL7");
}

// The setup changes every window: a click at x=100 shows an image at 95,40, the map is scrolled to
// 5, and the gauge is recorded. Answering no must leave all of it as it was. The file's MIDI value
// is also not read, so the music box stays empty.
TEST(FileOpen, AnsweredNoLeavesEveryWindowAsItWas) {
    OptionsFixture f;
    auto& ed = f.ed();
    ed.Form_MouseDown(1, 0, 100, 40);
    ed.map_pos.Value = 5;
    ed.map_pos_Change();
    f.folder.Write("OTHER.ini", Entry(0, "1", "2", "3") + "[GEN]\r\nMIDI=song\r\n");
    const float top = ed.GaugeTop(), height = ed.GaugeHeight();
    Open(f, "OTHER", false);
    EXPECT_EQ(f.options().txtfilename.Text, "LVL");
    EXPECT_EQ(f.options().txtbg.Text, "");
    EXPECT_EQ(f.Shown(), (std::vector<std::string>{"95,40"}));
    EXPECT_EQ(ed.map_pos.Value, 5);
    EXPECT_EQ(ed.lblcurpos.Caption, "5");
    EXPECT_FLOAT_EQ(ed.GaugeTop(), top);
    EXPECT_FLOAT_EQ(ed.GaugeHeight(), height);
    EXPECT_EQ(editor::ShownEnemyCount, 1);
}

// The old file's enemy is placed on the first screen and the map is scrolled to 300. After the
// open, the map must be back at 0 and only the new file's enemies shown.
TEST(FileOpen, PacksTheFirstScreensEnemiesInEntryOrderWithoutReloadingTheOldFile) {
    OptionsFixture f;
    auto& ed = f.ed();
    // The old file has an enemy in the first screen; a reload of it at 0
    // would show it.
    ed.Form_MouseDown(1, 0, 100, 40);
    ed.map_pos.Value = 300;
    ed.map_pos_Change();
    // E2 and E3 are empty because their X is N or nothing, so the bad Y and T in E2 bring no
    // message. E5's 75 gives 750 and is shown, while E9's 76 gives 760 and is not. E31's 75.1
    // rounds to 750 and is shown, E40's 0 is shown, and E41's -1 gives -10 and is not. The shown
    // entries are packed into images 0 to 4 in entry order.
    f.folder.Write("OPENED.ini", Entry(2, "N", "bad", "bad") + Entry(3, "", "1", "1") + Entry(5, "75", "10", "1") +
                                     Entry(9, "76", "11", "1") + Entry(20, "12.5", "12", "2") +
                                     Entry(30, "13.5", "13", "9") + Entry(31, "75.1", "14", "0") +
                                     Entry(40, "0", "15", "4") + Entry(41, "-1", "16", "4"));
    Open(f, "OPENED");
    EXPECT_EQ(ed.map_pos.Value, 0);
    EXPECT_EQ(ed.lblcurpos.Caption, "0");
    EXPECT_TRUE(ed.map_pos.Enabled);
    EXPECT_EQ(f.Shown(), (std::vector<std::string>{"750,10", "120,12", "140,13", "750,14", "0,15"}));
    // Image 1 shows E20, whose type is 2, and image 2 shows E30, whose type is 9.
    EXPECT_EQ(ed.enemy[1].Picture, f.options().enemy[2].Picture);
    EXPECT_EQ(ed.enemy[2].Picture, f.options().enemy[9].Picture);
    EXPECT_EQ(editor::ShownEnemyCount, 5);
    EXPECT_EQ(*ed.EntryOfImage(0), 5);
    EXPECT_EQ(*ed.EntryOfImage(4), 40);
    EXPECT_TRUE(f.prompts.messages.empty());
}

// The controls and the boss box are set to values the file contradicts. The picture is cleared so
// that any run of the type handler would show.
TEST(FileOpen, SetsMusicAndTypeButNotTheRestAndRunsNoTypeHandler) {
    OptionsFixture f;
    auto& o = f.options();
    o.c_Length.Value = 700;
    o.txtnextfile.Text = "NEXT2";
    f.forms->frmBossEditor().chkBossLevel.Value = 1;
    f.ed().Picture = nullptr;
    f.folder.Write("OPENED.ini", "[GEN]\r\nBOSS=0\r\nMAX=100\r\nTHEME=Mountain\r\nMIDI=theme.mid\r\nNEXT=L2\r\n");
    Open(f, "OPENED");
    // Only THEME and MIDI are taken from the file. MAX, NEXT and BOSS stay as the controls had
    // them, and the editor picture stays null.
    EXPECT_EQ(o.c_Type.Text, "Mountain");
    EXPECT_EQ(o.txtbg.Text, "theme.mid");
    EXPECT_EQ(f.ed().Picture, nullptr);
    EXPECT_EQ(o.c_Length.Value, 700);
    EXPECT_EQ(o.txtnextfile.Text, "NEXT2");
    EXPECT_EQ(f.forms->frmBossEditor().chkBossLevel.Value, 1);

    // Open, then Save: the keys Open does not read come from the controls.
    const std::string opened = f.folder.Read("OPENED.ini");
    o.mnusave_Click();
    // Save writes the five GEN keys from the controls: BOSS 1 from the boss box, MAX 700 and
    // NEXT2. The opened file had only a GEN section, so nothing else remains.
    EXPECT_EQ(f.folder.Read("OPENED.ini"),
              "[GEN]\r\nBOSS=1\r\nMAX=700\r\nTHEME=Mountain\r\nMIDI=theme.mid\r\nNEXT=NEXT2\r\n");
    EXPECT_NE(f.folder.Read("OPENED.ini"), opened);
}

// A missing file empties the music and type boxes and shows no enemy. The open only reads, so the
// file must still not exist afterwards.
TEST(FileOpen, AMissingFileShowsNothingAndEmptiesTheBoxesWithoutCreatingIt) {
    OptionsFixture f;
    f.options().txtbg.Text = "old";
    Open(f, "NOWHERE");
    EXPECT_TRUE(f.Shown().empty());
    EXPECT_EQ(f.options().txtbg.Text, "");
    EXPECT_EQ(f.options().c_Type.Text, "");
    EXPECT_EQ(f.options().txtfilename.Text, "NOWHERE");
    EXPECT_FALSE(std::filesystem::exists(f.folder.File("NOWHERE.ini")));
}

TEST(FileOpen, TheEmptyNameOpensDotIni) {
    OptionsFixture f;
    // The empty name opens ".ini". E4's X of 3 becomes 30, so it is shown at 30,7.
    f.folder.Write(".ini", Entry(4, "3", "7", "1"));
    Open(f, "");
    EXPECT_EQ(f.prompts.questions, (std::vector<std::string>{kQuestionTail}));
    EXPECT_EQ(f.Shown(), (std::vector<std::string>{"30,7"}));
    EXPECT_EQ(f.options().txtfilename.Text, "");
}

TEST(FileOpen, TwoOpensOfThreeEnemiesGrowTheGaugeBySixUnits) {
    OptionsFixture f;
    auto& ed = f.ed();
    // Three entries lie on the first screen. E9's 300 becomes 3000 and lies beyond it.
    f.folder.Write("THREE.ini", Entry(1, "10", "5", "1") + Entry(7, "20", "5", "1") + Entry(8, "30", "5", "1") +
                                    Entry(9, "300", "5", "1"));
    const float top = ed.GaugeTop(), height = ed.GaugeHeight();
    Open(f, "THREE");
    Open(f, "THREE");
    // One gauge unit is 369/56. Two opens of three shown enemies add six units to the height and
    // take the same from the top, so the gauge grows upward and the old count is not reset.
    const float unit = 369.0f / 56.0f;
    EXPECT_NEAR(ed.GaugeHeight(), height + 6 * unit, 1e-3);
    EXPECT_NEAR(ed.GaugeTop(), top - 6 * unit, 1e-3);
    EXPECT_EQ(f.Shown().size(), 3u);
}

TEST(FileOpen, PassesOverUnreadableEntriesTellsWhichOnceAndWritesNothing) {
    OptionsFixture f;
    // E0 has a lower-case n, E1 a Y of N, E2 a type of 10, E4 an X of 4000 that overflows, E6 a Y
    // of 99999 and E7 a type of x. E5 is the only readable entry, and its 30 becomes 300.
    const std::string text = Entry(0, "n", "1", "1") + Entry(1, "10", "N", "1") + Entry(2, "20", "5", "10") +
                             Entry(3, "300", "5", "10") + Entry(4, "4000", "5", "1") + Entry(5, "30", "5", "1") +
                             Entry(6, "40", "99999", "1") + Entry(7, "50", "5", "x");
    f.folder.Write("HAND.ini", text);
    Open(f, "HAND");
    // E3's type names no picture but it lies beyond the first screen, so it
    // is passed over as any far enemy is.
    EXPECT_EQ(f.Shown(), (std::vector<std::string>{"300,5"}));
    EXPECT_EQ(*f.ed().EntryOfImage(0), 5);
    ASSERT_EQ(f.prompts.messages.size(), 1u);
    // One message lists the unreadable entries in entry order and names the file's full path. The
    // file's bytes are unchanged, so reading wrote nothing back.
    EXPECT_NE(f.prompts.messages[0].find("E0, E1, E2, E4, E6, E7."), std::string::npos) << f.prompts.messages[0];
    EXPECT_NE(f.prompts.messages[0].find(f.Path("HAND")), std::string::npos);
    EXPECT_EQ(f.folder.Read("HAND.ini"), text);
    EXPECT_EQ(f.options().txtfilename.Text, "HAND");
}

// A placed enemy is on screen first, so the checks show the refusal changed nothing. No question
// is asked, the name box keeps LVL, and the one message is the refusal.
TEST(FileOpen, RefusesANameThatLeavesTheFolderBeforeAsking) {
    OptionsFixture f;
    f.ed().Form_MouseDown(1, 0, 100, 40);
    Open(f, "../LVL");
    EXPECT_EQ(f.prompts.messages, (std::vector<std::string>{editor::RefusedNameMessage("../LVL")}));
    EXPECT_TRUE(f.prompts.questions.empty());
    EXPECT_EQ(f.options().txtfilename.Text, "LVL");
    EXPECT_EQ(f.Shown().size(), 1u);
}

TEST(FileOpen, PlacementAndRemovalAfterOpenKeepOtherEnemies) {
    OptionsFixture f;
    // E0 is empty, so image 0 shows E1 and image 1 shows E2.
    f.folder.Write("OPENED.ini", Entry(0, "N", "N", "N") + Entry(1, "50", "5", "1") + Entry(2, "60", "5", "1"));
    Open(f, "OPENED");
    auto& ed = f.ed();
    // Removing through image 1 empties E2, the entry that image shows, and leaves E1.
    ed.enemy_Click(1);  // image 1 shows entry 2
    EXPECT_EQ(f.Read("OPENED", "E2", "X"), "N");
    EXPECT_EQ(f.Read("OPENED", "E1", "X"), "50");
    // The new enemy reuses the freed image 1 but is written into the first empty entry, E0, and
    // not back into E2.
    ed.Form_MouseDown(1, 0, 10, 10);  // image 1 is free again; entry 1 is not
    EXPECT_EQ(f.Read("OPENED", "E1", "X"), "50");
    EXPECT_EQ(f.Read("OPENED", "E2", "X"), "N");
    EXPECT_EQ(f.Read("OPENED", "E0", "X"), "1");
}

TEST(FileSave, WritesTheFiveKeysInOrderByteForByte) {
    OptionsFixture f;
    auto& o = f.options();
    // A save right after start appends one GEN section with the defaults: BOSS 0, MAX 1000, THEME
    // Select.. and empty MIDI and NEXT.
    const std::string started = f.folder.Read("LVL.ini");
    o.mnusave_Click();
    EXPECT_EQ(f.folder.Read("LVL.ini"),
              started + "[GEN]\r\nBOSS=0\r\nMAX=1000\r\nTHEME=Select..\r\nMIDI=\r\nNEXT=\r\n");

    // Over keys already there, in another order and among others.
    const std::string existing =
        "[GEN]\r\nNEXT=old\r\nBOSSTOTAL=4\r\nTHEME=Snow\r\n[BOSS1]\r\nC=2\r\n[GEN]\r\nMAX=9\r\n";
    f.folder.Write("OLD.ini", existing);
    f.folder.Write("COPY.ini", existing);
    o.txtfilename.Text = "OLD";
    o.c_Length.Value = 2500;
    o.c_Type.Text = "Desert";
    o.txtbg.Text = "m x.mid";
    o.txtnextfile.Text = "LEVEL102";
    o.mnusave_Click();
    for (const auto& [key, value] : {std::pair<const char*, const char*>{"BOSS", "0"}, {"MAX", "2500"},
                                     {"THEME", "Desert"}, {"MIDI", "m x.mid"}, {"NEXT", "LEVEL102"}})
        WriteINI("GEN", key, value, f.Path("COPY"));
    EXPECT_EQ(f.folder.Read("OLD.ini"), f.folder.Read("COPY.ini"));
    EXPECT_EQ(f.Read("OLD", "GEN", "BOSSTOTAL"), "4");
    EXPECT_TRUE(f.prompts.messages.empty());
}

// The boss editor starts unloaded. Save loads it hidden to read its box, and BOSS follows the box
// whether the window is hidden or shown.
TEST(FileSave, ReadsTheBossLevelBoxLoadingTheBossEditorHiddenWhenNeeded) {
    OptionsFixture f;
    EXPECT_FALSE(f.forms->Loaded(FormId::frmBossEditor));
    f.options().mnusave_Click();
    EXPECT_EQ(f.Read("LVL", "GEN", "BOSS"), "0");
    EXPECT_TRUE(f.forms->Loaded(FormId::frmBossEditor));
    EXPECT_FALSE(f.forms->Visible(FormId::frmBossEditor));

    f.forms->frmBossEditor().chkBossLevel.Value = 1;
    f.options().mnusave_Click();
    EXPECT_EQ(f.Read("LVL", "GEN", "BOSS"), "1");

    f.options().mnuBoss_Click();
    EXPECT_TRUE(f.forms->Visible(FormId::frmBossEditor));
    f.forms->frmBossEditor().chkBossLevel.Value = 0;
    f.options().mnusave_Click();
    EXPECT_EQ(f.Read("LVL", "GEN", "BOSS"), "0");
}

TEST(FileSave, AnEmptyNameSavesIntoDotIni) {
    OptionsFixture f("");
    f.options().mnusave_Click();
    // With an empty name the keys go into ".ini", without a message.
    EXPECT_EQ(ReadINI("GEN", "MAX", f.Path("")), "1000");
    EXPECT_TRUE(f.prompts.messages.empty());
}

TEST(FileSave, AFailedSaveIsReportedOnceNamingTheFileAndWritesNoKey) {
    OptionsFixture f;
    // A directory named BLOCKED.ini makes the save fail.
    std::filesystem::create_directory(f.folder.File("BLOCKED.ini"));
    f.options().txtfilename.Text = "BLOCKED";
    f.options().mnusave_Click();
    // Exactly one message, naming the file. The directory stays empty, so no key was written on
    // its own.
    EXPECT_EQ(f.prompts.messages, (std::vector<std::string>{editor::WriteFailedMessage(f.Path("BLOCKED"))}));
    EXPECT_NE(f.prompts.messages[0].find("BLOCKED.ini"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(f.folder.File("BLOCKED.ini")));
}

TEST(FileSave, RefusesANameThatLeavesTheFolder) {
    OptionsFixture f;
    // The name leaves the folder and is refused before any write, so no file appears above the
    // folder.
    f.options().txtfilename.Text = "../up";
    f.options().mnusave_Click();
    EXPECT_EQ(f.prompts.messages, (std::vector<std::string>{editor::RefusedNameMessage("../up")}));
    EXPECT_FALSE(std::filesystem::exists(f.folder.Path().parent_path() / "up.ini"));
}

TEST(LevelMenu, EnemiesHidesTheFourBoxesAndLabelsAndGeneralOptionsBringsThemBack) {
    OptionsFixture f;
    auto& o = f.options();
    // The four boxes and their four labels are the controls the Level menu hides and shows.
    auto group = [&o] {
        return std::vector<bool>{o.txtfilename.Visible, o.c_Length.Visible, o.c_Type.Visible, o.txtbg.Visible,
                                 o.lblmisc[0].Visible,  o.lblmisc[1].Visible, o.lblmisc[2].Visible,
                                 o.lblmisc[3].Visible};
    };
    // Every other control and every enemy image must stay visible through both menu items.
    auto others = [&o] {
        bool all = o.lblmisc[4].Visible && o.lblmisc[5].Visible && o.txtnextfile.Visible && o.chkAl.Visible &&
                   o.cmdclearmap.Visible;
        for (const auto& image : o.enemy) all = all && image.Visible;
        return all;
    };
    // Clicking Enemies twice still leaves the group hidden, so the item does not toggle.
    o.mnuenemies_Click();
    o.mnuenemies_Click();
    EXPECT_EQ(group(), std::vector<bool>(8, false));
    EXPECT_TRUE(others());
    // General Options stays checked after either item, and Enemies is never checked.
    EXPECT_TRUE(o.mnuoptions.Checked);
    o.mnuoptions_Click();
    EXPECT_EQ(group(), std::vector<bool>(8, true));
    EXPECT_TRUE(others());
    EXPECT_TRUE(o.mnuoptions.Checked);
    EXPECT_FALSE(o.mnuenemies.Checked);
}

TEST(LevelMenu, BossEditorAndMissionBriefingShowTheirWindows) {
    OptionsFixture f;
    f.options().mnuBoss_Click();
    f.options().mnubrief_Click();
    // The presenter records each window shown, in order: the boss editor first, then the briefing.
    EXPECT_EQ(f.presenter.calls, (std::vector<std::string>{"show frmBossEditor", "show frmbeditor"}));
    EXPECT_TRUE(f.forms->Visible(FormId::frmbeditor));
}

}  // namespace
