/*
 * Pins down by example how GetPrivateProfileString finds a value in an INI-style file and how
 * WritePrivateProfileString rewrites one. Each case writes its starting bytes into a fresh
 * TempAppFolder and makes one call. It then compares the returned string, or the file's exact
 * bytes, with the expected ones, so any change in line-end handling, case folding, trimming or
 * quoting shows up as a byte difference. The writing tests also list the folder so that a leftover
 * side file cannot pass unseen. The last tests use a pipe, a symlink, a permission mode and a file
 * size limit to reach the failure and replacement paths.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/ProfileFile.h"

using platform::GetPrivateProfileString;
using platform::WritePrivateProfileString;
using testing_support::TempAppFolder;

namespace {

// Buffer size passed to the reader. It is large enough that no table value is cut, since a value
// keeps at most one byte less than the size (see the truncation test).
constexpr std::size_t kBuffer = 255;
// Sentinel default: a case that expects this text proves the reader fell back, which tells a
// missing key apart from a key with an empty value.
constexpr const char* kDefault = "<default>";

// Lists the bare file names in a folder. It sorts them so the comparison with an expected vector
// does not depend on directory iteration order, which the standard leaves unspecified.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// ---- Reading -------------------------------------------------------------

struct ReadCase {
    // Used as the gtest parameter name, so it may hold only letters, digits and underscores.
    const char* name;
    // Whole file content, written verbatim with its line ends.
    std::string file;
    std::string section;
    std::string key;
    std::string expected;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// Names each instantiated case after its name field, for example
// Cases/ProfileRead.FindsTheValueByThePlatformsRules/CrLfLines.
std::string PrintReadCase(const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; }

class ProfileRead : public ::testing::TestWithParam<ReadCase> {
protected:
    // gtest builds a new fixture for every parameter, so each case starts from an empty folder.
    TempAppFolder folder;
};

TEST_P(ProfileRead, FindsTheValueByThePlatformsRules) {
    const ReadCase& c = GetParam();
    // The file name is fixed; only its bytes differ between cases.
    folder.Write("level.ini", c.file);
    EXPECT_EQ(GetPrivateProfileString(c.section, c.key, kDefault, kBuffer, folder.File("level.ini")), c.expected);
}

// Shared by several cases. It has CRLF ends and two sections, so a key of one section must not be
// found through the other.
const std::string kLevel = "[Level]\r\nName=Forest\r\nEnemies=56\r\n[E0]\r\nX=100\r\n";

// Rules worth noting in this table. Blanks around the caller's names are ignored, but a leading
// tab is not, so CallersTabsAroundNamesCount gets the default. Only one matching pair of outer
// quotes is stripped, so "'x'" gives 'x'. A semicolon starts a comment only at the start of a line
// after blanks, and a hash never does. Only the first section that matches is searched, so B under
// a later [s] is not found. A line without an equals sign is skipped, not treated as a key.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileRead,
    ::testing::Values(
        ReadCase{"CrLfLines", kLevel, "E0", "X", "100"},
        ReadCase{"CrOnlyLines", "[Level]\rName=Forest\rEnemies=56\r[E0]\rX=100\r", "Level", "Enemies", "56"},
        ReadCase{"LfOnlyLines", "[Level]\nName=Forest\nEnemies=56\n[E0]\nX=100\n", "E0", "X", "100"},
        ReadCase{"MixedLineEnds", "[A]\r\nX=1\n[B]\rY=2\r\nZ=3", "B", "Z", "3"},
        ReadCase{"LastLineWithoutBreak", "[S]\r\nK=last", "S", "K", "last"},
        ReadCase{"SectionAndKeyInOtherCase", kLevel, "lEVEL", "ENEMIES", "56"},
        ReadCase{"BlanksAroundNamesAndValuesInTheFile", " \t[ \tLevel \t] \r\n \t Name \t= \t Forest Park \t\r\n",
                 "Level", "Name", "Forest Park"},
        ReadCase{"CallersSpacesAroundNamesIgnored", kLevel, "  Level ", " Name  ", "Forest"},
        ReadCase{"CallersTabsAroundNamesCount", kLevel, "\tLevel", "Name", kDefault},
        ReadCase{"KeyWithInnerBlank", "[S]\r\nMy Key = v\r\n", "s", "my key", "v"},
        ReadCase{"DoubleQuotesRemovedInsideKept", "[S]\r\nK= \" two  words \" \r\n", "S", "K", " two  words "},
        ReadCase{"SingleQuotesRemoved", "[S]\r\nK='x'\r\n", "S", "K", "x"},
        ReadCase{"OnlyTheOuterQuotesRemoved", "[S]\r\nK=\"'x'\"\r\n", "S", "K", "'x'"},
        ReadCase{"MismatchedQuotesStay", "[S]\r\nK=\"x'\r\n", "S", "K", "\"x'"},
        ReadCase{"QuoteOnOneSideStays", "[S]\r\nK=\"x\r\n", "S", "K", "\"x"},
        ReadCase{"LoneQuoteStays", "[S]\r\nK=\"\r\n", "S", "K", "\""},
        ReadCase{"EmptyQuotesGiveEmpty", "[S]\r\nK=\"\"\r\n", "S", "K", ""},
        ReadCase{"EmptyValueIsNotMissing", "[S]\r\nK=\r\n", "S", "K", ""},
        ReadCase{"EqualsInValue", "[S]\r\nK=a=b\r\n", "S", "K", "a=b"},
        ReadCase{"SemicolonLineIsComment", "[S]\r\n;K=commented\r\n  ;K=indented\r\nK=real\r\n", "S", "K", "real"},
        ReadCase{"CommentedKeyIsMissing", "[S]\r\n;K=commented\r\n", "S", "K", kDefault},
        ReadCase{"SemicolonInValueIsData", "[S]\r\nK=a ; b\r\n", "S", "K", "a ; b"},
        ReadCase{"ValueStartingWithSemicolon", "[S]\r\nK=;x\r\n", "S", "K", ";x"},
        ReadCase{"HashIsData", "[S]\r\n#K=hash\r\n", "S", "#K", "hash"},
        ReadCase{"HashLineDoesNotHideKey", "[S]\r\n# note\r\nK=v\r\n", "S", "K", "v"},
        ReadCase{"HeaderWithJunkAfterBracket", "[S] junk ]more\r\nK=v\r\n", "S", "K", "v"},
        ReadCase{"HeaderWithoutClosingBracket", "[ S \r\nK=v\r\n", "S", "K", "v"},
        ReadCase{"OnlyTheFirstOfTwoSectionsSearched", "[S]\r\nA=1\r\n[T]\r\n[s]\r\nA=2\r\nB=3\r\n", "S", "B", kDefault},
        ReadCase{"FirstSectionWinsOverLater", "[S]\r\nA=1\r\n[s]\r\nA=2\r\n", "S", "A", "1"},
        ReadCase{"FirstOfTwoEqualKeysWins", "[S]\r\nK=1\r\nk=2\r\n", "S", "K", "1"},
        ReadCase{"KeysAboveTheFirstHeaderBelongNowhere", "K=orphan\r\n[S]\r\nX=1\r\n", "S", "K", kDefault},
        ReadCase{"LineWithoutEqualsIsNoKey", "[S]\r\nK\r\n", "S", "K", kDefault},
        ReadCase{"LineWithoutEqualsDoesNotHideKey", "[S]\r\nK\r\nK=v\r\n", "S", "K", "v"},
        ReadCase{"KeyOfAnotherSection", kLevel, "E0", "Name", kDefault},
        ReadCase{"MissingSection", kLevel, "E1", "X", kDefault},
        ReadCase{"MissingKey", kLevel, "Level", "Music", kDefault},
        ReadCase{"Utf8BytesComeBackAsTheyAre", "[B1]\r\nT=Caf\xC3\xA9 \xE2\x86\x92\r\n", "B1", "T",
                 "Caf\xC3\xA9 \xE2\x86\x92"}),
    PrintReadCase);

// An absent file is not an error for the reader: it returns the caller's default unchanged.
TEST(ProfileReadFile, MissingFileGivesTheDefault) {
    TempAppFolder folder;
    EXPECT_EQ(GetPrivateProfileString("S", "K", "fallback", kBuffer, folder.File("absent.ini")), "fallback");
}

// The second read must see the rewritten bytes, which rules out any caching of the first reading.
TEST(ProfileReadFile, EveryCallReadsTheFileAnew) {
    TempAppFolder folder;
    folder.Write("level.ini", "[S]\r\nK=before\r\n");
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", kBuffer, folder.File("level.ini")), "before");
    folder.Write("level.ini", "[S]\r\nK=after\r\n");
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", kBuffer, folder.File("level.ini")), "after");
}

// The size counts one byte for a terminator. Size 5 leaves 4 characters, abcd; 9 fits all 8 of
// abcdefgh; 1 and 0 both give an empty string. The default is cut the same way, so "defaults" with
// size 4 gives def.
TEST(ProfileReadFile, ValueAndDefaultAreCutToOneLessThanTheBuffer) {
    TempAppFolder folder;
    folder.Write("level.ini", "[S]\r\nK=abcdefgh\r\n");
    const auto file = folder.File("level.ini");
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", 5, file), "abcd");
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", 9, file), "abcdefgh");
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", 1, file), "");
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", 0, file), "");
    EXPECT_EQ(GetPrivateProfileString("S", "Missing", "defaults", 4, file), "def");
}

// Only spaces are stripped from the default, and only at its end. Leading spaces survive, a
// trailing tab stays, and an all-space default becomes empty.
TEST(ProfileReadFile, DefaultLosesTrailingSpacesOnly) {
    TempAppFolder folder;
    const auto file = folder.File("absent.ini");
    EXPECT_EQ(GetPrivateProfileString("S", "K", "  one two  ", kBuffer, file), "  one two");
    EXPECT_EQ(GetPrivateProfileString("S", "K", "tab\t", kBuffer, file), "tab\t");
    EXPECT_EQ(GetPrivateProfileString("S", "K", "   ", kBuffer, file), "");
}

// ---- Writing -------------------------------------------------------------

struct WriteCase {
    // Used as the gtest parameter name, so it holds only letters and digits.
    const char* name;
    // Exact file bytes before the write.
    std::string before;
    std::string section;
    std::string key;
    std::string value;
    // Exact file bytes expected after the one write, every untouched byte included.
    std::string after;
};

// Lets gtest print a failing case by its name.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

// Names each instantiated case after its name field.
std::string PrintWriteCase(const ::testing::TestParamInfo<WriteCase>& info) { return info.param.name; }

class ProfileWrite : public ::testing::TestWithParam<WriteCase> {
protected:
    TempAppFolder folder;
};

// The write must succeed and turn the file into exactly the expected bytes, with no other entry
// left in the folder.
TEST_P(ProfileWrite, ChangesOnlyWhatItMust) {
    const WriteCase& c = GetParam();
    folder.Write("level.ini", c.before);
    ASSERT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, folder.File("level.ini")));
    EXPECT_EQ(folder.Read("level.ini"), c.after);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"level.ini"});  // no temporary file left
}

// Bytes before the first section, comments, blank lines, other sections and
// each line's own ending must all survive a change elsewhere.
const std::string kMixedFile =
    "\xEF\xBB\xBFpreamble\x01\r\n"
    "; level 3\n"
    "[Level]\r\n"
    "Name=Forest\r"
    "  eNeMies = 55 \n"
    "\r\n"
    "# trailing note\r\n"
    "[E0]\r\n"
    "X=100";

// Rules this table fixes. A replaced line keeps the key spelling found in the file, loses its
// blanks and gets a CRLF end, even when it was the last line without a break. A new key goes right
// after the section's last entry, ahead of the blank and comment lines that follow it, or right
// under the header when the section has none. A new section is appended after a CRLF that ends an
// unterminated last line; a lone CR at the end needs no extra break. CRLF, LF and CR in a value
// each become backslash and n.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWrite,
    ::testing::Values(
        WriteCase{"ReplaceKeepsKeySpellingAndEveryOtherByte", kMixedFile, "LEVEL", "Enemies", "56",
                  "\xEF\xBB\xBFpreamble\x01\r\n; level 3\n[Level]\r\nName=Forest\reNeMies=56\r\n\r\n"
                  "# trailing note\r\n[E0]\r\nX=100"},
        WriteCase{"ReplaceLastLineWithoutBreak", kMixedFile, "E0", "x", "7",
                  "\xEF\xBB\xBFpreamble\x01\r\n; level 3\n[Level]\r\nName=Forest\r  eNeMies = 55 \n\r\n"
                  "# trailing note\r\n[E0]\r\nX=7\r\n"},
        WriteCase{"NewKeyAfterTheSectionsLastEntry",
                  "[S]\r\nA=1\r\n; about B\r\nB=2\r\n\r\n; about T\r\n[T]\r\nC=3\r\n", "S", "New", "x",
                  "[S]\r\nA=1\r\n; about B\r\nB=2\r\nNew=x\r\n\r\n; about T\r\n[T]\r\nC=3\r\n"},
        WriteCase{"NewKeyAfterLfEntry", "[S]\nA=1\n\n[T]\n", "S", "K", "V", "[S]\nA=1\nK=V\r\n\n[T]\n"},
        WriteCase{"NewKeyAfterLastEntryWithoutBreak", "[S]\r\nA=1", "S", "K", "V", "[S]\r\nA=1\r\nK=V\r\n"},
        WriteCase{"NewKeyInSectionWithoutEntries", "[S]\r\n; nothing yet\r\n[T]\r\n", "S", "K", "V",
                  "[S]\r\nK=V\r\n; nothing yet\r\n[T]\r\n"},
        WriteCase{"NewKeyUnderHeaderWithoutBreak", "[A]\r\nX=1\r\n[S]", "S", "K", "V", "[A]\r\nX=1\r\n[S]\r\nK=V\r\n"},
        WriteCase{"NewSectionAtTheEnd", "[A]\r\nX=1\r\n\r\n", "S", "K", "V", "[A]\r\nX=1\r\n\r\n[S]\r\nK=V\r\n"},
        WriteCase{"NewSectionAfterLastLineWithoutBreak", "[A]\r\nX=1", "S", "K", "V", "[A]\r\nX=1\r\n[S]\r\nK=V\r\n"},
        WriteCase{"NewSectionAfterCrOnlyEnd", "[A]\rX=1\r", "S", "K", "V", "[A]\rX=1\r[S]\r\nK=V\r\n"},
        WriteCase{"NewSectionInEmptyFile", "", "S", "K", "V", "[S]\r\nK=V\r\n"},
        WriteCase{"FirstOfTwoSectionsIsChanged", "[S]\r\nA=1\r\n[S]\r\nK=old\r\n", "S", "K", "V",
                  "[S]\r\nA=1\r\nK=V\r\n[S]\r\nK=old\r\n"},
        WriteCase{"FirstOfTwoEqualKeysIsChanged", "[S]\r\nK=1\r\nK=2\r\n", "S", "K", "V", "[S]\r\nK=V\r\nK=2\r\n"},
        WriteCase{"KeyAboveTheFirstHeaderIsLeftAlone", "K=orphan\r\n[S]\r\n", "S", "K", "V",
                  "K=orphan\r\n[S]\r\nK=V\r\n"},
        WriteCase{"CommentedKeyIsLeftAlone", "[S]\r\n;K=old\r\n", "S", "K", "V", "[S]\r\nK=V\r\n;K=old\r\n"},
        WriteCase{"ValueWrittenAsGiven", "", "S", "K", "  \"quoted\" ; not a comment ",
                  "[S]\r\nK=  \"quoted\" ; not a comment \r\n"},
        WriteCase{"ValueLineBreaksStoredAsBackslashN", "[S]\r\nK=old\r\nL=1\r\n", "S", "K", "one\r\ntwo\nthree\rfour",
                  "[S]\r\nK=one\\ntwo\\nthree\\nfour\r\nL=1\r\n"},
        WriteCase{"SpacesAroundNamesDropped", "", " S  ", "  K ", "V", "[S]\r\nK=V\r\n"}),
    PrintWriteCase);

// With no file, the result holds just the new section and key, each line ending in CRLF.
TEST(ProfileWriteFile, MissingFileIsCreatedWithTheOneSectionAndKey) {
    TempAppFolder folder;
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "V", folder.File("new.ini")));
    EXPECT_EQ(folder.Read("new.ini"), "[S]\r\nK=V\r\n");
}

// Builds a file from nothing. The fourth call uses other case and replaces E0's X in place,
// keeping the spelling X, instead of adding a key. A value with a line break reads back with a
// literal backslash-n, not a real break.
TEST(ProfileWriteFile, WrittenValuesReadBack) {
    TempAppFolder folder;
    const auto file = folder.File("level.ini");
    ASSERT_TRUE(WritePrivateProfileString("E0", "X", "100", file));
    ASSERT_TRUE(WritePrivateProfileString("E0", "Y", "200", file));
    ASSERT_TRUE(WritePrivateProfileString("E1", "X", "300", file));
    ASSERT_TRUE(WritePrivateProfileString("e0", "x", "150", file));
    ASSERT_TRUE(WritePrivateProfileString("B1", "T1", "Line one\r\nLine two", file));
    EXPECT_EQ(folder.Read("level.ini"),
              "[E0]\r\nX=150\r\nY=200\r\n[E1]\r\nX=300\r\n[B1]\r\nT1=Line one\\nLine two\r\n");
    EXPECT_EQ(GetPrivateProfileString("E0", "X", "", kBuffer, file), "150");
    EXPECT_EQ(GetPrivateProfileString("B1", "T1", "", kBuffer, file), "Line one\\nLine two");
}

// A section and key pair that the writer must refuse.
struct RefusedCase {
    const char* name;
    std::string section;
    std::string key;
};

// Lets gtest print a failing case by its name.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// No fixture member: the test makes its own folder.
class ProfileWriteRefused : public ::testing::TestWithParam<RefusedCase> {};

// A refused write returns false and touches nothing. An existing file keeps its bytes, and a
// missing one is not created.
TEST_P(ProfileWriteRefused, LeavesTheFileAsItWas) {
    TempAppFolder folder;
    const std::string before = "[S]\r\nK=1\r\n";
    folder.Write("level.ini", before);
    EXPECT_FALSE(WritePrivateProfileString(GetParam().section, GetParam().key, "V", folder.File("level.ini")));
    EXPECT_EQ(folder.Read("level.ini"), before);
    EXPECT_FALSE(WritePrivateProfileString(GetParam().section, GetParam().key, "V", folder.File("new.ini")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("new.ini")));
}

// Refused when the section is empty or all spaces, or holds CR, LF or a closing bracket. Also
// refused when the key is empty, holds CR, LF or an equals sign, or starts with a semicolon or an
// opening bracket.
INSTANTIATE_TEST_SUITE_P(
    Names, ProfileWriteRefused,
    ::testing::Values(RefusedCase{"EmptySection", "", "K"}, RefusedCase{"SpacesOnlySection", "   ", "K"},
                      RefusedCase{"SectionWithLf", "S\nT", "K"}, RefusedCase{"SectionWithCr", "S\rT", "K"},
                      RefusedCase{"SectionWithClosingBracket", "S]T", "K"}, RefusedCase{"EmptyKey", "S", ""},
                      RefusedCase{"KeyWithLf", "S", "K\nL"}, RefusedCase{"KeyWithCrLf", "S", "K\r\nL"},
                      RefusedCase{"KeyWithEquals", "S", "K=L"}, RefusedCase{"KeyReadingAsComment", "S", ";K"},
                      RefusedCase{"KeyReadingAsHeader", "S", "[K"}),
    [](const auto& info) { return std::string(info.param.name); });

// A write into a folder that does not exist fails and does not create the folder.
TEST(ProfileWriteFile, FolderThatDoesNotExistFails) {
    TempAppFolder folder;
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "V", folder.File("missing") / "level.ini"));
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing")));
}

// Something other than a regular file under the level's name is neither read
// (a pipe would block the reader) nor replaced.
TEST(ProfileWriteFile, PathThatIsNotARegularFileIsLeftAlone) {
    TempAppFolder folder;
    // mkfifo makes a named pipe under the file's name. ASSERT stops the test if that fails, since
    // the checks below would prove nothing about a path that is still missing.
    ASSERT_EQ(mkfifo(folder.File("level.ini").c_str(), 0644), 0);
    EXPECT_EQ(GetPrivateProfileString("S", "K", "def", kBuffer, folder.File("level.ini")), "def");
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "V", folder.File("level.ini")));
    // The pipe must still be a pipe and not have been replaced by a regular file.
    EXPECT_EQ(std::filesystem::status(folder.File("level.ini")).type(), std::filesystem::file_type::fifo);
}

TEST(ProfileWriteFile, ReplacedFileKeepsItsPermissions) {
    TempAppFolder folder;
    folder.Write("level.ini", "[S]\r\nK=1\r\n");
    using std::filesystem::perms;
    // Owner read-write plus group read, set explicitly so the check below compares against a known
    // mode rather than whatever defaults the folder gave.
    const perms mode = perms::owner_read | perms::owner_write | perms::group_read;
    std::filesystem::permissions(folder.File("level.ini"), mode);
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "2", folder.File("level.ini")));
    EXPECT_EQ(std::filesystem::status(folder.File("level.ini")).permissions(), mode);
}

// The link target is relative, so it resolves against the link's own folder to levels/level.ini.
// The write must change that target and leave the link a link, not replace it with a regular file.
TEST(ProfileWriteFile, LinkedFileIsUpdatedWhereItLives) {
    TempAppFolder folder;
    std::filesystem::create_directory(folder.File("levels"));
    folder.Write("levels/level.ini", "[S]\r\nK=1\r\n");
    std::filesystem::create_symlink("levels/level.ini", folder.File("level.ini"));
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "2", folder.File("level.ini")));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("level.ini")));
    EXPECT_EQ(folder.Read("levels/level.ini"), "[S]\r\nK=2\r\n");
}

// A file size limit makes every write past it fail, as a full disk would,
// even for a user whom permissions do not stop.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored first: under its default action a write past the limit ends the process,
    // but while ignored the write fails with an error instead. Only the soft limit is lowered. The
    // old limit and handler are kept for the destructor.
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse order, putting back the limit and then the handler.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // Not copyable, because each copy would restore the saved limit and handler again on
    // destruction.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    // Limit in force before construction, put back by the destructor.
    rlimit previous_{};
    // Handler in force before construction, put back by the destructor.
    void (*previousHandler_)(int) = nullptr;
};

// The old file has 12 + 2000 + 2 = 2014 bytes and the new value alone has 8000, so under a
// 4096-byte limit the old file fits but its replacement cannot be written. The limit lives in an
// inner scope so that the reads and folder listing afterwards run without it.
TEST(ProfileWriteFile, FailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
    TempAppFolder folder;
    const std::string before = "[S]\r\nK=old\r\n" + std::string(2000, ';') + "\r\n";
    folder.Write("level.ini", before);
    bool written = true;
    {
        FileSizeLimit limit(4096);
        written = WritePrivateProfileString("S", "K", std::string(8000, 'x'), folder.File("level.ini"));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(folder.Read("level.ini"), before);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"level.ini"});
}

// Same limit on a file that does not exist yet: the failed write leaves the folder empty, with
// neither the file nor any side file.
TEST(ProfileWriteFile, FailedWriteOfANewFileLeavesNothing) {
    TempAppFolder folder;
    bool written = true;
    {
        FileSizeLimit limit(4096);
        written = WritePrivateProfileString("S", "K", std::string(8000, 'x'), folder.File("new.ini"));
    }
    EXPECT_FALSE(written);
    EXPECT_TRUE(FolderEntries(folder.Path()).empty());
}

}  // namespace
