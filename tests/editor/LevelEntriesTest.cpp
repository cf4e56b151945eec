/*
 * Checks the editor's conversions between level entry text and numbers, and the grouped writes and
 * single reading of the 56 enemy entries. LevelXFromText turns an entry's X text into a 16-bit
 * level X, or refuses it. PlacementXText goes the other way, and DecodeEntry converts all three
 * keys of one entry. WriteAllEntriesEmpty, through a LevelWrites, must leave the same bytes as 168
 * single WriteINI calls, or write nothing and report failure. ReadEntries must agree with ReadINI
 * for every key of every entry.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TestSupport.h"
#include "common/Convert.h"
#include "common/LevelFile.h"
#include "editor/LevelEntries.h"

using namespace editor;
using testing_support::TempAppFolder;

namespace {

// One conversion case: the name is used as the test's name, x is the entry's X text, and an empty
// levelX means the text must be refused.
struct LevelXCase {
    const char* name;
    const char* x;
    std::optional<std::int16_t> levelX;
};

class LevelX : public ::testing::TestWithParam<LevelXCase> {};

// The text is rounded to a whole number with halves going to even, then multiplied by ten in 16
// bits. So 12.5 gives 12, which becomes 120, and 13.5 gives 14, which becomes 140. 3276 gives
// 32760, which fits, but 3277 would give 32770 and is refused. 40000 does not fit even before the
// multiplication.
TEST_P(LevelX, RoundsHalvesToEvenAndMultipliesInSixteenBits) {
    EXPECT_EQ(LevelXFromText(GetParam().x), GetParam().levelX);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelX,
    ::testing::Values(LevelXCase{"Tenths", "12.3", 120}, LevelXCase{"HalfDown", "12.5", 120},
                      LevelXCase{"HalfUp", "13.5", 140}, LevelXCase{"FarRight", "250.5", 2500},
                      LevelXCase{"Whole", "75", 750}, LevelXCase{"LargestTimesTen", "3276", 32760},
                      LevelXCase{"ProductTooLarge", "3277", std::nullopt},
                      LevelXCase{"SmallestTimesTen", "-3276", -32760},
                      LevelXCase{"ProductTooSmall", "-3277", std::nullopt},
                      LevelXCase{"NotSixteenBits", "40000", std::nullopt},
                      LevelXCase{"LowerCaseN", "n", std::nullopt}, LevelXCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Only exactly "N" or the empty text marks an empty entry. A lower-case n, a doubled N and a zero
// all count as placed.
TEST(LevelEntryText, EmptyEntryIsCapitalNOrNothing) {
    EXPECT_TRUE(IsEmptyEntryX("N"));
    EXPECT_TRUE(IsEmptyEntryX(""));
    EXPECT_FALSE(IsEmptyEntryX("n"));
    EXPECT_FALSE(IsEmptyEntryX("NN"));
    EXPECT_FALSE(IsEmptyEntryX("0"));
}

TEST(LevelEntryText, PlacementXIsTensOfPixelsWithTheLocalesSeparator) {
    // The examples fit the sum of the two arguments divided by ten. For example, 5 and 2500 give
    // 2505, shown as 250.5, and 0 and 1000 give 100, shown without a decimal part.
    EXPECT_EQ(PlacementXText(123, 0), "12.3");
    EXPECT_EQ(PlacementXText(5, 2500), "250.5");
    EXPECT_EQ(PlacementXText(123, 200), "32.3");
    EXPECT_EQ(PlacementXText(0, 0), "0");
    EXPECT_EQ(PlacementXText(749, 2500), "324.9");
    EXPECT_EQ(PlacementXText(0, 1000), "100");

    // With a comma as the locale's separator, the text is written and read back before the
    // separator is reset. This shows both directions use the same separator: "12,3" rounds to 12
    // and becomes 120. The reset comes before the checks, so it runs even when a check fails.
    conv::SetDecimalSeparatorForTesting(',');
    const std::string comma = PlacementXText(123, 0);
    const auto readBack = LevelXFromText(comma);
    conv::SetDecimalSeparatorForTesting('\0');
    EXPECT_EQ(comma, "12,3");
    EXPECT_EQ(readBack, 120);
}

TEST(LevelEntryText, DecodeConvertsEachKeyAndFailsOnAnyOfThem) {
    // X, Y and T texts in key order. 12.5 rounds to even, giving 120.
    const auto ok = DecodeEntry({"12.5", "273", "3"});
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->LevelX, 120);
    EXPECT_EQ(ok->Y, 273);
    EXPECT_EQ(ok->T, 3);
    // Each refusal comes from a single key: an N for Y, an empty T, a Y of 40000 outside 16 bits,
    // and an X of 3300 whose product of 33000 overflows.
    EXPECT_FALSE(DecodeEntry({"12", "N", "0"}));
    EXPECT_FALSE(DecodeEntry({"12", "5", ""}));
    EXPECT_FALSE(DecodeEntry({"12", "40000", "0"}));
    EXPECT_FALSE(DecodeEntry({"3300", "5", "0"}));
}

// What the editor's start and Clear Map must leave: the bytes of the 168
// single writes, entry by entry from E0, with everything else in place.
struct StartFile {
    const char* name;
    const char* bytes;  // nullptr: no file yet
};

// Each case gets its own temporary folder, so the NoFile case really starts with no file.
class EmptyEntries : public ::testing::TestWithParam<StartFile> {
protected:
    TempAppFolder folder;
};

TEST_P(EmptyEntries, LeaveTheBytesOfTheSingleWrites) {
    if (GetParam().bytes) {
        // Two identical copies: one gets the single writes, the other the grouped writes.
        folder.Write("one.ini", GetParam().bytes);
        folder.Write("group.ini", GetParam().bytes);
    }
    for (int n = 0; n < kEnemyEntries; ++n)
        for (const char* key : {"X", "Y", "T"}) WriteINI(EntrySection(n), key, "N", folder.ProgramPath("one.ini"));
    LevelWrites writes(folder.ProgramPath("group.ini"));
    WriteAllEntriesEmpty(writes);
    EXPECT_FALSE(writes.Failed());
    // In the WholeLevel case, E7 and E2 already exist out of order, and E2 holds T before X and no
    // Y. The grouped writes must still leave every byte the single writes leave.
    EXPECT_EQ(folder.Read("group.ini"), folder.Read("one.ini"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, EmptyEntries,
    ::testing::Values(StartFile{"NoFile", nullptr},
                      StartFile{"WholeLevel",
                                "[GEN]\r\nBOSS=0\r\nMAX=1000\r\nTHEME=Snow\r\n[E7]\r\nX=12.3\r\nY=273\r\nT=0\r\n"
                                "[BOSS1]\r\nC=1\r\n[BRIEFING]\r\nTOTAL=3\r\n[E2]\r\nT=4\r\nX=1\r\n[B1]\r\n"
                                "TEXT=hello\\nthere"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelEntryWrites, FailedGroupIsReportedOnceAndLeavesNoneOfItsWrites) {
    TempAppFolder folder;
    // A directory where the file should be makes the group's write fail for any user.
    std::filesystem::create_directory(folder.File("LVL.ini"));
    LevelWrites writes(folder.ProgramPath("LVL.ini"));
    WriteAllEntriesEmpty(writes);
    EXPECT_TRUE(writes.Failed());
    // The directory is still there, so the failed group replaced nothing and left none of its
    // writes.
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("LVL.ini")));
}

TEST(LevelEntryReads, OneReadingGivesWhatReadIniGivesForEveryKey) {
    TempAppFolder folder;
    // The file holds lower-case section and key names, a padded value, a quoted value, a
    // lower-case n in E55, and a second E1 section later on.
    folder.Write("LVL.ini",
                 "[E0]\r\nX=N\r\n[e1]\r\nx=12.3\r\nY= 273 \r\nT=\"3\"\r\n[BOSS1]\r\nC=1\r\n[E55]\r\nX=n\r\nT=9\r\n"
                 "[E1]\r\nX=99\r\n");
    const LevelEntryTexts entries = ReadEntries(folder.ProgramPath("LVL.ini"));
    for (int n = 0; n < kEnemyEntries; ++n) {
        const auto& e = entries[static_cast<std::size_t>(n)];
        const std::string path = folder.ProgramPath("LVL.ini");
        // Every key of all 56 entries must match ReadINI exactly, including the entries the file
        // never mentions.
        EXPECT_EQ(e.X, ReadINI(EntrySection(n), "X", path)) << n;
        EXPECT_EQ(e.Y, ReadINI(EntrySection(n), "Y", path)) << n;
        EXPECT_EQ(e.T, ReadINI(EntrySection(n), "T", path)) << n;
    }
    // The first section that matches, the lower-case e1, gives E1's X. The later [E1] with 99 is
    // not used.
    EXPECT_EQ(entries[1].X, "12.3");
    // The lower-case n comes back as text; whether it counts as empty is decided elsewhere.
    EXPECT_EQ(entries[55].X, "n");
}

}  // namespace
