// A frame leaves the same picture whatever was on the screen before it: what
// the frame does not clear, the background covers.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "GameFixture.h"

namespace {

using testing_support::GameFixture;

// One scenery setup: beforeLoad may replace the store's background picture before loading, and
// state changes the scroll and size fields after it.
struct ClearCase {
    const char* name;
    std::function<void(GameFixture&)> beforeLoad;  // the store's pictures
    std::function<void(game::FrmSprite&)> state;    // the scenery's fields
};
// Prints only the name when gtest reports a failing case.
void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.name; }

// One frame from a screen cleared first, and one from a screen full of other pixels.
platform::Surface FrameOver(const ClearCase& c, bool clearedFirst) {
    // Fills imgback with a pattern (x * 131 + y * 7919) whose value changes from each pixel to the
    // next, so a column or row drawn from the wrong place shows up.
    GameFixture f;
    platform::Surface* back = f.store.GetMutable("frmimages", "imgback", 0);
    for (int y = 0; y < back->Height(); ++y)
        for (int x = 0; x < back->Width(); ++x) back->SetPixel(x, y, static_cast<std::uint32_t>(x * 131 + y * 7919));
    // beforeLoad runs before LoadQuiet so that a replaced picture is the one the load uses.
    if (c.beforeLoad) c.beforeLoad(f);
    game::FrmSprite& g = f.LoadQuiet();
    c.state(g);
    // The two runs differ only here: Cls, or a screen filled with a pattern unlike any frame.
    // GameFrame must then set every pixel the same way in both runs.
    if (clearedFirst) {
        g.Cls();
    } else {
        for (int y = 0; y < g.screen.Height(); ++y)
            for (int x = 0; x < g.screen.Width(); ++x)
                g.screen.SetPixel(x, y, 0x00BADBADu ^ static_cast<std::uint32_t>(x));
    }
    g.GameFrame();
    return g.screen;
}

class FrameClear : public ::testing::TestWithParam<ClearCase> {};

TEST_P(FrameClear, LeavesNoPixelOfThePreviousScreen) {
    // Expected and actual come from two separate fixtures with the same setup, so only the
    // starting screen differs between them.
    const platform::Surface expected = FrameOver(GetParam(), true);
    const platform::Surface actual = FrameOver(GetParam(), false);
    // ASSERT_EQ ends the test at the first pixel that differs and reports its x,y, instead of one
    // failure per pixel.
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x) ASSERT_EQ(actual.Pixel(x, y), expected.Pixel(x, y)) << x << "," << y;
}

// The cases cover the background scroll and size. At -400 the two copies of the 1000-wide picture
// meet on screen, and at -999 only one column is left. Others cover positive and far-left scrolls,
// backgrounds narrower than the screen, heights above and below the picture, an empty picture and
// a 500-wide one.
INSTANTIATE_TEST_SUITE_P(
    Scenery, FrameClear,
    ::testing::Values(
        ClearCase{"FirstFrame", nullptr, [](game::FrmSprite&) {}},
        ClearCase{"BothCopiesMeet", nullptr, [](game::FrmSprite& g) { g.BackScroll = -400; }},
        ClearCase{"LastColumn", nullptr, [](game::FrmSprite& g) { g.BackScroll = -999; }},
        ClearCase{"ScrolledRight", nullptr, [](game::FrmSprite& g) { g.BackScroll = 30; }},
        ClearCase{"AtZeroAgain", nullptr, [](game::FrmSprite& g) { g.BackScroll = 1; }},
        ClearCase{"FarLeft", nullptr, [](game::FrmSprite& g) { g.BackScroll = -5000; }},
        ClearCase{"NarrowerThanTheScreen", nullptr, [](game::FrmSprite& g) { g.BackWidth = 300; g.BackScroll = -100; }},
        ClearCase{"NarrowerAndScrolledPastIt", nullptr,
                  [](game::FrmSprite& g) { g.BackWidth = 200; g.BackScroll = -300; }},
        ClearCase{"TallerThanThePicture", nullptr, [](game::FrmSprite& g) { g.BackHeight = 420; }},
        ClearCase{"Lower", nullptr, [](game::FrmSprite& g) { g.BackHeight = 100; }},
        ClearCase{"NoBackgroundPicture",
                  [](GameFixture& f) { f.store.Put("frmimages", "imgback", 0, platform::Surface()); },
                  [](game::FrmSprite&) {}},
        ClearCase{"SmallBackgroundPicture",
                  [](GameFixture& f) {
                      f.store.Put("frmimages", "imgback", 0, platform::Surface(500, 370, 0xFF00FF00u));
                  },
                  [](game::FrmSprite& g) { g.BackScroll = -300; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
