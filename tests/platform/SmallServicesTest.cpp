// The platform layer's small services: random numbers, the tick count, the
// application folder's path rule, sound fallback and text output.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <cmath>

#include "TestSupport.h"
#include "platform/AppFolder.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "platform/TextOut.h"
#include "platform/Ticks.h"

namespace {

using testing_support::RecordingSoundDevice;
using testing_support::TempAppFolder;

TEST(Random, GivesTheSameSequenceAtEveryStart) {
    platform::RandomSource a;
    EXPECT_NEAR(a.Rnd(), 0.7055475f, 1e-6f);
    const float second = a.Rnd();
    const float third = a.Rnd();
    platform::RandomSource b;
    b.Rnd();
    EXPECT_EQ(b.Rnd(), second);
    EXPECT_EQ(b.Rnd(), third);
    // Every value lies in [0, 1) and is a multiple of 2^-24.
    for (int i = 0; i < 1000; ++i) {
        const float v = a.Rnd();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        ASSERT_EQ(std::ldexp(v, 24), std::floor(std::ldexp(v, 24)));
    }
}

TEST(Ticks, AnInstalledSourceIsWhatTheProgramReads) {
    platform::FakeTickSource fake(0xFFFFFFF0u);
    {
        platform::ScopedTickSource scope(fake);
        EXPECT_EQ(platform::GetTickCount(), 0xFFFFFFF0u);
        fake.Advance(0x20);
        EXPECT_EQ(platform::GetTickCount(), 0x10u);  // wrapped
    }
    const std::uint32_t a = platform::GetTickCount();
    const std::uint32_t b = platform::GetTickCount();
    EXPECT_LE(static_cast<std::uint32_t>(b - a), 1000u);  // the steady clock again
}

TEST(AppFolder, BackslashPathsFindFilesWhateverTheCaseOfTheirName) {
    TempAppFolder folder;
    folder.Write("level101.ini", "x");
    EXPECT_EQ(platform::MapPath(folder.ProgramPath("LEVEL101.ini")), folder.File("level101.ini"));
    // No such file in any case: the name as given, so that a write creates it.
    EXPECT_EQ(platform::MapPath(folder.ProgramPath("NEW.ini")), folder.File("NEW.ini"));
    // An exact match wins over a case-folded one.
    folder.Write("LEVEL101.ini", "y");
    EXPECT_EQ(platform::MapPath(folder.ProgramPath("LEVEL101.ini")), folder.File("LEVEL101.ini"));
}

TEST(AppFolder, OnlyNamesThatStayInTheFolderPass) {
    for (const char* good : {"LEVEL101", "my level", "a.b", "Ebene-2", "", ".", "Level.", "a..b", "..x", "x.."})
        EXPECT_TRUE(platform::StaysInAppFolder(good)) << good;
    for (const char* bad :
         {"..", "../x", "a/b", "a\\b", "/x", "C:x", "..\\..\\etc", "a\nb", "\x1F", "a\x7F", "\x7F" "b"})
        EXPECT_FALSE(platform::StaysInAppFolder(bad)) << bad;
}

TEST(Sound, AMissingFilePlaysTheAlertInstead) {
    TempAppFolder folder;
    RecordingSoundDevice device;
    platform::ScopedSoundDevice scope(device);
    folder.Write("boom.wav", "RIFF");
    platform::PlaySoundAsync(folder.File("boom.wav"));
    platform::PlaySoundAsync(folder.File("missing.wav"));
    EXPECT_EQ(device.played, (std::vector<std::string>{"boom.wav", "<alert>"}));
}

TEST(TextOut, DrawsGlyphsBelowAndRightOfThePointWithoutFillingTheBackground) {
    platform::Surface s(200, 60, 0xFF0000FFu);
    platform::TextOutA(s, 20, 10, "MISSION", {"Liberation Sans", 12, true}, 0xFFFFFFFFu);
    int minX = 999, minY = 999, lit = 0, blue = 0;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) {
            if (s.Pixel(x, y) == 0xFFFFFFFFu) {
                ++lit;
                minX = std::min(minX, x);
                minY = std::min(minY, y);
            } else if (s.Pixel(x, y) == 0xFF0000FFu) {
                ++blue;
            }
        }
    EXPECT_GT(lit, 50);
    EXPECT_GE(minX, 20);
    EXPECT_LE(minX, 24);
    EXPECT_GE(minY, 10);
    EXPECT_LE(minY, 16);
    EXPECT_GT(blue, 200 * 60 - lit - 400);  // only the glyphs changed
}

}  // namespace

namespace {

bool SoundModuleLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libzentrob_sound_qt") != std::string::npos) return true;
    return false;
}

// The Qt sound device loads its playback module after start-up (here, at the
// first sound) and plays on silently where there is no sound server.
TEST(QtSoundDevice, LoadsItsModuleAndPlaysOnWithOrWithoutASoundServer) {
    testing_support::TempAppFolder folder;
    folder.Write("boom.wav", "RIFF");
    const std::unique_ptr<platform::SoundDevice> device = platform::MakeQtSoundDevice();
    device->PlayFile(folder.File("boom.wav"));
    device->PlayAlert();
    device->PlayFile(folder.File("boom.wav"));
    EXPECT_TRUE(SoundModuleLoaded());
}

}  // namespace
