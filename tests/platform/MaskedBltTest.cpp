// The one-pass sprite draw against the two block transfers it stands for:
// every pixel of the destination the same, whatever each source's clipping.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>

#include "platform/Surface.h"

namespace {

using platform::BitBlt;
using platform::MaskedBlt;
using platform::RasterOp;
using platform::Surface;

// Bits that differ from pixel to pixel and surface to surface, so that any
// pixel taken from the wrong place or combined the wrong way shows.
Surface Patterned(int w, int h, std::uint32_t seed) {
    // Each pixel comes from one more step of a linear congruential sequence, taken in row order,
    // so the same seed always gives the same surface. The shift drops the low bits, which repeat
    // soonest.
    Surface s(w, h);
    std::uint32_t v = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            v = v * 1664525u + 1013904223u;
            s.SetPixel(x, y, v >> 8);
        }
    return s;
}

// The destination rectangle comes first, then each source's size and the point it is read from.
// For example, MaskOneColumnNarrower reads a 23-wide mask from column 12, leaving 11 mask columns
// for a 12-wide draw.
struct MaskedCase {
    const char* name;
    int x, y, w, h;
    int maskW, maskH, mx, my;
    int pictureW, pictureH, px, py;
};
// Lets the test framework print only the case's name when a parameter is reported, rather than its
// raw bytes.
void PrintTo(const MaskedCase& c, std::ostream* os) { *os << c.name; }

// Each case is run with each raster op, through the Combine below.
class MaskedBltOp : public ::testing::TestWithParam<std::tuple<MaskedCase, RasterOp>> {};

TEST_P(MaskedBltOp, DrawsWhatTheMaskAndThePictureTransfersDraw) {
    const auto& [c, op] = GetParam();
    const Surface mask = Patterned(c.maskW, c.maskH, 7);
    const Surface picture = Patterned(c.pictureW, c.pictureH, 11);
    Surface twoPasses = Patterned(90, 40, 3);
    // Both destinations start from an independent copy of the same pattern, so drawing into one
    // leaves the other as it was.
    Surface onePass = Surface::FromImage(twoPasses.Image().copy());
    // The reference applies the mask with AND first and the picture second, since the two
    // transfers do not commute.
    BitBlt(twoPasses, c.x, c.y, c.w, c.h, mask, c.mx, c.my, RasterOp::SrcAnd);
    BitBlt(twoPasses, c.x, c.y, c.w, c.h, picture, c.px, c.py, op);
    MaskedBlt(onePass, c.x, c.y, c.w, c.h, mask, c.mx, c.my, picture, c.px, c.py, op);
    // Every pixel of the destination is compared, not just the rectangle, so a write outside the
    // clipped area also fails.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 90; ++x) ASSERT_EQ(onePass.Pixel(x, y), twoPasses.Pixel(x, y)) << x << "," << y;
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<MaskedCase, RasterOp>>& info) {
    // Indexed by the op's integer value, so the order of this table must follow RasterOp's values.
    static const char* const ops[] = {"Copy", "And", "Paint", "Invert"};
    return std::string(std::get<0>(info.param).name) + ops[static_cast<int>(std::get<1>(info.param))];
}

// Besides ordinary draws, the cases cover sources clipped differently from each other and from the
// destination. They also cover a coordinate so far off that adding the width could overflow, and
// rectangles with nothing to draw.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaskedBltOp,
    ::testing::Combine(
        ::testing::Values(
            MaskedCase{"Inside", 5, 4, 20, 10, 20, 10, 0, 0, 20, 10, 0, 0},
            MaskedCase{"WideRows", 1, 2, 83, 5, 83, 5, 0, 0, 83, 5, 0, 0},
            MaskedCase{"CellOfASheet", 10, 3, 7, 6, 21, 12, 7, 6, 21, 12, 7, 6},
            MaskedCase{"OffTheLeftAndTop", -4, -3, 20, 10, 20, 10, 0, 0, 20, 10, 0, 0},
            MaskedCase{"OffTheRightAndBottom", 80, 35, 20, 10, 20, 10, 0, 0, 20, 10, 0, 0},
            MaskedCase{"MaskOneColumnNarrower", 30, 5, 12, 8, 23, 8, 12, 0, 24, 8, 12, 0},
            MaskedCase{"MaskRowBelowItsSheet", 30, 5, 12, 8, 24, 8, 12, 8, 24, 16, 12, 8},
            MaskedCase{"SourcesAtDifferentPoints", 12, 6, 10, 9, 30, 30, 3, 15, 30, 30, 17, 2},
            MaskedCase{"SourcesOverlapOnlyInPart", 20, 10, 16, 12, 10, 6, -3, -2, 12, 9, 4, 5},
            MaskedCase{"PictureBesideTheMask", 20, 10, 16, 12, 8, 12, 0, 0, 16, 12, 8, 0},
            MaskedCase{"PictureBelowTheMask", 20, 10, 16, 12, 16, 6, 0, 0, 16, 12, 0, 6},
            MaskedCase{"SourceOutsideEntirely", 20, 10, 16, 12, 16, 12, 40, 0, 16, 12, 0, 40},
            MaskedCase{"FarOff", -2000000000, 5, 10, 5, 10, 5, 0, 0, 10, 5, 0, 0},
            MaskedCase{"NoWidth", 20, 10, 0, 12, 16, 12, 0, 0, 16, 12, 0, 0},
            MaskedCase{"NegativeHeight", 20, 10, 16, -1, 16, 12, 0, 0, 16, 12, 0, 0}),
        ::testing::Values(RasterOp::SrcPaint, RasterOp::SrcInvert, RasterOp::SrcCopy, RasterOp::SrcAnd)),
    CaseName);

// Drawn onto one of its own sources, or with a source missing: still what
// the two transfers draw.
TEST(MaskedBlt, OntoItsOwnSourceOrWithoutOneDrawsWhatTheTwoTransfersDraw) {
    for (RasterOp op : {RasterOp::SrcPaint, RasterOp::SrcInvert}) {
        const Surface picture = Patterned(30, 20, 5);
        Surface twoPasses = Patterned(30, 20, 9);
        Surface onePass = Surface::FromImage(twoPasses.Image().copy());
        // The mask is the destination's own pixels at 0,0, which overlap the target at 3,2. So the
        // result depends on reading each source pixel before it is overwritten.
        BitBlt(twoPasses, 3, 2, 20, 10, twoPasses, 0, 0, RasterOp::SrcAnd);
        BitBlt(twoPasses, 3, 2, 20, 10, picture, 1, 1, op);
        MaskedBlt(onePass, 3, 2, 20, 10, onePass, 0, 0, picture, 1, 1, op);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x) ASSERT_EQ(onePass.Pixel(x, y), twoPasses.Pixel(x, y)) << x << "," << y;

        const Surface mask = Patterned(30, 20, 13);
        Surface withoutPicture = Patterned(30, 20, 9);
        Surface maskOnly = Surface::FromImage(withoutPicture.Image().copy());
        // With an empty picture, only the mask's AND is expected, as the single transfer below
        // draws it.
        MaskedBlt(withoutPicture, 3, 2, 20, 10, mask, 0, 0, Surface(), 0, 0, op);
        BitBlt(maskOnly, 3, 2, 20, 10, mask, 0, 0, RasterOp::SrcAnd);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x) ASSERT_EQ(withoutPicture.Pixel(x, y), maskOnly.Pixel(x, y)) << x << "," << y;
    }
}

}  // namespace
