// The generator draws the committed pictures and sounds again, exactly.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>
#include <cstdint>
#include <filesystem>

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

TEST(Generator, DrawsTheCommittedPicturesPixelForPixel) {
    testing_support::TempAppFolder out;
    artgen::WritePictures(out.Path() / "images");
    for (const std::string& file : artgen::PictureFiles()) {
        const QImage committed = Decoded(QString::fromStdString(game::PictureResource(file.c_str())));
        const QImage fresh = Decoded(QString::fromStdString((out.Path() / "images" / (file + ".png")).string()));
        ASSERT_FALSE(committed.isNull()) << file;
        ASSERT_FALSE(fresh.isNull()) << file;
        EXPECT_TRUE(committed == fresh) << file << " differs from the generator's drawing";
    }
}

TEST(Generator, SynthesisesTheCommittedSounds) {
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
