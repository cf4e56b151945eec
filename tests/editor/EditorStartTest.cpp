// The editor window's first load: the options window, the name prompt, the
// level file's 56 entries emptied, the cursor picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EditorFixture.h"
#include "game/SpriteStore.h"

using testing_support::EditorFixture;

namespace {

constexpr const char* kNamePrompt = "Insert file name [This must be the filename you're saving later!]";

// The bytes the 168 single writes leave in a new file.
std::string EmptiedEntries() {
    std::string s;
    for (int n = 0; n < 56; ++n) s += "[E" + std::to_string(n) + "]\r\nX=N\r\nY=N\r\nT=N\r\n";
    return s;
}

// Sets the module values to non-defaults first, so the checks show that Start resets
// ShownEnemyCount to 0 and takes the cursor picture from options enemy 3. The onInput hook copies
// the presenter's calls at the moment the name is typed, which proves the options window was
// already shown before the prompt.
TEST(EditorStart, ShowsTheOptionsWindowThenAsksAndEmptiesTheNamedFile) {
    EditorFixture f(nullptr);
    std::vector<std::string> callsWhileAsking;
    // Captures by reference, so the snapshot is taken when the prompt gets its answer and not when
    // Start returns.
    f.prompts.onInput = [&](const std::string&) { callsWhileAsking = f.presenter.calls; };
    editor::SelectedEnemyType = 3;
    editor::ShownEnemyCount = 7;
    f.Start("LEVEL101");

    // Start empties the asked list, so the prompt's text is checked in the next test instead.
    EXPECT_EQ(f.prompts.asked, std::vector<std::string>{}) << "cleared by Start";
    EXPECT_EQ(callsWhileAsking, std::vector<std::string>{"show frmoptions"});
    EXPECT_TRUE(f.forms->Visible(FormId::frmeditor));
    EXPECT_EQ(f.options().txtfilename.Text, "LEVEL101");
    // A new file must hold exactly the 168 single writes, E0 through E55 in order, with nothing
    // else.
    EXPECT_EQ(f.folder.Read("LEVEL101.ini"), EmptiedEntries());
    EXPECT_EQ(editor::ShownEnemyCount, 0);
    // The cursor takes the picture of the selected type (3 here) and a height of 90, the height
    // the shell test gives the enemy 3 image.
    EXPECT_EQ(f.ed().imgcursel.Picture, f.options().enemy[3].Picture);
    EXPECT_EQ(f.ed().imgcursel.Height, 90);
    EXPECT_EQ(f.ed().Picture, f.forms->frmimages().imgback());
    EXPECT_TRUE(f.prompts.messages.empty());
}

// Only one answer is queued, so a second prompt on the second Show would find nothing to read; the
// asked list must hold the designed prompt just once.
TEST(EditorStart, AsksWithTheDesignedPromptOnlyOnTheFirstLoad) {
    EditorFixture f(nullptr);
    f.prompts.answers.push_back("LVL");
    f.forms->Show(FormId::frmeditor);
    f.forms->Hide(FormId::frmeditor);
    f.forms->Show(FormId::frmeditor);
    EXPECT_EQ(f.prompts.asked, std::vector<std::string>{kNamePrompt});
}

TEST(EditorStart, ExistingFileKeepsEverythingButItsEntries) {
    EditorFixture f(nullptr);
    // A level with a GEN section, one placed entry (E3) among other sections and an escaped text
    // value. Every part except the E sections must come back byte for byte.
    const std::string before =
        "[GEN]\r\nBOSS=1\r\nMAX=300\r\nTHEME=Snow\r\nMIDI=song\r\nNEXT=LEVEL102\r\nBOSSTOTAL=2\r\n"
        "[E3]\r\nX=12.3\r\nY=273\r\nT=0\r\n[BOSS1]\r\nC=1\r\n[BRIEFING]\r\nTOTAL=1\r\n[CHAR1]\r\nNAME=Ann\r\n"
        "[B1]\r\nTEXT=a\\nb\r\n";
    f.folder.Write("LVL.ini", before);
    // The expected file is the same text after the 168 single writes. E3 is rewritten in place and
    // E0 to E55 apart from E3 are appended, so comparing bytes checks both the order and what is
    // kept.
    f.folder.Write("expected.ini", before);
    for (int n = 0; n < 56; ++n)
        for (const char* key : {"X", "Y", "T"})
            WriteINI("E" + std::to_string(n), key, "N", f.folder.ProgramPath("expected.ini"));
    f.Start("LVL");
    EXPECT_EQ(f.folder.Read("LVL.ini"), f.folder.Read("expected.ini"));
    EXPECT_EQ(f.Read("LVL", "GEN", "NEXT"), "LEVEL102");
    // E3 had 12.3, 273 and 0 and now reads N for all three keys.
    EXPECT_EQ(f.Entry("LVL", 3), "N,N,N");
}

TEST(EditorStart, CancelledPromptEmptiesTheFileNamedDotIni) {
    EditorFixture f(nullptr);
    // An empty answer is kept as an empty file name, and the level file becomes ".ini".
    f.Start("");
    EXPECT_EQ(f.options().txtfilename.Text, "");
    EXPECT_EQ(f.folder.Read(".ini"), EmptiedEntries());
}

TEST(EditorStart, RefusedNameTouchesNoFile) {
    EditorFixture f(nullptr);
    // The name points outside the program folder. It must be refused with one message, while the
    // text box still shows what was typed.
    f.prompts.answers.push_back("../outside");
    f.forms->Show(FormId::frmeditor);
    EXPECT_EQ(f.prompts.messages.size(), 1u);
    EXPECT_EQ(f.options().txtfilename.Text, "../outside");
    EXPECT_FALSE(std::filesystem::exists(f.folder.Path().parent_path() / "outside.ini"));
    // Neither the outside file nor any file in the folder may exist, so the refusal comes before
    // any write.
    EXPECT_TRUE(std::filesystem::is_empty(f.folder.Path()));
}

// A folder standing where the level file must go stops the write for any
// user, so the failure shows even when the tests run with full rights.
TEST(EditorStart, FailedWritesAreReportedOnceNamingTheFile) {
    EditorFixture f(nullptr);
    // A directory named LVL.ini makes every write to the level file fail.
    std::filesystem::create_directory(f.folder.File("LVL.ini"));
    f.prompts.answers.push_back("LVL");
    f.forms->Show(FormId::frmeditor);
    ASSERT_EQ(f.prompts.messages.size(), 1u);
    // The one message holds the level file's full path, and the editor window stays shown after
    // the failure.
    EXPECT_NE(f.prompts.messages[0].find(f.Path("LVL")), std::string::npos);
    EXPECT_TRUE(f.forms->Visible(FormId::frmeditor));
}

TEST(EditorWindow, DesignedControlsStandAtTheirPlaces) {
    EditorFixture f;
    auto& e = f.ed();
    EXPECT_EQ(e.Caption, "Zentrob Editor");
    EXPECT_EQ(e.BackColor, 0xFF80FFFFu);
    // Formats bounds as "left,top widthxheight" so each control's place is checked with one
    // string.
    const auto bounds = [](const platform::Bounds& b) {
        return std::to_string(b.Left) + "," + std::to_string(b.Top) + " " + std::to_string(b.Width) + "x" +
               std::to_string(b.Height);
    };
    EXPECT_EQ(bounds(e.map_pos), "0,440 753x10");
    EXPECT_EQ(bounds(e.shpbacklimit), "736,0 17x369");
    EXPECT_EQ(bounds(e.shplimit), "736,366 17x3");
    EXPECT_EQ(bounds(e.shpsand), "-32,368 785x73");
    EXPECT_EQ(bounds(e.lblcurrentpos), "224,424 81x17");
    EXPECT_EQ(bounds(e.lblcurpos), "304,424 81x17");
    EXPECT_EQ(e.lblcurrentpos.Caption, "Current Position:");
    EXPECT_EQ(e.lblcurpos.Caption, "0");
    EXPECT_EQ(e.shplimit.FillColor, 0xFFFFC0C0u);
    EXPECT_EQ(e.shpsand.FillColor, 0xFFFFFF80u);
    EXPECT_EQ(e.map_pos.Max, 1000);
    EXPECT_EQ(e.map_pos.SmallChange, 5);
    EXPECT_EQ(e.map_pos.LargeChange, 100);
    // Every enemy image starts hidden, so nothing is placed until the author clicks.
    for (const auto& image : e.enemy) EXPECT_FALSE(image.Visible);
}

TEST(EditorWindow, CursorHangsTenPixelsRightOfThePointer) {
    EditorFixture f;
    // A pointer at x=100, y=50 puts the cursor at left 110 and the same top of 50. Moving the
    // mouse must not place an enemy.
    f.ed().Form_MouseMove(0, 0, 100, 50);
    EXPECT_EQ(f.ed().imgcursel.Left, 110);
    EXPECT_EQ(f.ed().imgcursel.Top, 50);
    EXPECT_TRUE(f.Shown().empty());
}

TEST(EditorWindow, ClosingEndsTheProgram) {
    EditorFixture f;
    std::int16_t cancel = 0;
    // Unload with cancel left at 0 must end the whole program and not just hide the editor.
    f.ed().Form_Unload(cancel);
    EXPECT_TRUE(f.forms->ProgramEnding());
}

}  // namespace
