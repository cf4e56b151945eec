// The generator draws the committed pictures and sounds again: masks exactly,
// pictures up to the last-bit rounding that differs between processors.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdint>
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/artgen/Output.h"
#include "tools/artgen/Registry.h"
#include "tools/artgen/SoundArt.h"
#include "TestSupport.h"
#include "game/SpriteCatalog.h"

namespace artgen {
void PrintTo(const Wave& wave, std::ostream* os) { *os << wave.name << ".wav"; }
}  // namespace artgen

namespace {

namespace fs = std::filesystem;

QImage Decoded(const QString& path) { return QImage(path).convertToFormat(QImage::Format_ARGB32); }

// Qt's raster engine and the maths library pick their code by the processor's
// instruction set, and those paths round differently in the last bit, so a
// colour drawn with antialiasing or a gradient may come out one or two steps
// off on another machine. Coverage does not: masks, and the transparency of
// cut-out pictures, must match exactly. A picture may differ by a rounding
// step in a small share of its pixels; a changed shape or colour moves more.
constexpr int kRoundingSteps = 2;
constexpr double kRoundingShare = 0.01;
constexpr double kRoundingFloor = 4;  // pixels, for the smallest pictures

struct PictureDifference {
    int pixels = 0;   // pixels whose colour or alpha differs at all
    int largest = 0;  // the largest difference in any colour channel
    bool alphaDiffers = false;
    std::string firstAt;
};

PictureDifference Compare(const QImage& a, const QImage& b) {
    PictureDifference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (p == q) continue;
            if (d.pixels++ == 0) d.firstAt = std::to_string(x) + "," + std::to_string(y);
            d.alphaDiffers = d.alphaDiffers || qAlpha(p) != qAlpha(q);
            d.largest = std::max({d.largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                  std::abs(qBlue(p) - qBlue(q))});
        }
    return d;
}

// Which files are masks, and which mask covers which picture.
std::map<std::string, const game::PictureSpec*> SpecsByFile(const std::vector<game::PictureSpec>& all) {
    std::map<std::string, const game::PictureSpec*> byFile;
    for (const game::PictureSpec& spec : all) byFile.emplace(spec.file, &spec);
    return byFile;
}

// The committed set as the generator draws it here: one drawing for every test.
class Generator : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        out_ = new testing_support::TempAppFolder;
        artgen::WritePictures(out_->Path() / "images");
    }
    static void TearDownTestSuite() {
        delete out_;
        out_ = nullptr;
    }
    static QImage Fresh(const std::string& file) {
        return Decoded(QString::fromStdString((out_->Path() / "images" / (file + ".png")).string()));
    }
    static QImage Committed(const std::string& file) {
        return Decoded(QString::fromStdString(game::PictureResource(file.c_str())));
    }
    static inline testing_support::TempAppFolder* out_ = nullptr;
};

::testing::AssertionResult DrawsLikeTheCommitted(const std::string& file, const QImage& committed,
                                                  const QImage& fresh, bool isMask) {
    if (committed.isNull() || fresh.isNull()) return ::testing::AssertionFailure() << file << " is missing";
    if (committed.size() != fresh.size()) return ::testing::AssertionFailure() << file << " changed its size";
    const PictureDifference d = Compare(committed, fresh);
    if (d.pixels == 0) return ::testing::AssertionSuccess();
    auto failure = [&] {
        return ::testing::AssertionFailure() << file << " differs from the generator's drawing in " << d.pixels
                                             << " pixels (first at " << d.firstAt << "), by up to " << d.largest;
    };
    if (isMask) return failure() << "; a mask must match exactly";
    if (d.alphaDiffers) return failure() << "; its transparency must match exactly";
    if (d.largest > kRoundingSteps) return failure() << "; more than rounding";
    if (d.pixels > std::max(kRoundingFloor, kRoundingShare * committed.width() * committed.height()))
        return failure() << "; too many for rounding";
    return ::testing::AssertionSuccess();
}

TEST_F(Generator, DrawsTheCommittedPicturesPixelForPixel) {
    const std::vector<game::PictureSpec> all = artgen::AllPictures();
    const auto byFile = SpecsByFile(all);
    for (const std::string& file : artgen::PictureFiles()) {
        const bool isMask = byFile.at(file)->role == game::PictureRole::Mask;
        EXPECT_TRUE(DrawsLikeTheCommitted(file, Committed(file), Fresh(file), isMask));
    }
}

TEST_F(Generator, DrawsPicturesBlackWhereTheirMasksLetTheSceneThrough) {
    for (const game::PictureSpec& spec : artgen::AllPictures()) {
        if (!spec.maskFile) continue;
        const QImage picture = Fresh(spec.file), mask = Fresh(spec.maskFile);
        ASSERT_FALSE(picture.isNull() || mask.isNull()) << spec.file;
        const int w = std::min(picture.width(), mask.width()), h = std::min(picture.height(), mask.height());
        int strays = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                strays += (mask.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu && (picture.pixel(x, y) & 0xFFFFFFu) != 0;
        EXPECT_EQ(strays, 0) << spec.file << " shows colour where " << spec.maskFile << " lets the scene through";
    }
}

// The tolerance itself: a rounding step passes; a changed shape, a changed
// colour across a region, a moved mask pixel or a changed transparency fail.
TEST(GeneratorComparison, ToleratesRoundingButNotAChangedDrawing) {
    QImage committed(40, 30, QImage::Format_ARGB32);
    committed.fill(qRgb(90, 120, 30));
    const auto changed = [&](auto edit) {
        QImage fresh = committed.copy();
        edit(fresh);
        return fresh;
    };
    const QImage oneStep = changed([](QImage& i) { i.setPixel(3, 4, qRgb(91, 119, 30)); });
    const QImage twoSteps = changed([](QImage& i) { i.setPixel(3, 4, qRgb(92, 120, 30)); });
    const QImage threeSteps = changed([](QImage& i) { i.setPixel(3, 4, qRgb(93, 120, 30)); });
    const QImage regionTinted = changed([](QImage& i) {
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x) i.setPixel(x, y, qRgb(91, 120, 30));
    });
    const QImage shapeMoved = changed([](QImage& i) {
        QPainter p(&i);
        p.fillRect(10, 10, 6, 6, Qt::white);
    });
    const QImage alphaChanged = changed([](QImage& i) { i.setPixel(3, 4, qRgba(90, 120, 30, 254)); });

    EXPECT_TRUE(DrawsLikeTheCommitted("same", committed, committed.copy(), false));
    EXPECT_TRUE(DrawsLikeTheCommitted("one step", committed, oneStep, false));
    EXPECT_TRUE(DrawsLikeTheCommitted("two steps", committed, twoSteps, false));
    EXPECT_FALSE(DrawsLikeTheCommitted("three steps", committed, threeSteps, false));
    EXPECT_FALSE(DrawsLikeTheCommitted("region tinted", committed, regionTinted, false));
    EXPECT_FALSE(DrawsLikeTheCommitted("shape moved", committed, shapeMoved, false));
    EXPECT_FALSE(DrawsLikeTheCommitted("alpha changed", committed, alphaChanged, false));
    EXPECT_FALSE(DrawsLikeTheCommitted("mask one step", committed, oneStep, true));
    EXPECT_FALSE(DrawsLikeTheCommitted("resized", committed, committed.copy(0, 0, 40, 29), false));
}

TEST_F(Generator, SynthesisesTheCommittedSounds) {
    testing_support::TempAppFolder out;
    artgen::WriteSounds(out.Path() / "sounds");
    for (const artgen::Wave& wave : artgen::Sounds()) {
        const std::string committed = testing_support::ReadFileBytes(
            fs::path(ZENTROB_RESOURCES_DIR) / "sounds" / (wave.name + ".wav"));
        EXPECT_EQ(testing_support::ReadFileBytes(out.Path() / "sounds" / (wave.name + ".wav")), committed)
            << wave.name;
    }
}

std::uint32_t LittleEndian(const QByteArray& b, int at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
    return v;
}

class Sound : public ::testing::TestWithParam<artgen::Wave> {};

TEST_P(Sound, IsShortNormalisedMonoPcm) {
    const QByteArray& b = GetParam().bytes;
    ASSERT_GE(b.size(), 44);
    EXPECT_EQ(b.left(4), "RIFF");
    EXPECT_EQ(LittleEndian(b, 4, 4), static_cast<std::uint32_t>(b.size() - 8));
    EXPECT_EQ(b.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(LittleEndian(b, 20, 2), 1u);   // PCM
    EXPECT_EQ(LittleEndian(b, 22, 2), 1u);   // mono
    EXPECT_EQ(LittleEndian(b, 34, 2), 16u);  // bits
    const std::uint32_t rate = LittleEndian(b, 24, 4);
    EXPECT_EQ(LittleEndian(b, 28, 4), rate * 2);
    EXPECT_EQ(b.mid(36, 4), "data");
    const std::uint32_t dataBytes = LittleEndian(b, 40, 4);
    ASSERT_EQ(dataBytes, static_cast<std::uint32_t>(b.size() - 44));
    const double seconds = dataBytes / 2.0 / rate;
    EXPECT_GT(seconds, 0.2);
    EXPECT_LT(seconds, 2.0);
    int peak = 0;
    for (std::uint32_t i = 44; i + 1 < static_cast<std::uint32_t>(b.size()); i += 2)
        peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(LittleEndian(b, i, 2)))));
    EXPECT_NEAR(peak, 0.9 * 32767, 1) << "not normalised";
    // No click at either end.
    EXPECT_LT(std::abs(static_cast<std::int16_t>(LittleEndian(b, 44, 2))), 200);
    EXPECT_LT(std::abs(static_cast<std::int16_t>(LittleEndian(b, b.size() - 2, 2))), 200);
}

INSTANTIATE_TEST_SUITE_P(Four, Sound, ::testing::ValuesIn(artgen::Sounds()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
