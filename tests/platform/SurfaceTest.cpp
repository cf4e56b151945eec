#include <gtest/gtest.h>

#include "platform/Surface.h"

using platform::BitBlt;
using platform::RasterOp;
using platform::Surface;

namespace {
constexpr std::uint32_t A = 0xFF0F0F0Fu;
constexpr std::uint32_t B = 0xFF3C3C3Cu;

struct OpCase {
    RasterOp op;
    std::uint32_t expected;
};

void PrintTo(const OpCase& c, std::ostream* os) { *os << "op " << static_cast<int>(c.op); }

class RasterOps : public ::testing::TestWithParam<OpCase> {};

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
    BitBlt(dst, 1, 2, 3, 2, src, 4, 5, RasterOp::SrcCopy);
    EXPECT_EQ(dst.Pixel(1, 2), src.Pixel(4, 5));
    EXPECT_EQ(dst.Pixel(3, 3), src.Pixel(6, 6));
    EXPECT_EQ(dst.Pixel(4, 2), 0xFF000000u);  // right of the rectangle
    EXPECT_EQ(dst.Pixel(1, 4), 0xFF000000u);  // below it
}

TEST(BitBlt, SourceOutsideTheSurfaceLeavesTheDestinationAlone) {
    Surface src(4, 2, 0xFF000000u);  // a one-row mask sheet, say
    Surface dst(6, 6, A);
    BitBlt(dst, 0, 0, 4, 4, src, 0, 2, RasterOp::SrcAnd);  // rows 2..5 lie below the source
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(dst.Pixel(x, y), A) << x << "," << y;
}

TEST(BitBlt, PartlyOutsideSourceDrawsOnlyTheInsidePart) {
    Surface src(3, 3, 0xFF000000u);
    Surface dst(5, 5, A);
    BitBlt(dst, 0, 0, 4, 4, src, 0, 0, RasterOp::SrcAnd);
    EXPECT_EQ(dst.Pixel(2, 2), 0xFF000000u);
    EXPECT_EQ(dst.Pixel(3, 0), A);  // source column 3 does not exist
    EXPECT_EQ(dst.Pixel(0, 3), A);  // source row 3 does not exist
}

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

TEST(Surface, FromImageCutsThePictureToTheInnerArea) {
    QImage picture(71, 100, QImage::Format_RGB32);
    picture.fill(0xFF123456u);
    const Surface s = Surface::FromImage(picture, 71, 76);
    EXPECT_EQ(s.Width(), 71);
    EXPECT_EQ(s.Height(), 76);
    EXPECT_EQ(s.Pixel(70, 75), 0xFF123456u);
}

}  // namespace
