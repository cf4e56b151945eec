// The options window's properties, palette, Clear Map and close.
#include <gtest/gtest.h>

#include <filesystem>

#include "OptionsFixture.h"
#include "editor/LevelFilePath.h"
#include "platform/AppFolder.h"

namespace {

using testing_support::OptionsFixture;

// Each of the ten palette images must hold the picture stored at index i of the "enemy" array for
// "frmoptions" and sit at row i of the table below. SCOPED_TRACE tags any failure with that index.
TEST(OptionsWindow, PaletteImagesTakeTheirPicturesSizesAtTheirPlaces) {
    OptionsFixture f;
    struct Expected {
        int left, top, width, height;
    };
    // Rows follow the palette's order. Row 3, at 48,56 and 226 by 90, gives the size that the
    // palette-click test expects on the editor's cursor image.
    const Expected expected[] = {{0, 0, 39, 95},    {40, 0, 30, 30},   {40, 32, 80, 20},   {48, 56, 226, 90},
                                 {128, 0, 199, 52}, {0, 128, 30, 150}, {112, 152, 30, 30}, {176, 152, 30, 30},
                                 {232, 152, 30, 30}, {40, 152, 30, 45}};
    for (int i = 0; i < 10; ++i) {
        const auto& image = f.options().enemy[static_cast<std::size_t>(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(image.Picture, f.forms->WindowPictures().Get("frmoptions", "enemy", i));
        EXPECT_EQ(image.Left, expected[i].left);
        EXPECT_EQ(image.Top, expected[i].top);
        EXPECT_EQ(image.Width, expected[i].width);
        EXPECT_EQ(image.Height, expected[i].height);
        EXPECT_TRUE(image.Visible);
    }
}

// The seven inputs must take tab indexes 0 to 6 in the listed order, and every label in lblmisc
// must carry -1.
TEST(OptionsWindow, FocusGoesTypeFileMusicLengthClearAlignNext) {
    OptionsFixture f;
    auto& o = f.options();
    const platform::Control* order[] = {&o.c_Type, &o.txtfilename, &o.txtbg,      &o.c_Length,
                                        &o.cmdclearmap, &o.chkAl,  &o.txtnextfile};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(order[i]->TabIndex, i);
    for (const auto& label : o.lblmisc) EXPECT_EQ(label.TabIndex, -1);
}

// Each change copies c_Length.Value straight into the editor's map_pos.Max, and 0 is copied like
// any other value.
TEST(OptionsWindow, LengthSetsTheEditorsScrollRange) {
    OptionsFixture f;
    auto& o = f.options();
    o.c_Length.Value = 300;
    o.c_Length_Change();
    EXPECT_EQ(f.ed().map_pos.Max, 300);
    EXPECT_EQ(o.lblmisc[4].Caption, "1000");  // the label under the bar never follows it
    o.c_Length.Value = 0;
    o.c_Length_Change();
    EXPECT_EQ(f.ed().map_pos.Max, 0);
    // Nothing reaches the file before File > Save.
    EXPECT_EQ(f.Read("LVL", "GEN", "MAX"), "");
}

// The editor is scrolled to 500 with one enemy placed at level x 100, y 50. Shortening to 50 pulls
// map_pos.Value and lblcurpos down to 50, and the enemy comes back as "50,50": its x of 100 less
// the new scroll of 50.
TEST(OptionsWindow, ShorteningBelowTheScrollPositionMovesTheMapAndShowsThatStretch) {
    OptionsFixture f;
    auto& ed = f.ed();
    ed.Form_MouseDown(1, 0, 100, 50);  // level x 100
    ed.map_pos.Value = 500;
    ed.map_pos_Change();
    // At scroll 500 the enemy at level x 100 lies outside the shown stretch, so nothing is listed.
    EXPECT_TRUE(f.Shown().empty());
    f.options().c_Length.Value = 50;
    f.options().c_Length_Change();
    EXPECT_EQ(ed.map_pos.Value, 50);
    EXPECT_EQ(ed.lblcurpos.Caption, "50");
    EXPECT_EQ(f.Shown(), (std::vector<std::string>{"50,50"}));
}

// The editor starts on the imgback picture. Only the exact text "Mountain" puts it back; lowercase
// "mountain" does not, so the match is case sensitive.
TEST(OptionsWindow, OnlyMountainSetsTheEditorsPicture) {
    OptionsFixture f;
    auto& o = f.options();
    EXPECT_EQ(f.ed().Picture, f.forms->frmimages().imgback());
    // Clearing the picture first lets any assignment made by another theme show up as a non-null
    // value.
    f.ed().Picture = nullptr;
    for (const char* other : {"Desert", "Jungle", "Snow", "City", "mountain"}) {
        o.c_Type.Text = other;
        o.c_Type_Click();
        EXPECT_EQ(f.ed().Picture, nullptr) << other;
    }
    o.c_Type.Text = "Mountain";
    o.c_Type_Click();
    EXPECT_EQ(f.ed().Picture, f.forms->frmimages().imgback());
}

// enemy_Click(3) sets the global SelectedEnemyType and gives the cursor image palette image 3's
// picture and its 226 by 90 size. The next left click then writes type 3 into entry E0.
TEST(OptionsWindow, PaletteClickSelectsTheTypeAndShowsItAtTheCursor) {
    OptionsFixture f;
    f.options().enemy_Click(3);
    EXPECT_EQ(editor::SelectedEnemyType, 3);
    EXPECT_EQ(f.ed().imgcursel.Picture, f.options().enemy[3].Picture);
    EXPECT_EQ(f.ed().imgcursel.Width, 226);
    EXPECT_EQ(f.ed().imgcursel.Height, 90);
    f.ed().Form_MouseDown(1, 0, 10, 20);
    EXPECT_EQ(f.Read("LVL", "E0", "T"), "3");
}

// With chkAl set, a type-5 enemy clicked at y 20 is stored with Y 218 rather than 20.
TEST(OptionsWindow, AlignWithBottemStandsPlacementsOnTheSand) {
    OptionsFixture f;
    f.options().chkAl.Value = 1;
    f.options().enemy_Click(5);
    f.ed().Form_MouseDown(1, 0, 10, 20);
    EXPECT_EQ(f.Read("LVL", "E0", "Y"), "218");
}

// Clear Map acts on the file named in txtfilename, so LVL.ini keeps the enemy just placed at x
// 123.
TEST(OptionsWindow, ClearMapEmptiesTheRenamedFileOnlyAndLeavesItsOtherSections) {
    OptionsFixture f;
    f.ed().Form_MouseDown(1, 0, 123, 40);
    const std::string started = f.folder.Read("LVL.ini");

    // Sections other than the enemy entries are included to show they survive; E3 shows that an
    // existing enemy entry is overwritten.
    std::string other = "[GEN]\r\nBOSS=1\r\nTHEME=Snow\r\n[E3]\r\nX=12\r\nY=40\r\nT=2\r\n[BOSS1]\r\nC=7\r\n";
    f.folder.Write("OTHER.ini", other);
    // COPY.ini starts from the same text and is then rewritten key by key, giving the bytes that
    // OTHER.ini must match.
    f.folder.Write("COPY.ini", other);
    f.options().txtfilename.Text = "OTHER";
    f.options().cmdclearmap_Click();

    EXPECT_EQ(f.folder.Read("LVL.ini"), started);
    // Byte for byte what 168 single writes make of the same file.
    for (int n = 0; n < 56; ++n)
        for (const char* key : {"X", "Y", "T"}) WriteINI("E" + std::to_string(n), key, "N", f.Path("COPY"));
    // The clear sets X, Y and T to "N" in E0 through E55 (56 entries, 168 keys), keeps GEN and
    // BOSS1 as they were, and raises no message.
    EXPECT_EQ(f.folder.Read("OTHER.ini"), f.folder.Read("COPY.ini"));
    EXPECT_EQ(f.Read("OTHER", "E3", "X"), "N");
    EXPECT_EQ(f.Read("OTHER", "GEN", "THEME"), "Snow");
    EXPECT_EQ(f.Read("OTHER", "BOSS1", "C"), "7");
    EXPECT_TRUE(f.prompts.messages.empty());
}

// Clearing rewrites the file only. Both shown enemies, ShownEnemyCount and the gauge position stay
// as they were until a reload.
TEST(OptionsWindow, ClearMapLeavesTheShownEnemiesOnScreenUntilTheNextReload) {
    OptionsFixture f;
    auto& ed = f.ed();
    ed.Form_MouseDown(1, 0, 100, 40);
    ed.Form_MouseDown(1, 0, 300, 40);
    // The gauge top is sampled before the clear so the float comparison can prove it did not move.
    const float gaugeTop = ed.GaugeTop();
    f.options().cmdclearmap_Click();
    EXPECT_EQ(f.Shown().size(), 2u);
    EXPECT_EQ(editor::ShownEnemyCount, 2);
    EXPECT_FLOAT_EQ(ed.GaugeTop(), gaugeTop);
    EXPECT_EQ(f.Read("LVL", "E0", "X"), "N");
    EXPECT_EQ(f.Read("LVL", "E1", "X"), "N");
    // The next enemy goes into the first hidden image and its entry; removing
    // a stale image afterwards leaves that enemy in the file.
    ed.Form_MouseDown(1, 0, 500, 40);
    EXPECT_EQ(f.Read("LVL", "E2", "X"), "50");
    // After the third placement three images are shown. Removing image 0 brings that back to 2
    // while E2 keeps its enemy and E0 stays cleared.
    ed.enemy_Click(0);
    EXPECT_EQ(f.Shown().size(), 2u);
    EXPECT_EQ(f.Read("LVL", "E2", "X"), "50");
    EXPECT_EQ(f.Read("LVL", "E0", "X"), "N");
}

// A directory named BLOCKED.ini makes the write fail. Exactly one message, built by
// WriteFailedMessage from the full path, appears; the one shown enemy remains, and the directory
// is left in place.
TEST(OptionsWindow, ClearMapThatCannotWriteSaysSoOnceAndKeepsTheScreen) {
    OptionsFixture f;
    f.ed().Form_MouseDown(1, 0, 100, 40);
    std::filesystem::create_directory(f.folder.File("BLOCKED.ini"));
    f.options().txtfilename.Text = "BLOCKED";
    f.options().cmdclearmap_Click();
    EXPECT_EQ(f.prompts.messages, (std::vector<std::string>{editor::WriteFailedMessage(f.Path("BLOCKED"))}));
    EXPECT_EQ(f.Shown().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(f.folder.File("BLOCKED.ini")));
}

// Names with a slash, a backslash, a drive prefix, the whole name "..", or control byte 0x01 or
// 0x7F are each refused with RefusedNameMessage. Afterwards the folder holds only LVL.ini,
// unchanged, and nothing was written in its parent.
TEST(OptionsWindow, ClearMapRefusesANameThatLeavesTheFolder) {
    OptionsFixture f;
    const std::string lvl = f.folder.Read("LVL.ini");
    for (const char* name : {"../LVL", "sub/LVL", "a\\b", "C:LVL", "..", "bad\x01name", "bad\x7Fname"}) {
        // Messages are cleared per name so each refusal must be the only message for its name.
        f.prompts.messages.clear();
        f.options().txtfilename.Text = name;
        f.options().cmdclearmap_Click();
        EXPECT_EQ(f.prompts.messages, (std::vector<std::string>{editor::RefusedNameMessage(name)})) << name;
    }
    EXPECT_EQ(f.folder.Read("LVL.ini"), lvl);
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(f.folder.Path())) files.push_back(e.path().filename());
    EXPECT_EQ(files, (std::vector<std::string>{"LVL.ini"}));
    EXPECT_FALSE(std::filesystem::exists(f.folder.Path().parent_path() / "LVL.ini"));
}

// Dots climb a folder only as the whole name "..": any other dots belong to
// the file's name.
TEST(OptionsWindow, ClearMapTakesANameWhoseDotsClimbNothing) {
    // Each name is cleared like a normal file. E55 reading "N" shows the clear reached the last of
    // the 56 entries, and "Level." becomes the file Level..ini.
    OptionsFixture f;
    for (const std::string name : {"Level.", "a..b", ".", "..x"}) {
        f.prompts.messages.clear();
        f.options().txtfilename.Text = name;
        f.options().cmdclearmap_Click();
        EXPECT_TRUE(f.prompts.messages.empty()) << name;
        EXPECT_EQ(f.Read(name, "E55", "T"), "N") << name;
    }
    EXPECT_TRUE(std::filesystem::exists(f.folder.File("Level..ini")));
}

// Unloading the window and the Exit menu must each mark the program as ending and make exactly one
// "end" call. A fresh fixture per case keeps the two calls lists apart.
TEST(OptionsWindow, ClosingOrExitEndsTheProgram) {
    {
        OptionsFixture f;
        f.options().Form_Unload();
        EXPECT_TRUE(f.forms->ProgramEnding());
        EXPECT_EQ(f.presenter.calls, (std::vector<std::string>{"end"}));
    }
    {
        OptionsFixture f;
        f.options().mnuexit_Click();
        EXPECT_TRUE(f.forms->ProgramEnding());
        EXPECT_EQ(f.presenter.calls, (std::vector<std::string>{"end"}));
    }
}

}  // namespace
