// Placing and removing enemies with the mouse, each written at once into the
// level file named in the options window.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "EditorFixture.h"

using testing_support::EditorFixture;

namespace {

struct PlaceCase {
    const char* name;
    float x, y;
    int scroll;
    std::int16_t type;
    bool align;
    const char* entry;  // X,Y,T written
    int left, top;      // the image
};

class EditorPlacement : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(EditorPlacement, FillsImageZeroAndWritesEntryZero) {
    const PlaceCase& c = GetParam();
    EditorFixture f;
    f.ed().map_pos.Max = 2500;
    f.ed().map_pos.Value = c.scroll;
    f.options().chkAl.Value = c.align ? 1 : 0;
    editor::SelectedEnemyType = c.type;
    f.Click(c.x, c.y);
    EXPECT_EQ(f.Entry("LVL", 0), c.entry);
    EXPECT_EQ(f.Shown(), std::vector<std::string>{std::to_string(c.left) + "," + std::to_string(c.top)});
    EXPECT_EQ(f.ed().enemy[0].Picture, f.options().enemy[static_cast<std::size_t>(c.type)].Picture);
    EXPECT_EQ(f.Entry("LVL", 1), "N,N,N");
    EXPECT_EQ(editor::ShownEnemyCount, 1);
    EXPECT_TRUE(f.prompts.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    WorkedNumbers, EditorPlacement,
    ::testing::Values(PlaceCase{"AtScrollZero", 123, 200, 0, 0, false, "12.3,200,0", 123, 200},
                      PlaceCase{"AtTheFarEnd", 5, 10, 2500, 1, false, "250.5,10,1", 5, 10},
                      PlaceCase{"AtScroll200", 123, 40, 200, 2, false, "32.3,40,2", 123, 40},
                      PlaceCase{"PillarAligned", 50, 7, 0, 0, true, "5,273,0", 50, 273},
                      PlaceCase{"DomeAligned", 50, 400, 0, 1, true, "5,338,1", 50, 338},
                      PlaceCase{"MissileAligned", 50, 7, 0, 2, true, "5,348,2", 50, 348},
                      PlaceCase{"TransportAligned", 50, 7, 0, 3, true, "5,278,3", 50, 278},
                      PlaceCase{"AttackAligned", 50, 7, 0, 4, true, "5,316,4", 50, 316},
                      PlaceCase{"SpikeAligned", 50, 7, 0, 5, true, "5,218,5", 50, 218},
                      PlaceCase{"RockAligned", 50, 7, 0, 6, true, "5,338,6", 50, 338},
                      PlaceCase{"Rock7Aligned", 50, 7, 0, 7, true, "5,338,7", 50, 338},
                      PlaceCase{"Rock8Aligned", 50, 7, 0, 8, true, "5,338,8", 50, 338},
                      PlaceCase{"ShardAligned", 50, 7, 0, 9, true, "5,323,9", 50, 323}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditorPlacementButtons, AnyButtonPlaces) {
    EditorFixture f;
    f.Click(10, 10, 1);
    f.Click(20, 10, 2);
    f.Click(30, 10, 4);
    EXPECT_EQ(f.Shown(), (std::vector<std::string>{"10,10", "20,10", "30,10"}));
    EXPECT_EQ(f.Entry("LVL", 2), "3,10,0");
}

TEST(EditorPlacementGauge, EachPlacementAddsOneUnitAndFiftySixFillTheBack) {
    EditorFixture f;
    const float unit = 369.0f / 56.0f;
    f.Click(10, 10);
    EXPECT_FLOAT_EQ(f.ed().GaugeTop(), 366.0f - unit);
    EXPECT_FLOAT_EQ(f.ed().GaugeHeight(), 3.0f + unit);
    for (int i = 1; i < 56; ++i) f.Click(static_cast<float>(i), 10);
    EXPECT_NEAR(f.ed().GaugeTop(), -3.0f, 1e-3);
    EXPECT_NEAR(f.ed().GaugeHeight(), 372.0f, 1e-3);
    EXPECT_EQ(f.ed().shplimit.Top, -3);
    EXPECT_EQ(f.ed().shplimit.Height, 372);
}

TEST(EditorPlacementFull, FiftySeventhClickChangesNothing) {
    EditorFixture f;
    for (int i = 0; i < 56; ++i) f.Click(static_cast<float>(i), 10);
    EXPECT_EQ(f.Entry("LVL", 55), "5.5,10,0");
    const std::string before = f.folder.Read("LVL.ini");
    const float top = f.ed().GaugeTop();
    f.Click(700, 10);
    EXPECT_EQ(f.folder.Read("LVL.ini"), before);
    EXPECT_EQ(f.ed().GaugeTop(), top);
    EXPECT_EQ(editor::ShownEnemyCount, 56);
    EXPECT_EQ(f.Shown().size(), 56u);
    EXPECT_TRUE(f.prompts.messages.empty());
}

TEST(EditorRemoval, PlaceRemovePlaceUsesImageZeroAndEntryZero) {
    EditorFixture f;
    f.Click(123, 200);
    f.ed().enemy_Click(0);
    EXPECT_EQ(f.Entry("LVL", 0), "N,N,N");
    EXPECT_TRUE(f.Shown().empty());
    EXPECT_FLOAT_EQ(f.ed().GaugeTop(), 366.0f);
    EXPECT_FLOAT_EQ(f.ed().GaugeHeight(), 3.0f);
    EXPECT_EQ(editor::ShownEnemyCount, 1) << "a removal does not lower the count";
    f.Click(300, 100);
    EXPECT_EQ(f.Entry("LVL", 0), "30,100,0");
    EXPECT_TRUE(f.ed().enemy[0].Visible);
    EXPECT_EQ(f.Entry("LVL", 1), "N,N,N");
}

TEST(EditorRemoval, ClearsOnlyTheClickedEnemysEntry) {
    EditorFixture f;
    f.Click(10, 10);
    f.Click(20, 10);
    f.Click(30, 10);
    f.ed().enemy_Click(1);
    EXPECT_EQ(f.Entry("LVL", 0), "1,10,0");
    EXPECT_EQ(f.Entry("LVL", 1), "N,N,N");
    EXPECT_EQ(f.Entry("LVL", 2), "3,10,0");
    f.Click(40, 10);
    EXPECT_EQ(f.Entry("LVL", 1), "4,10,0") << "the first hidden image is 1";
}

TEST(EditorRemoval, GaugeTopMovesDownEvenWhenItsHeightCannotShrink) {
    EditorFixture f;
    f.Click(10, 10);
    f.ed().GrowGauge(-2);  // as if more removals than units had happened
    const float top = f.ed().GaugeTop();
    const float height = f.ed().GaugeHeight();
    ASSERT_LT(height, 369.0f / 56.0f);
    f.ed().enemy_Click(0);
    EXPECT_FLOAT_EQ(f.ed().GaugeTop(), top + 369.0f / 56.0f);
    EXPECT_FLOAT_EQ(f.ed().GaugeHeight(), height);
}

// Place and remove repeatedly without a reload: the count passes the 16-bit
// limit without turning negative, and stops growing at its own top.
TEST(EditorShownCount, NeverOverflows) {
    EditorFixture f;
    editor::ShownEnemyCount = 32767;
    f.Click(10, 10);
    EXPECT_EQ(editor::ShownEnemyCount, 32768);
    f.ed().enemy_Click(0);
    editor::ShownEnemyCount = std::numeric_limits<std::int32_t>::max();
    f.Click(10, 10);
    EXPECT_EQ(editor::ShownEnemyCount, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(f.Entry("LVL", 0), "1,10,0");
}

// --- After a reload or a change of the level name, images and entries no
// longer go together: placements take free entries, removals clear the
// entry the image came from, and no other enemy's entry is ever touched.

TEST(EditorEntriesAfterReload, PlacementTakesAFreeEntryAndRemovalItsOwn) {
    EditorFixture f;
    f.SetEntry("LVL", 0, "100", "5", "1");  // beyond the first screen
    f.SetEntry("LVL", 1, "10", "6", "1");
    f.SetEntry("LVL", 3, "20", "7", "2");
    f.ScrollTo(0);
    ASSERT_EQ(f.ShownEntries(), (std::vector<int>{1, 3}));

    f.Click(50, 8);  // image 2: entry 2 is free
    EXPECT_EQ(f.Entry("LVL", 2), "5,8,0");
    f.Click(60, 9);  // image 3: entry 3 holds an enemy, so the lowest free one
    EXPECT_EQ(f.Entry("LVL", 3), "20,7,2");
    EXPECT_EQ(f.Entry("LVL", 4), "6,9,0");
    EXPECT_EQ(f.ShownEntries(), (std::vector<int>{1, 3, 2, 4}));

    f.ed().enemy_Click(0);  // shows entry 1
    EXPECT_EQ(f.Entry("LVL", 0), "100,5,1");
    EXPECT_EQ(f.Entry("LVL", 1), "N,N,N");
    EXPECT_EQ(f.Entry("LVL", 3), "20,7,2");
    f.ed().enemy_Click(3);  // shows entry 4
    EXPECT_EQ(f.Entry("LVL", 4), "N,N,N");
    EXPECT_EQ(f.Entry("LVL", 2), "5,8,0");
}

TEST(EditorEntriesAfterReload, FullLevelIsReportedAndNothingPlaced) {
    EditorFixture f;
    for (int n = 0; n < 56; ++n) f.SetEntry("LVL", n, "200", "5", "0");  // none on the first screen
    f.ScrollTo(0);
    ASSERT_TRUE(f.Shown().empty());
    const std::string before = f.folder.Read("LVL.ini");
    const float top = f.ed().GaugeTop();
    f.Click(10, 10);
    ASSERT_EQ(f.prompts.messages.size(), 1u);
    EXPECT_NE(f.prompts.messages[0].find("full"), std::string::npos);
    EXPECT_TRUE(f.Shown().empty());
    EXPECT_EQ(f.folder.Read("LVL.ini"), before);
    EXPECT_EQ(f.ed().GaugeTop(), top);
    EXPECT_EQ(editor::ShownEnemyCount, 0);
}

// Clear Map behind shown images empties their entries in the file; a later
// placement may take such an entry only when nothing else is free, and the
// old image then no longer clears it.
TEST(EditorEntriesAfterReload, EntryEmptiedBehindAnImageIsNotClearedByIt) {
    EditorFixture f;
    for (int n = 0; n < 56; ++n) f.SetEntry("LVL", n, "200", "5", "0");
    f.SetEntry("LVL", 7, "10", "5", "0");
    f.ScrollTo(0);
    ASSERT_EQ(f.ShownEntries(), std::vector<int>{7});
    f.SetEntry("LVL", 7, "N", "N", "N");  // emptied behind the shown image
    f.Click(30, 30);                       // image 1: entry 1 is taken, 7 the only free one
    EXPECT_EQ(f.Entry("LVL", 7), "3,30,0");
    f.ed().enemy_Click(0);
    EXPECT_EQ(f.Entry("LVL", 7), "3,30,0");
    f.ed().enemy_Click(1);
    EXPECT_EQ(f.Entry("LVL", 7), "N,N,N");
}

TEST(EditorEntriesAfterRename, NeitherPlacementNorRemovalTouchesAnotherEnemy) {
    EditorFixture f;
    f.Click(10, 10);  // LVL E0
    f.Click(20, 10);  // LVL E1
    for (int n = 0; n < 3; ++n) f.SetEntry("OTHER", n, "50", "5", "3");
    f.options().txtfilename.Text = "OTHER";

    f.Click(30, 10);  // image 2; OTHER's entry 2 holds an enemy
    EXPECT_EQ(f.Entry("OTHER", 2), "50,5,3");
    EXPECT_EQ(f.Entry("OTHER", 3), "3,10,0");

    const std::string other = f.folder.Read("OTHER.ini");
    const std::string level = f.folder.Read("LVL.ini");
    f.ed().enemy_Click(0);  // came from LVL, which is no longer named
    EXPECT_FALSE(f.ed().enemy[0].Visible);
    EXPECT_EQ(f.folder.Read("OTHER.ini"), other);
    EXPECT_EQ(f.folder.Read("LVL.ini"), level);

    f.ed().enemy_Click(2);  // came from OTHER's entry 3
    EXPECT_EQ(f.Entry("OTHER", 3), "N,N,N");
    EXPECT_EQ(f.Entry("OTHER", 0), "50,5,3");

    f.options().txtfilename.Text = "LVL";
    f.ed().enemy_Click(1);  // LVL is named again: its entry 1 goes
    EXPECT_EQ(f.Entry("LVL", 1), "N,N,N");
    EXPECT_EQ(f.Entry("LVL", 0), "1,10,0");
}

TEST(EditorEntriesAfterRename, RefusedNameChangesNothing) {
    EditorFixture f;
    f.Click(10, 10);
    f.options().txtfilename.Text = "a/b";
    f.Click(20, 10);
    f.ed().enemy_Click(0);
    EXPECT_EQ(f.prompts.messages.size(), 2u);
    EXPECT_EQ(f.Shown(), std::vector<std::string>{"10,10"});
    EXPECT_EQ(f.Entry("LVL", 0), "1,10,0");
    EXPECT_FALSE(std::filesystem::exists(f.folder.File("a")));
}

// --- Writes that fail: one message per action naming the file, and the
// window shows what the file holds.

TEST(EditorFailedWrites, PlacementIsReportedAndNotShown) {
    EditorFixture f;
    std::filesystem::remove(f.folder.File("LVL.ini"));
    std::filesystem::create_directory(f.folder.File("LVL.ini"));
    f.Click(10, 10);
    ASSERT_EQ(f.prompts.messages.size(), 1u);
    EXPECT_NE(f.prompts.messages[0].find(f.Path("LVL")), std::string::npos);
    EXPECT_TRUE(f.Shown().empty());
    EXPECT_FLOAT_EQ(f.ed().GaugeTop(), 366.0f);
    EXPECT_EQ(editor::ShownEnemyCount, 0);
}

TEST(EditorFailedWrites, RemovalIsReportedAndTheEnemyStays) {
    EditorFixture f;
    f.Click(10, 10);
    const float top = f.ed().GaugeTop();
    std::filesystem::remove(f.folder.File("LVL.ini"));
    std::filesystem::create_directory(f.folder.File("LVL.ini"));
    f.ed().enemy_Click(0);
    ASSERT_EQ(f.prompts.messages.size(), 1u);
    EXPECT_NE(f.prompts.messages[0].find(f.Path("LVL")), std::string::npos);
    EXPECT_EQ(f.Shown(), std::vector<std::string>{"10,10"});
    EXPECT_EQ(f.ed().GaugeTop(), top);
}

}  // namespace
