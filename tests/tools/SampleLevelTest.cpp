// The sample level and briefing read back as the game and the briefing
// player read them.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "GameFixture.h"
#include "common/Convert.h"
#include "common/LevelFile.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameFixture;

// Reads the level or briefing file from the resource tree as raw bytes, so line endings are
// checked as they are stored.
std::string Sample(const char* name) {
    return testing_support::ReadFileBytes(fs::path(ZENTROB_RESOURCES_DIR) / "levels" / name);
}

TEST(SampleLevel, IsAProfileFileWithCrLfLinesAndAllFiftySixEntries) {
    const std::string level = Sample("LEVEL101.ini");
    ASSERT_FALSE(level.empty());
    // The at > 0 check keeps a line feed at byte 0 from reading the byte before the string.
    for (std::size_t at = level.find('\n'); at != std::string::npos; at = level.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && level[at - 1] == '\r') << "bare line feed at byte " << at;
    // ReadINI takes a file path, so the bytes are written to a temporary program folder and read
    // back from there.
    testing_support::TempAppFolder folder;
    folder.Write("LEVEL101.ini", level);
    const std::string path = folder.ProgramPath("LEVEL101.ini");
    for (const char* key : {"BOSS", "MAX", "THEME", "MIDI", "NEXT"})
        EXPECT_FALSE(ReadINI("GEN", key, path).empty()) << key;
    // Sections E0 to E55 make up the 56 entries, and each needs X, Y and T.
    for (int n = 0; n <= 55; ++n) {
        const std::string section = "E" + std::to_string(n);
        for (const char* key : {"X", "Y", "T"}) EXPECT_FALSE(ReadINI(section, key, path).empty()) << section << key;
    }
}

TEST(SampleLevel, PlacesEveryTypeWhereItBelongs) {
    GameFixture f;
    auto& game = f.Load(Sample("LEVEL101.ini").c_str());
    std::set<int> types;
    int placed = 0;
    // Slots 1 to 55 are checked; an X of 9999 marks an unused slot, which is skipped.
    for (int i = 1; i <= 55; ++i) {
        const Sprite& e = game.Enemies[i];
        if (e.X == 9999) continue;
        ++placed;
        types.insert(e.EnemyType);
        SCOPED_TRACE("slot " + std::to_string(i) + " type " + std::to_string(e.EnemyType));
        ASSERT_GE(e.EnemyType, 0);
        ASSERT_LE(e.EnemyType, 9);
        // Waiting right of the screen, so none is removed before it is seen.
        EXPECT_GE(e.X, 750);
        switch (e.EnemyType) {
            case 2:  // a bomb falls from where it is placed
                EXPECT_LT(e.Y + e.Height, 200);
                break;
            case 3:  // carriers fly high and drop their bomb from there
                EXPECT_LE(e.Y + e.Height, 130);
                break;
            case 4:  // flyers start high enough to dive
                // The flyer's bottom edge has to be at least 50 pixels above the ground line: with
                // a BackHeight of 300 and a Height of 40, Y may be at most 210.
                EXPECT_LE(e.Y, game.BackHeight - e.Height - 50);
                break;
            default:  // ground objects stand on the ground line
                EXPECT_EQ(e.Y + e.Height, game.BackHeight);
        }
    }
    EXPECT_GE(placed, 25);
    // With 55 slots and at most 40 placed, at least 15 stay free.
    EXPECT_LE(placed, 40) << "leave empty slots for the carriers' bombs";
    // Types are already limited to 0 to 9, so ten distinct types means each of them appears.
    EXPECT_EQ(types.size(), 10u) << "every placeable type appears";
    EXPECT_TRUE(game.BossLevel == "0" || game.BossLevel.empty());
}

// The briefing player reads each command's T and then only that type's keys.
TEST(SampleBriefing, PlaysEveryCommandTypeAndEnds) {
    testing_support::TempAppFolder folder;
    folder.Write("OOO.ini", Sample("OOO.ini"));
    const std::string path = folder.ProgramPath("OOO.ini");
    EXPECT_FALSE(ReadINI("BRIEFING", "NAME", path).empty());

    std::set<int> used;
    bool chose = false, ended = false;
    // Commands are read from B1 upward until type 10 ends the briefing or 200 have been read. A
    // section with no readable T stops the test at once.
    for (int n = 1; n <= 200 && !ended; ++n) {
        const std::string section = "B" + std::to_string(n);
        SCOPED_TRACE(section);
        const auto type = conv::ToInt16(ReadINI(section, "T", path));
        ASSERT_TRUE(type.has_value()) << "no command";
        used.insert(*type);
        const auto read = [&](const char* key) { return ReadINI(section, key, path); };
        switch (*type) {
            case 0:
            case 8: {
                // Type 0 reads its text from MSG and type 8 from OBJ; both have to be under 254
                // characters.
                const std::string text = read(*type == 0 ? "MSG" : "OBJ");
                EXPECT_FALSE(text.empty());
                EXPECT_LT(text.size(), 254u) << "would be cut";
                break;
            }
            case 1:
            case 2:
            case 3:
            case 4: {
                const std::string port = read("PORT");
                EXPECT_TRUE(port == "1" || port == "2" || port == "3" || port == "4") << port;
                // Only type 1 carries a face picture, and it must be 0 to 3.
                if (*type == 1) {
                    const auto picture = conv::ToInt16(read("PIC"));
                    ASSERT_TRUE(picture.has_value());
                    EXPECT_GE(*picture, 0);
                    EXPECT_LE(*picture, 3) << "no such face";
                }
                break;
            }
            case 5:
                EXPECT_TRUE(fs::exists(fs::path(ZENTROB_RESOURCES_DIR) / "sounds" / (read("SND") + ".wav")))
                    << read("SND");
                break;
            case 6:
                chose = true;
                break;
            case 7: {
                const auto seconds = conv::ToInt16(read("DUR"));
                ASSERT_TRUE(seconds.has_value());
                EXPECT_GT(*seconds, 0);
                // DUR times 40 has to fit in a 16-bit integer, so DUR can be at most 819 (32767 /
                // 40 is 819.2).
                EXPECT_LE(*seconds * 40, 32767);
                break;
            }
            case 10:
                ended = true;
                break;
            case 11:
                break;
            default:
                ADD_FAILURE() << "unknown command type " << *type;
        }
    }
    EXPECT_TRUE(ended) << "no END";
    EXPECT_TRUE(chose) << "no character selection before the end";
    // Type 9 is absent because the switch reports it as unknown; every other type from 0 to 11
    // must be used.
    EXPECT_EQ(used, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11}));
}

}  // namespace
