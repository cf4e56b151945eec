// Writes made as one replacement and reads from one reading of a profile
// file must give exactly what the single calls give.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/ProfileFile.h"

using platform::GetPrivateProfileString;
using platform::ProfileSnapshot;
using platform::ProfileWrite;
using platform::WritePrivateProfileString;
using platform::WritePrivateProfileStrings;
using testing_support::TempAppFolder;

namespace {

constexpr std::size_t kBuffer = 255;

struct StartCase {
    const char* name;
    const char* bytes;  // nullptr: no file yet
};

// Files with the shapes that make a writer's splice go wrong: sections out of
// order, a section twice, keys in other spellings, CR-only and LF-only line
// ends, a last line without a break, a key above the first header.
const StartCase kStarts[] = {
    {"NoFile", nullptr},
    {"Empty", ""},
    {"OtherSectionsOnly", "[GEN]\r\nBOSS=1\r\nMAX=300\r\n[BOSS1]\r\nC=4\r\n"},
    {"EntriesOutOfOrderAndTwice", "[e3]\r\nx=1\r\n[E1]\r\nT=2\r\n; note\r\n[E3]\r\nX=9\r\n"},
    {"MixedLineEnds", "[E0]\rX=1\n[E1]\r\nY=2"},
    {"KeyAboveFirstHeader", "X=top\r\n[E0]\r\nY = 5 \r\n"},
};

std::vector<std::pair<std::string, std::string>> Writes() {
    std::vector<std::pair<std::string, std::string>> w;
    for (int n = 0; n < 5; ++n)
        for (const char* key : {"X", "Y", "T"}) w.emplace_back("E" + std::to_string(n), key);
    w.emplace_back("GEN", "MAX");
    w.emplace_back("E1", "X");  // a key written twice keeps its first place
    return w;
}

class ProfileGroup : public ::testing::TestWithParam<StartCase> {
protected:
    TempAppFolder folder;
};

TEST_P(ProfileGroup, LeavesTheBytesOfTheSingleWritesInOrder) {
    const StartCase& c = GetParam();
    if (c.bytes) {
        folder.Write("one.ini", c.bytes);
        folder.Write("group.ini", c.bytes);
    }
    std::vector<ProfileWrite> group;
    const auto writes = Writes();
    std::vector<std::string> values;
    for (std::size_t k = 0; k < writes.size(); ++k) values.push_back(k % 4 == 0 ? "N" : std::to_string(k) + ".5");
    for (std::size_t k = 0; k < writes.size(); ++k) {
        ASSERT_TRUE(WritePrivateProfileString(writes[k].first, writes[k].second, values[k], folder.File("one.ini")));
        group.push_back({writes[k].first, writes[k].second, values[k]});
    }
    ASSERT_TRUE(WritePrivateProfileStrings(group, folder.File("group.ini")));
    EXPECT_EQ(folder.Read("group.ini"), folder.Read("one.ini"));
}

TEST_P(ProfileGroup, SnapshotReadsWhatEachSingleReadGives) {
    const StartCase& c = GetParam();
    if (c.bytes) folder.Write("level.ini", c.bytes);
    const ProfileSnapshot snapshot(folder.File("level.ini"));
    for (const char* section : {"E0", "e1", "E1", "E3", "GEN", "BOSS1", "E9", " E0 "})
        for (const char* key : {"X", "x", "Y", "T", "BOSS", "C", "MAX"})
            EXPECT_EQ(snapshot.Get(section, key, "def ", kBuffer),
                      GetPrivateProfileString(section, key, "def ", kBuffer, folder.File("level.ini")))
                << section << "." << key;
}

INSTANTIATE_TEST_SUITE_P(Starts, ProfileGroup, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileGroupFile, UnstorableKeyIsLeftOutAndReported) {
    TempAppFolder folder;
    const ProfileWrite group[] = {{"S", "A", "1"}, {"S", "B=C", "2"}, {"S", "D", "3"}};
    EXPECT_FALSE(WritePrivateProfileStrings(group, folder.File("level.ini")));
    EXPECT_EQ(folder.Read("level.ini"), "[S]\r\nA=1\r\nD=3\r\n");
}

TEST(ProfileGroupFile, GroupWithNothingStorableCreatesNoFile) {
    TempAppFolder folder;
    const ProfileWrite group[] = {{"S]", "A", "1"}, {"S", "", "2"}};
    EXPECT_FALSE(WritePrivateProfileStrings(group, folder.File("level.ini")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("level.ini")));
}

// A folder standing where the file's temporary neighbour or the file itself
// must go stops the replacement for any user, root included.
TEST(ProfileGroupFile, FailedReplacementKeepsNoneOfTheGroup) {
    TempAppFolder folder;
    std::filesystem::create_directory(folder.File("level.ini"));
    const ProfileWrite group[] = {{"E0", "X", "N"}, {"E0", "Y", "N"}};
    EXPECT_FALSE(WritePrivateProfileStrings(group, folder.File("level.ini")));
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("level.ini")));
}

TEST(ProfileGroupFile, SnapshotKeepsTheMomentItWasTaken) {
    TempAppFolder folder;
    folder.Write("level.ini", "[E0]\r\nX=1\r\n");
    const ProfileSnapshot snapshot(folder.File("level.ini"));
    folder.Write("level.ini", "[E0]\r\nX=2\r\n");
    EXPECT_EQ(snapshot.Get("E0", "X", "", kBuffer), "1");
}

}  // namespace
