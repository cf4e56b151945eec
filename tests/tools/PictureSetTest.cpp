// Every window picture as embedded in the program, against its catalogue
// entry: size, mask purity, picture/mask agreement and cell boundaries.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <string>

#include "tools/artgen/Registry.h"
#include "game/SpriteCatalog.h"

namespace {

using game::PictureRole;
using game::PictureSpec;

QImage Embedded(const char* file) {
    return QImage(QString::fromStdString(game::PictureResource(file))).convertToFormat(QImage::Format_ARGB32);
}

QRgb Rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

// A picture covers where it is not black; a mask where it is black.
bool Covers(const QImage& image, PictureRole role, int x, int y) {
    return role == PictureRole::Mask ? Rgb(image, x, y) == 0 : Rgb(image, x, y) != 0;
}

}  // namespace

namespace game {
// Test names and failure messages show which picture, not its bytes.
void PrintTo(const PictureSpec& spec, std::ostream* os) {
    *os << spec.window << "." << spec.array << "(" << spec.index << ") " << spec.file;
}
}  // namespace game

namespace {

class EveryPicture : public ::testing::TestWithParam<PictureSpec> {};
class EveryMask : public ::testing::TestWithParam<PictureSpec> {};
class EveryMaskedPicture : public ::testing::TestWithParam<PictureSpec> {};
class EverySheet : public ::testing::TestWithParam<PictureSpec> {};

TEST_P(EveryPicture, HasItsCatalogueSize) {
    const PictureSpec& spec = GetParam();
    const QImage image = Embedded(spec.file);
    ASSERT_FALSE(image.isNull()) << spec.file << " is not embedded";
    EXPECT_EQ(image.width(), spec.width);
    EXPECT_EQ(image.height(), spec.height);
}

TEST_P(EveryMask, IsPureBlackAndWhite) {
    const PictureSpec& spec = GetParam();
    const QImage mask = Embedded(spec.file);
    ASSERT_FALSE(mask.isNull());
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            const QRgb p = mask.pixel(x, y);
            ASSERT_TRUE(qAlpha(p) == 255 && (Rgb(mask, x, y) == 0 || Rgb(mask, x, y) == 0xFFFFFFu))
                << spec.file << " at " << x << "," << y << " is " << std::hex << p;
        }
}

TEST_P(EveryMaskedPicture, IsBlackWhereItsMaskLetsTheSceneThrough) {
    const PictureSpec& spec = GetParam();
    const QImage picture = Embedded(spec.file), mask = Embedded(spec.maskFile);
    ASSERT_FALSE(picture.isNull());
    ASSERT_FALSE(mask.isNull());
    // The mask covers the picture from the top left; where one of them is
    // larger, only the common part is ever drawn together.
    const int w = std::min(picture.width(), mask.width()), h = std::min(picture.height(), mask.height());
    int covered = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool sceneShows = Rgb(mask, x, y) == 0xFFFFFFu;
            ASSERT_TRUE(!sceneShows || Rgb(picture, x, y) == 0)
                << spec.file << " is not black at " << x << "," << y << " where " << spec.maskFile << " is white";
            covered += sceneShows ? 0 : 1;
        }
    EXPECT_GT(covered, 0) << spec.maskFile << " covers nothing";
}

// A sheet's cells are drawn one at a time: nothing may run across the line
// between two neighbouring cells, or a sliver of the next cell shows.
TEST_P(EverySheet, NothingCrossesACellBoundary) {
    const PictureSpec& spec = GetParam();
    const QImage image = Embedded(spec.file);
    ASSERT_FALSE(image.isNull());
    for (int edge = spec.cellWidth; edge < image.width(); edge += spec.cellWidth)
        for (int y = 0; y < image.height(); ++y)
            ASSERT_FALSE(Covers(image, spec.role, edge - 1, y) && Covers(image, spec.role, edge, y))
                << spec.file << " crosses x " << edge << " at y " << y;
    for (int edge = spec.cellHeight; edge < image.height(); edge += spec.cellHeight)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_FALSE(Covers(image, spec.role, x, edge - 1) && Covers(image, spec.role, x, edge))
                << spec.file << " crosses y " << edge << " at x " << x;
}

std::string Name(const ::testing::TestParamInfo<PictureSpec>& info) {
    return std::string(info.param.window) + "_" + info.param.array + "_" + std::to_string(info.param.index);
}

template <typename Keep>
std::vector<PictureSpec> Pictures(Keep keep) {
    std::vector<PictureSpec> kept;
    for (const PictureSpec& spec : artgen::AllPictures())
        if (keep(spec)) kept.push_back(spec);
    return kept;
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryPicture, ::testing::ValuesIn(artgen::AllPictures()), Name);
INSTANTIATE_TEST_SUITE_P(Windows, EveryMask,
                         ::testing::ValuesIn(Pictures([](const PictureSpec& s) { return s.role == PictureRole::Mask; })),
                         Name);
INSTANTIATE_TEST_SUITE_P(Windows, EveryMaskedPicture,
                         ::testing::ValuesIn(Pictures([](const PictureSpec& s) { return s.maskFile != nullptr; })),
                         Name);
INSTANTIATE_TEST_SUITE_P(Windows, EverySheet, ::testing::ValuesIn(Pictures([](const PictureSpec& s) {
                             return s.cellWidth < s.width || s.cellHeight < s.height;
                         })),
                         Name);

// Only the box's inner area of an explosion frame is ever drawn: whatever
// lies outside it would be cut off in the middle of the fireball.
TEST(ExplosionFrames, KeepTheFireballInsideTheDrawnArea) {
    for (const PictureSpec& spec : game::GamePictures()) {
        if (std::string(spec.array) != "Explo") continue;
        const QImage image = Embedded(spec.file);
        ASSERT_FALSE(image.isNull());
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (x >= spec.surfaceWidth || y >= spec.surfaceHeight) {
                    ASSERT_FALSE(Covers(image, spec.role, x, y)) << spec.file << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(TankSheet, HasNothingInTheUnusedCellOfTheThrusterRow) {
    const QImage sheet = Embedded("tank_2");
    ASSERT_FALSE(sheet.isNull());
    for (int y = 98; y < 196; ++y)
        for (int x = 188; x < 376; ++x) ASSERT_EQ(Rgb(sheet, x, y), 0u) << x << "," << y;
}

// The layers are drawn end to end, so the last column must lead into the first.
struct WrapCase {
    const char* file;
    int rowsFrom;      // the rows compared (the foreground's black sky is skipped)
    double maxJump;    // mean colour difference allowed across the seam
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.file; }

class WrappingLayer : public ::testing::TestWithParam<WrapCase> {};

double MeanDifference(const QImage& image, int xa, int xb, int rowsFrom) {
    double sum = 0;
    for (int y = rowsFrom; y < image.height(); ++y) {
        const QRgb a = image.pixel(xa, y), b = image.pixel(xb, y);
        sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    }
    return sum / (3.0 * (image.height() - rowsFrom));
}

TEST_P(WrappingLayer, ContinuesAcrossItsSeam) {
    const WrapCase& c = GetParam();
    const QImage image = Embedded(c.file);
    ASSERT_FALSE(image.isNull());
    const double seam = MeanDifference(image, image.width() - 1, 0, c.rowsFrom);
    // No worse than two neighbouring columns inside the picture usually are.
    const double inside = MeanDifference(image, image.width() / 2 - 1, image.width() / 2, c.rowsFrom);
    EXPECT_LE(seam, std::max(c.maxJump, 3 * inside)) << "seam " << seam << ", inside " << inside;
}

INSTANTIATE_TEST_SUITE_P(Layers, WrappingLayer,
                         ::testing::Values(WrapCase{"imgback", 0, 6}, WrapCase{"imgfore_0", 0, 6},
                                           WrapCase{"imgfore_1", 0, 6}),
                         [](const auto& info) { return std::string(info.param.file); });

}  // namespace
