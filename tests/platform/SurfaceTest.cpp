/*
 * Checks platform::BitBlt and Surface against pixel values the test computes itself. BitBlt
 * combines a source rectangle into a destination point by one of four raster operations, clipping
 * against both surfaces. The tests cover clipping at every edge, sizes that would overflow int,
 * copies that share pixels, and a surface drawn onto itself. A plain reference function, Combine,
 * gives the expected value of each pixel. FromImage is checked to turn a QImage of several formats
 * into an opaque surface of a requested inner size, without drawing on the surface changing the
 * picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <QImage>

#include "platform/Surface.h"

using platform::BitBlt;
using platform::RasterOp;
using platform::Surface;

namespace {
// Chosen so every operation gives a different result. A & B is 0xFF0C0C0C and A | B is 0xFF3F3F3F.
// A ^ B is 0x00333333, so SrcInvert must force the alpha byte back to FF.
constexpr std::uint32_t A = 0xFF0F0F0Fu;
constexpr std::uint32_t B = 0xFF3C3C3Cu;

// Expected destination pixel after blitting B onto A with op.
struct OpCase {
    RasterOp op;
    std::uint32_t expected;
};

// Prints the operation as its integer, so a failure names it.
void PrintTo(const OpCase& c, std::ostream* os) { *os << "op " << static_cast<int>(c.op); }

class RasterOps : public ::testing::TestWithParam<OpCase> {};

// One pixel each, so the result is exactly one combination of A and B.
TEST_P(RasterOps, CombineSourceWithDestinationAndStayOpaque) {
    Surface dst(1, 1, A);
    Surface src(1, 1, B);
    BitBlt(dst, 0, 0, 1, 1, src, 0, 0, GetParam().op);
    EXPECT_EQ(dst.Pixel(0, 0), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(All, RasterOps,
                         ::testing::Values(OpCase{RasterOp::SrcCopy, B}, OpCase{RasterOp::SrcAnd, 0xFF0C0C0Cu},
                                           OpCase{RasterOp::SrcPaint, 0xFF3F3F3Fu},
                                           OpCase{RasterOp::SrcInvert, 0xFF333333u}));

// Paints each pixel with a value derived from its position, so a misplaced
// copy shows.
Surface Numbered(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.SetPixel(x, y, static_cast<std::uint32_t>(y * 256 + x + 1));
    return s;
}

TEST(BitBlt, CopiesTheRequestedSourceRectangleToTheDestinationPoint) {
    Surface src = Numbered(10, 10);
    Surface dst(10, 10, 0);
    // Copies the 3x2 block at source (4,5)..(6,6) to destination (1,2)..(3,3).
    BitBlt(dst, 1, 2, 3, 2, src, 4, 5, RasterOp::SrcCopy);
    EXPECT_EQ(dst.Pixel(1, 2), src.Pixel(4, 5));
    EXPECT_EQ(dst.Pixel(3, 3), src.Pixel(6, 6));
    // A surface made with colour 0 reads back as 0xFF000000, so untouched pixels show as opaque
    // black.
    EXPECT_EQ(dst.Pixel(4, 2), 0xFF000000u);  // right of the rectangle
    EXPECT_EQ(dst.Pixel(1, 4), 0xFF000000u);  // below it
}

// SrcAnd with a black source would blacken the destination, so an unchanged A everywhere proves
// nothing outside the source was drawn.
TEST(BitBlt, SourceOutsideTheSurfaceLeavesTheDestinationAlone) {
    Surface src(4, 2, 0xFF000000u);  // a one-row mask sheet, say
    Surface dst(6, 6, A);
    BitBlt(dst, 0, 0, 4, 4, src, 0, 2, RasterOp::SrcAnd);  // rows 2..5 lie below the source
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(dst.Pixel(x, y), A) << x << "," << y;
}

// The 4x4 request is cut to the 3x3 part the source holds, so the destination's fourth row and
// column keep A.
TEST(BitBlt, PartlyOutsideSourceDrawsOnlyTheInsidePart) {
    Surface src(3, 3, 0xFF000000u);
    Surface dst(5, 5, A);
    BitBlt(dst, 0, 0, 4, 4, src, 0, 0, RasterOp::SrcAnd);
    EXPECT_EQ(dst.Pixel(2, 2), 0xFF000000u);
    EXPECT_EQ(dst.Pixel(3, 0), A);  // source column 3 does not exist
    EXPECT_EQ(dst.Pixel(0, 3), A);  // source row 3 does not exist
}

// A destination x of -1 drops the first source column, so destination 0 gets source 1 and
// destination column 3 is not reached. A source x of -1 drops the first destination column
// instead.
TEST(BitBlt, NegativeSourceAndDestinationOffsetsClip) {
    Surface src = Numbered(4, 4);
    Surface dst(4, 4, 0);
    BitBlt(dst, -1, 0, 4, 1, src, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(dst.Pixel(0, 0), src.Pixel(1, 0));
    EXPECT_EQ(dst.Pixel(3, 0), 0xFF000000u);
    Surface dst2(4, 4, 0);
    BitBlt(dst2, 0, 0, 2, 1, src, -1, 0, RasterOp::SrcCopy);
    EXPECT_EQ(dst2.Pixel(0, 0), 0xFF000000u);  // source x -1 is outside
    EXPECT_EQ(dst2.Pixel(1, 0), src.Pixel(0, 0));
}

// Draws nothing for a zero width, a negative width, or a rectangle past the destination. The same
// goes for one whose x plus width (2147483600 + 2147483647) exceeds int, and for a source x of
// -2147483647, far left of the source.
TEST(BitBlt, EmptyOrNegativeSizesAndFarRectanglesDrawNothing) {
    Surface src(4, 4, B);
    Surface dst(4, 4, A);
    BitBlt(dst, 0, 0, 0, 4, src, 0, 0, RasterOp::SrcCopy);
    BitBlt(dst, 0, 0, -5, 4, src, 0, 0, RasterOp::SrcCopy);
    BitBlt(dst, 9999, 0, 40, 4, src, 0, 0, RasterOp::SrcCopy);
    BitBlt(dst, 2147483600, 2147483600, 2147483647, 2147483647, src, 0, 0, RasterOp::SrcCopy);
    BitBlt(dst, 0, 0, 4, 4, src, -2147483647, 0, RasterOp::SrcCopy);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.Pixel(x, y), A);
}

// A 71x100 picture asked for as 71x76 is cut to that size, and the bottom-right pixel (70,75)
// still holds the picture's colour.
TEST(Surface, FromImageCutsThePictureToTheInnerArea) {
    QImage picture(71, 100, QImage::Format_RGB32);
    picture.fill(0xFF123456u);
    const Surface s = Surface::FromImage(picture, 71, 76);
    EXPECT_EQ(s.Width(), 71);
    EXPECT_EQ(s.Height(), 76);
    EXPECT_EQ(s.Pixel(70, 75), 0xFF123456u);
}

// Whatever the decoded picture's format and size, the surface holds its
// colours, opaque, and drawing on the surface leaves the picture alone.
TEST(Surface, FromImageTakesEveryFormatsColoursOpaque) {
    // Alpha runs from 0 up to 50*4 + 2 = 202, so colours must come through even where the picture
    // is fully transparent.
    QImage argb(5, 3, QImage::Format_ARGB32);
    QImage rgb(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            argb.setPixel(x, y, qRgba(40 * x, 70 * y, 11, 50 * x + y));  // alpha 0 included
            rgb.setPixel(x, y, qRgb(40 * x, 70 * y, 11));
        }
    // The 5x3 RGB picture has only 15 colours, so the indexed copy holds the same colours as the
    // RGB one.
    const QImage indexed = rgb.convertToFormat(QImage::Format_Indexed8);
    for (const QImage* picture : std::initializer_list<const QImage*>{&argb, &rgb, &indexed})
        for (const QSize inner : {QSize(5, 3), QSize(4, 2), QSize(7, 5)}) {
            // A deep copy taken first, to prove that drawing on the surface below does not write
            // through to the picture.
            const QImage before = picture->copy();
            Surface s = Surface::FromImage(*picture, inner.width(), inner.height());
            ASSERT_EQ(s.Width(), inner.width());
            for (int y = 0; y < inner.height(); ++y)
                for (int x = 0; x < inner.width(); ++x) {
                    const std::uint32_t expected =
                        x < 5 && y < 3 ? (qRgb(40 * x, 70 * y, 11) | 0xFF000000u) : 0xFF000000u;
                    ASSERT_EQ(s.Pixel(x, y), expected) << picture->format() << " at " << x << "," << y;
                }
            s.SetPixel(0, 0, 0xABCDEF);
            s.Fill(0x123456);
            EXPECT_EQ(*picture, before) << picture->format();
        }
}

}  // namespace

namespace {

// Pixel by pixel, as the operations are defined; rows of a copy move whole.
std::uint32_t Combine(RasterOp op, std::uint32_t d, std::uint32_t s) {
    // Reference model for one pixel. XOR of two opaque pixels clears alpha, so SrcInvert sets it
    // again.
    switch (op) {
    case RasterOp::SrcCopy: return s;
    case RasterOp::SrcAnd: return d & s;
    case RasterOp::SrcPaint: return d | s;
    case RasterOp::SrcInvert: return (d ^ s) | 0xFF000000u;
    }
    // Reached only for a value outside the four enumerators.
    return d;
}

class EveryOp : public ::testing::TestWithParam<RasterOp> {};

std::string OpName(const ::testing::TestParamInfo<RasterOp>& info) {
    // Indexed by the enumerator's integer value, so it assumes the four operations are 0 to 3 in
    // this order.
    static const char* const names[] = {"Copy", "And", "Paint", "Invert"};
    return names[static_cast<int>(info.param)];
}

// Rows of odd lengths, at odd offsets, so that no part of a row is left to a
// different path than the rest.
TEST_P(EveryOp, LongRowsCombineEveryPixel) {
    const RasterOp op = GetParam();
    // Widths below, at and just past 8, 32 and 64, plus odd ones in between, so short rows, long
    // rows and their leftover pixels are all compared.
    for (int width : {1, 3, 7, 8, 9, 31, 37, 64, 67}) {
        Surface src = Numbered(80, 4);
        Surface dst(90, 5, 0xFF5A3CA5u);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 90; ++x) dst.SetPixel(x, y, static_cast<std::uint32_t>(x * 0x010305 + y * 0x0A0000));
        // The expectations below read this snapshot, so it has to hold the destination as it was
        // before the draw.
        const Surface before = Surface::FromImage(dst.Image());
        // Destination (5,1) receives source (3,1), so destination x maps to source x - 2 with the
        // same row, as the expected value uses.
        BitBlt(dst, 5, 1, width, 3, src, 3, 1, op);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 90; ++x) {
                const bool inside = x >= 5 && x < 5 + width && y >= 1 && y < 4;
                const std::uint32_t expected =
                    inside ? Combine(op, before.Pixel(x, y), src.Pixel(x - 2, y)) : before.Pixel(x, y);
                ASSERT_EQ(dst.Pixel(x, y), expected) << "width " << width << " at " << x << "," << y;
            }
    }
}

// A copy of a surface shares its pixels until one of them is drawn on.
TEST_P(EveryOp, DrawingOnACopyLeavesTheOriginalAlone) {
    const Surface original = Numbered(12, 4);
    // The copy shares pixels with original. BitBlt then reads original while writing into copy, so
    // original must not change, even partway through the draw.
    Surface copy = original;
    const Surface untouched = Surface::FromImage(original.Image());
    BitBlt(copy, 2, 0, 8, 4, original, 0, 0, GetParam());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 12; ++x) {
            ASSERT_EQ(original.Pixel(x, y), untouched.Pixel(x, y)) << x << "," << y;
            const std::uint32_t expected =
                x >= 2 && x < 10 ? Combine(GetParam(), untouched.Pixel(x, y), untouched.Pixel(x - 2, y))
                                 : untouched.Pixel(x, y);
            ASSERT_EQ(copy.Pixel(x, y), expected) << x << "," << y;
        }
}

// A surface drawn onto itself, shifted: rows from the top, pixels from the
// left, each copied row moved as a whole.
TEST_P(EveryOp, DrawingASurfaceOntoItselfTakesPixelsInOrder) {
    const RasterOp op = GetParam();
    // Shifts right, left, down-right and up-left by one to three pixels, so both overlap
    // directions are covered.
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{2, 1}, std::pair{-3, -1}}) {
        Surface s = Numbered(16, 5);
        Surface expected = Surface::FromImage(s.Image());
        // Builds the expected result row by row from the top, each row reading rows above that
        // were already changed. Within a row, the non-copy operations write each pixel back at
        // once, so later pixels read it.
        for (int y = std::max(0, dy); y < std::min(5, 5 + dy); ++y) {
            std::vector<std::uint32_t> row(16);
            for (int x = 0; x < 16; ++x) row[x] = expected.Pixel(x, y);
            for (int x = std::max(0, dx); x < std::min(16, 16 + dx); ++x) {
                // A copy reads the row as it was; the others see their own changes.
                row[x] = Combine(op, row[x], expected.Pixel(x - dx, y - dy));
                if (op != RasterOp::SrcCopy) expected.Row(y)[x] = row[x];
            }
            // For a copy, the row goes back only once it is complete, so every pixel was read from
            // the unchanged row.
            if (op == RasterOp::SrcCopy)
                for (int x = std::max(0, dx); x < std::min(16, 16 + dx); ++x) expected.Row(y)[x] = row[x];
        }
        // The whole 16x5 surface as source; only the part the shift keeps inside the surface is
        // drawn.
        BitBlt(s, dx, dy, 16, 5, s, 0, 0, op);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(s.Pixel(x, y), expected.Pixel(x, y)) << "shift " << dx << "," << dy << " at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(All, EveryOp,
                         ::testing::Values(RasterOp::SrcCopy, RasterOp::SrcAnd, RasterOp::SrcPaint, RasterOp::SrcInvert),
                         OpName);

}  // namespace
