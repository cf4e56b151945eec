// The briefing editor's limits and failures: the command counter's ceiling,
// writes that fail, refused file names, which line Delete takes, and a fresh
// start after the window is closed.
#include <gtest/gtest.h>

#include "BEditorFixture.h"
#include "editor/LevelFilePath.h"

namespace {

using testing_support::BEditorFixture;

// A briefing already numbered up to count: the list as the presses left it.
void FillTo(briefing::FrmBEditor& editor, std::int16_t count) {
    editor.listCommands.Items.assign(static_cast<std::size_t>(count), "CHOOSE");
    editor.CommandNumber = count;
}

TEST(BEditorLimits, TheCounterStopsAt32767WithAMessageAndWritesNothingMore) {
    BEditorFixture f;
    FillTo(f.Editor(), 32766);
    f.Press(10);
    EXPECT_EQ(f.Editor().CommandNumber, 32767);
    EXPECT_EQ(f.Editor().listCommands.Items.back(), "END");
    EXPECT_EQ(f.Level(), (std::vector<std::string>{"B32767.T=10"}));

    f.Press(0, {"never asked"});
    f.Press(6);
    EXPECT_EQ(f.Editor().CommandNumber, 32767);
    EXPECT_EQ(f.Editor().listCommands.Items.size(), 32767u);
    EXPECT_EQ(f.Level(), (std::vector<std::string>{"B32767.T=10"}));
    EXPECT_TRUE(f.prompts.asked.empty()) << "a refused command asked for its values";
    ASSERT_EQ(f.prompts.messages.size(), 2u);
    EXPECT_NE(f.prompts.messages[0].find("32767"), std::string::npos) << f.prompts.messages[0];

    // Deleting the last command makes room for one again, in the same section.
    f.Delete();
    f.Press(11);
    EXPECT_EQ(f.Editor().CommandNumber, 32767);
    EXPECT_EQ(f.Level(), (std::vector<std::string>{"B32767.T=11"}));
}

TEST(BEditorLimits, AFailedCommandIsReportedOnceAndNotListed) {
    BEditorFixture f;
    // A folder where the level file must go: no write can reach it, even as root.
    std::filesystem::create_directory(f.folder.File("LVL.ini"));
    const std::string path = f.folder.ProgramPath("LVL.ini");

    f.Press(1, {"2", "3"});
    EXPECT_EQ(f.prompts.messages, (std::vector<std::string>{editor::WriteFailedMessage(path)}));
    EXPECT_TRUE(f.Editor().listCommands.Items.empty());
    EXPECT_EQ(f.Editor().CommandNumber, 0);

    f.prompts.answers.push_back("Name");
    f.Editor().cmdLevelName_Click(9);
    f.Editor().cmdSave_Click();
    EXPECT_EQ(f.prompts.messages.size(), 3u) << "one message per action, not one per key";

    // Once the file can be written, the next press takes the section that failed.
    std::filesystem::remove(f.folder.File("LVL.ini"));
    f.Press(0, {"Hello"});
    EXPECT_EQ(f.Editor().listCommands.Items, (std::vector<std::string>{"MSG: Hello"}));
    EXPECT_EQ(f.Level(), (std::vector<std::string>{"B1.T=0", "B1.MSG=Hello"}));
    EXPECT_EQ(f.prompts.messages.size(), 3u);
}

TEST(BEditorLimits, ARefusedFileNameIsToldBeforeAnyPromptAndNothingIsWritten) {
    BEditorFixture f("../escape");
    f.Press(0, {"Hello"});
    f.Editor().cmdLevelName_Click(9);
    f.Editor().cmdSave_Click();
    EXPECT_TRUE(f.prompts.asked.empty());
    EXPECT_EQ(f.prompts.messages, std::vector<std::string>(3, editor::RefusedNameMessage("../escape")));
    EXPECT_TRUE(f.Editor().listCommands.Items.empty());
    EXPECT_EQ(f.Editor().CommandNumber, 0);
    EXPECT_FALSE(std::filesystem::exists(f.folder.Path().parent_path() / "escape.ini"));
    EXPECT_TRUE(std::filesystem::is_empty(f.folder.Path()));
}

TEST(BEditorLimits, DeleteTakesTheLastLineWhateverIsSelected) {
    BEditorFixture f;
    f.Press(0, {"one"});
    f.Press(0, {"two"});
    f.Press(0, {"three"});
    f.Editor().listCommands.ListIndex = 0;
    f.Delete();
    EXPECT_EQ(f.Editor().listCommands.Items, (std::vector<std::string>{"MSG: one", "MSG: two"}));
    EXPECT_EQ(f.Editor().listCommands.ListIndex, 0);
    EXPECT_EQ(f.Editor().CommandNumber, 2);

    f.Editor().listCommands.ListIndex = 1;  // the last line selected: the selection moves up
    f.Delete();
    EXPECT_EQ(f.Editor().listCommands.ListIndex, 0);
    f.Delete();
    EXPECT_EQ(f.Editor().listCommands.ListIndex, -1);
    EXPECT_EQ(f.Editor().CommandNumber, 0);
    // The file keeps every section: the list only forgets them.
    EXPECT_EQ(f.Level().size(), 6u);
}

TEST(BEditorLimits, ClosingForgetsTheListAndTheNextOpeningStartsAtCommandOne) {
    BEditorFixture f;
    f.forms->Show(FormId::frmbeditor);
    f.Press(0, {"first"});
    f.Press(6);
    f.Editor().txthero[0].Text = "9";
    f.Editor().chkHero[0].Value = 1;
    f.forms->Unload(FormId::frmbeditor);

    f.forms->Show(FormId::frmbeditor);
    EXPECT_TRUE(f.Editor().listCommands.Items.empty());
    EXPECT_EQ(f.Editor().CommandNumber, 0);
    EXPECT_EQ(f.Editor().txthero[0].Text, "0");
    EXPECT_EQ(f.Editor().chkHero[0].Value, 0);
    f.Press(10);
    EXPECT_EQ(f.Level(), (std::vector<std::string>{"B1.T=10", "B1.MSG=first", "B2.T=6"}));
    EXPECT_EQ(f.presenter.calls,
              (std::vector<std::string>{"show frmbeditor", "unload frmbeditor", "show frmbeditor"}));
}

TEST(BEditorLimits, ShowingTheEditorReadsNothingFromTheLevelFile) {
    BEditorFixture f;
    f.folder.Write("LVL.ini", "[BRIEFING]\r\nMAX=4\r\n[B1]\r\nT=0\r\nMSG=old\r\n[CHAR1]\r\nHP=90\r\n");
    f.forms->Show(FormId::frmbeditor);
    EXPECT_TRUE(f.Editor().listCommands.Items.empty());
    EXPECT_EQ(f.Editor().txthero[0].Text, "0");
    f.Press(6);
    EXPECT_EQ(f.Level(), (std::vector<std::string>{"BRIEFING.MAX=4", "B1.T=6", "B1.MSG=old", "CHAR1.HP=90"}));
}

}  // namespace

namespace {

TEST(BEditorLimits, TheLevelMenuShowsItBesideTheOptionsWindowKeepingItsList) {
    testing_support::BEditorFixture f;
    f.forms->Show(FormId::frmoptions);
    f.forms->frmoptions().mnubrief_Click();
    EXPECT_TRUE(f.forms->Visible(FormId::frmbeditor));
    EXPECT_TRUE(f.forms->Visible(FormId::frmoptions));
    f.Press(6);
    f.forms->frmoptions().mnubrief_Click();
    EXPECT_EQ(f.Editor().listCommands.Items, (std::vector<std::string>{"CHOOSE"}));
    EXPECT_EQ(f.Editor().CommandNumber, 1);
}

}  // namespace
