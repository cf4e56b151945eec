// The scroll reload: the screen's enemies read afresh from the level file,
// packed into images 0, 1, 2 ... in entry order; the first failure stops it
// with three messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorFixture.h"

using testing_support::EditorFixture;

namespace {

// This is the first of the three failure messages. It is compared as a whole string, so it must
// match the editor's text exactly.
constexpr const char* kReloadFailed =
    "An error occured.  This is probably because you changed the File Name textbox to a file that you have not "
    "yet created and have yet to hit Clear File.";

// x is the stored X text, scroll is the scroll bar value, and left is the expected image Left.
struct RangeCase {
    const char* name;
    const char* x;
    int scroll;
    int left;  // -1: not shown
};

class EditorScrollRange : public ::testing::TestWithParam<RangeCase> {};

// An image's Left is the stored X rounded to a whole number, times ten, minus the scroll value.
// The shown stretch runs from 0 to 750, with both ends included.
TEST_P(EditorScrollRange, ShowsEnemiesInsideTheStretchBothEndsIncluded) {
    const RangeCase& c = GetParam();
    EditorFixture f;
    f.SetEntry("LVL", 4, c.x, "77", "2");
    f.ScrollTo(c.scroll);
    if (c.left < 0) {
        EXPECT_TRUE(f.Shown().empty());
        EXPECT_EQ(editor::ShownEnemyCount, 0);
    } else {
        EXPECT_EQ(f.Shown(), std::vector<std::string>{std::to_string(c.left) + ",77"});
        EXPECT_EQ(f.ed().enemy[0].Picture, f.options().enemy[2].Picture);
        EXPECT_EQ(f.ShownEntries(), std::vector<int>{4});
        EXPECT_EQ(editor::ShownEnemyCount, 1);
    }
    EXPECT_TRUE(f.prompts.messages.empty());
}

// Worked numbers: "75.1" rounds to 75, giving 750. "76" gives 760, which is past the end. "12.5"
// rounds to 12, giving 120, and "13.5" rounds to 14, giving 140. At scroll 5, X 0 gives -5, which
// is off screen. "12.3" at scroll 100 gives 120-100 = 20. "250.5" rounds to 250, and at scroll
// 2500 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorScrollRange,
    ::testing::Values(RangeCase{"RightEnd", "75", 0, 750}, RangeCase{"RoundsToRightEnd", "75.1", 0, 750},
                      RangeCase{"PastRightEnd", "76", 0, -1}, RangeCase{"HalfDown", "12.5", 0, 120},
                      RangeCase{"HalfUp", "13.5", 0, 140}, RangeCase{"LeftEnd", "0", 0, 0},
                      RangeCase{"LeftEndAfterOneStep", "0", 5, -1}, RangeCase{"RightEndAfterOneStep", "75", 5, 745},
                      RangeCase{"PlacedAt123Scrolled", "12.3", 100, 20}, RangeCase{"FarEnd", "250.5", 2500, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Entries 1 and 2 hold X 2 and 3 after image 0 is removed, and entry 40 holds X 2. At scroll 5
// their lefts are 15, 25 and 15. They fill images in entry order, not X order, and placements made
// earlier do not carry over.
TEST(EditorScroll, PacksInEntryOrderAndLeavesGaugeAndTypeAlone) {
    EditorFixture f;
    f.Click(10, 10);
    f.Click(20, 10);
    f.Click(30, 10);
    f.ed().enemy_Click(0);
    f.SetEntry("LVL", 40, "2", "5", "9");  // same X as entry 1
    editor::SelectedEnemyType = 4;
    const float top = f.ed().GaugeTop();
    f.ed().map_pos.Max = 2500;
    f.ScrollTo(5);
    EXPECT_EQ(f.ed().lblcurpos.Caption, "5");
    EXPECT_EQ(f.Shown(), (std::vector<std::string>{"15,10", "25,10", "15,5"}));
    EXPECT_EQ(f.ShownEntries(), (std::vector<int>{1, 2, 40}));
    EXPECT_EQ(editor::ShownEnemyCount, 3);
    EXPECT_EQ(f.ed().GaugeTop(), top);
    EXPECT_EQ(editor::SelectedEnemyType, 4);
    EXPECT_TRUE(f.ed().map_pos.Enabled);
}

// The reload reads the name in txtfilename at the moment of the scroll. A missing file shows
// nothing, raises no message and is not created.
TEST(EditorScroll, ReadsTheFileNamedNowAndAMissingFileShowsNothing) {
    EditorFixture f;
    f.Click(10, 10);
    f.SetEntry("OTHER", 2, "30", "40", "1");
    f.options().txtfilename.Text = "OTHER";
    f.ScrollTo(0);
    EXPECT_EQ(f.Shown(), std::vector<std::string>{"300,40"});
    f.options().txtfilename.Text = "NOSUCH";
    f.ScrollTo(0);
    EXPECT_TRUE(f.Shown().empty());
    EXPECT_TRUE(f.prompts.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(f.folder.File("NOSUCH.ini")));
}

// Records whether the scroll bar was enabled while each message was up.
class WatchingPrompts final : public platform::Prompts {
public:
    // MsgBox records whether the scroll bar was enabled while each message was up. The other
    // prompts return fixed answers without asking.
    explicit WatchingPrompts(EditorFixture& f) : f_(f) {}
    std::string InputBox(const std::string&) override { return {}; }
    void MsgBox(const std::string& message) override {
        messages.push_back(message);
        enabledWhileShown.push_back(f_.ed().map_pos.Enabled);
    }
    bool AskYesNo(const std::string&) override { return true; }
    std::vector<std::string> messages;
    std::vector<bool> enabledWhileShown;

private:
    EditorFixture& f_;
};

struct FailCase {
    const char* name;
    const char* x;
    const char* y;
    const char* t;
};

class EditorScrollFailure : public ::testing::TestWithParam<FailCase> {};

// Entry 2 is shown at 10*10 = 100. Entry 9 fails, which yields the fixed text, then that entry's X
// text, then its number. Entry 12 is never read, and the bar is enabled again only after the three
// messages.
TEST_P(EditorScrollFailure, StopsWithThreeMessagesKeepingWhatWasShown) {
    const FailCase& c = GetParam();
    EditorFixture f;
    f.SetEntry("LVL", 2, "10", "20", "0");
    f.SetEntry("LVL", 9, c.x, c.y, c.t);
    f.SetEntry("LVL", 12, "30", "20", "0");  // after the failure: not read
    WatchingPrompts watch(f);
    platform::InstallPrompts(&watch);
    f.ScrollTo(0);
    // The fixture's prompts are put back before watch leaves scope, so nothing is left pointing at
    // it.
    platform::InstallPrompts(&f.prompts);
    EXPECT_EQ(watch.messages, (std::vector<std::string>{kReloadFailed, c.x, "9"}));
    EXPECT_EQ(watch.enabledWhileShown, (std::vector<bool>{false, false, false}));
    EXPECT_GE(f.presenter.refreshes, 1) << "the disabled bar is not shown while the messages wait";
    EXPECT_TRUE(f.ed().map_pos.Enabled);
    EXPECT_EQ(f.Shown(), std::vector<std::string>{"100,20"});
    EXPECT_EQ(editor::ShownEnemyCount, 1);
}

// Each row makes entry 9 fail through a different field or value.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorScrollFailure,
    ::testing::Values(FailCase{"LowerCaseN", "n", "N", "N"}, FailCase{"TypeTenInside", "20", "5", "10"},
                      FailCase{"YIsN", "20", "N", "1"}, FailCase{"TIsEmpty", "20", "5", ""},
                      FailCase{"LevelXTooLarge", "3277", "5", "1"}, FailCase{"NotSixteenBits", "99999", "5", "1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Type 10 fails only inside the stretch. X 100 gives 1000, which is past 750, so that entry is
// skipped silently and entry 3 still shows.
TEST(EditorScroll, TypeTenOutsideTheStretchIsPassedOver) {
    EditorFixture f;
    f.SetEntry("LVL", 2, "100", "5", "10");
    f.SetEntry("LVL", 3, "10", "5", "1");
    f.ScrollTo(0);
    EXPECT_TRUE(f.prompts.messages.empty());
    EXPECT_EQ(f.ShownEntries(), std::vector<int>{3});
}

// A failure leaves no state behind. The next scroll starts again from entry 0, the message count
// stays at three, and entry 1 shows at 3*10 = 30.
TEST(EditorScroll, NextStepReloadsAfreshAfterAFailure) {
    EditorFixture f;
    f.SetEntry("LVL", 0, "n", "N", "N");
    f.ScrollTo(0);
    ASSERT_EQ(f.prompts.messages.size(), 3u);
    f.SetEntry("LVL", 0, "N", "N", "N");
    f.SetEntry("LVL", 1, "3", "4", "5");
    f.ScrollTo(0);
    EXPECT_EQ(f.prompts.messages.size(), 3u);
    EXPECT_EQ(f.Shown(), std::vector<std::string>{"30,4"});
}

}  // namespace
