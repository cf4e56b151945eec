/*
 * Tests the level file helpers against real files in a temporary application folder: ReadINI's
 * empty text for anything missing, its 254-character cut and case-blind file lookup, WriteINI's
 * CRLF output and zero result when nothing is written, and PlayWave, whose plays are captured by a
 * recording sound device installed for the test's scope. A parameterized suite checks which sound
 * names may reach a wave file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "common/LevelFile.h"
#include "platform/Sound.h"

using testing_support::RecordingSoundDevice;
using testing_support::TempAppFolder;

namespace {

TEST(ReadINI, MissingFileSectionOrKeyGivesEmptyText) {
    TempAppFolder folder;
    EXPECT_EQ(ReadINI("Level", "Name", folder.ProgramPath("absent.ini")), "");
    folder.Write("level1.ini", "[Level]\r\nName=Forest\r\n");
    EXPECT_EQ(ReadINI("Boss", "Name", folder.ProgramPath("level1.ini")), "");
    EXPECT_EQ(ReadINI("Level", "Music", folder.ProgramPath("level1.ini")), "");
    EXPECT_EQ(ReadINI("Level", "Name", folder.ProgramPath("level1.ini")), "Forest");
}

TEST(ReadINI, LongValueComesBackCutTo254Characters) {
    TempAppFolder folder;
    std::string value;
    // Cycling through the alphabet makes the cut point visible: a cut at any other length gives a
    // different prefix.
    for (int i = 0; i < 300; ++i) value += static_cast<char>('a' + i % 26);
    folder.Write("level1.ini", "[B1]\r\nT1=" + value + "\r\n");
    EXPECT_EQ(ReadINI("B1", "T1", folder.ProgramPath("level1.ini")), value.substr(0, 254));
}

TEST(ReadINI, FindsTheFileWhateverTheCaseOfItsName) {
    TempAppFolder folder;
    folder.Write("Level1.ini", "[Level]\r\nName=Forest\r\n");
    EXPECT_EQ(ReadINI("Level", "Name", folder.ProgramPath("LEVEL1.INI")), "Forest");
}

TEST(WriteINI, CreatesAMissingFileAndReturnsNonzero) {
    TempAppFolder folder;
    // The written file gets a section header and CRLF line ends even though it did not exist
    // before.
    EXPECT_NE(WriteINI("S", "K", "V", folder.ProgramPath("new.ini")), 0);
    EXPECT_EQ(folder.Read("new.ini"), "[S]\r\nK=V\r\n");
    EXPECT_EQ(ReadINI("S", "K", folder.ProgramPath("new.ini")), "V");
}

TEST(WriteINI, ReturnsZeroWhenNothingWasWritten) {
    TempAppFolder folder;
    EXPECT_EQ(WriteINI("S", "K", "V", folder.ProgramPath("missing\\new.ini")), 0);
    // A key holding '=' is refused, and the check below shows that neither call left new.ini in
    // the folder.
    EXPECT_EQ(WriteINI("S", "K=L", "V", folder.ProgramPath("new.ini")), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.File("new.ini")));
}

class PlayWaveTest : public ::testing::Test {
protected:
    TempAppFolder folder;
    RecordingSoundDevice device;
    // Members are built in declaration order, so the folder and device exist before the scope
    // installs the device, and the scope ends before the device is destroyed.
    platform::ScopedSoundDevice installed{device};
};

TEST_F(PlayWaveTest, PlaysTheNamedWaveFromTheApplicationFolder) {
    folder.Write("shotgun.wav", "RIFF");
    PlayWave("shotgun");
    EXPECT_EQ(device.played, std::vector<std::string>{"shotgun.wav"});
}

// With no shotgun.wav in the folder, the device records the alert instead of a wave.
TEST_F(PlayWaveTest, MissingWavePlaysTheAlert) {
    PlayWave("shotgun");
    EXPECT_EQ(device.played, std::vector<std::string>{"<alert>"});
}

TEST_F(PlayWaveTest, CallsInARowAreAllPassedOnInOrder) {
    folder.Write("shotgun.wav", "RIFF");
    folder.Write("explosion.wav", "RIFF");
    PlayWave("shotgun");
    PlayWave("explosion");
    EXPECT_EQ(device.played, (std::vector<std::string>{"shotgun.wav", "explosion.wav"}));
}

struct SoundName {
    const char* name;
    bool plays;
};

void PrintTo(const SoundName& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class SoundNameFromAFile : public ::testing::TestWithParam<SoundName> {};

// The application folder lies one down in the temporary folder, and every
// name's wave file exists where the name leads, so that a name which gets
// through is heard.
TEST_P(SoundNameFromAFile, PlaysOnlyWhenItStaysInTheApplicationFolder) {
    const SoundName c = GetParam();
    TempAppFolder root;
    const std::filesystem::path app = root.File("app");
    std::filesystem::create_directories(app / "sub");
    platform::ScopedAppPath inApp(app);
    std::string target = c.name;
    // Backslashes become slashes so the wave file is written where the name leads: "../outside"
    // puts it beside app, and "sub/inside" into the sub folder made above.
    std::replace(target.begin(), target.end(), '\\', '/');
    testing_support::WriteFileBytes(app / (target + ".wav"), "RIFF");
    RecordingSoundDevice device;
    platform::ScopedSoundDevice installed{device};

    PlayWave(c.name);
    // Only the file name reaches the device, so "a.b" is recorded as "a.b.wav".
    if (c.plays)
        EXPECT_EQ(device.played, std::vector<std::string>{std::filesystem::path(target + ".wav").filename().string()});
    else
        EXPECT_TRUE(device.played.empty()) << "neither the wave nor the alert";
}

INSTANTIATE_TEST_SUITE_P(
    PlayWave, SoundNameFromAFile,
    ::testing::Values(SoundName{"shotgun", true}, SoundName{"explosion", true}, SoundName{"electronicdoor", true},
                      SoundName{"a.b", true}, SoundName{"my sound", true}, SoundName{"a..b", true},
                      SoundName{"../outside", false}, SoundName{"..\\outside", false}, SoundName{"..", false},
                      SoundName{"sub/inside", false}, SoundName{"sub\\inside", false}, SoundName{"C:drive", false},
                      SoundName{"tab\tname", false}, SoundName{"del\x7Fname", false}),
    [](const auto& info) {
        // gtest names allow only letters, digits and underscores, so other characters become '_'
        // and the index keeps names apart: "../outside" and "..\\outside" both map to
        // "___outside", giving "___outside_6" and "___outside_7".
        std::string name;
        for (const char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name + "_" + std::to_string(info.index);
    });

}  // namespace
