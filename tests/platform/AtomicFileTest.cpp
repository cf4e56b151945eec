// Temporaries left behind by writers killed before their rename are cleared
// the next time the same file is written; nothing else is.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/AtomicFile.h"

namespace {

using testing_support::TempAppFolder;
namespace fs = std::filesystem;

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Another process that has created a temporary and holds it locked, as a
// writer does until its rename; it can be killed like one.
class LiveWriter {
public:
    explicit LiveWriter(const fs::path& temp) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            const char ok = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
            if (::write(ready[1], &ok, 1) != 1) ::_exit(1);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char ok = 'n';
        started_ = pid_ > 0 && ::read(ready[0], &ok, 1) == 1 && ok == 'y';
        ::close(ready[0]);
    }
    ~LiveWriter() { Kill(); }
    LiveWriter(const LiveWriter&) = delete;
    LiveWriter& operator=(const LiveWriter&) = delete;

    bool Started() const { return started_; }
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool started_ = false;
};

TEST(AbandonedTemporaries, ALeftoverOfAKilledWriterIsRemovedWhenTheFileIsNextWritten) {
    TempAppFolder folder;
    folder.Write("level.ini", "[S]\r\nK=1\r\n");
    folder.Write(".level.ini.1234567.tmp", "[S]\r\nK=");  // cut off where the writer died
    ASSERT_TRUE(platform::ReplaceFileAtomically(folder.File("level.ini"), "[S]\r\nK=2\r\n"));
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"level.ini"});
    EXPECT_EQ(folder.Read("level.ini"), "[S]\r\nK=2\r\n");
}

TEST(AbandonedTemporaries, OneHeldByALiveWriterIsKeptUntilThatWriterDies) {
    TempAppFolder folder;
    folder.Write("level.ini", "[S]\r\nK=1\r\n");
    LiveWriter writer(folder.File(".level.ini.42.tmp"));
    ASSERT_TRUE(writer.Started());
    ASSERT_TRUE(platform::ReplaceFileAtomically(folder.File("level.ini"), "[S]\r\nK=2\r\n"));
    EXPECT_EQ(Entries(folder.Path()), (std::vector<std::string>{".level.ini.42.tmp", "level.ini"}));

    writer.Kill();
    ASSERT_TRUE(platform::ReplaceFileAtomically(folder.File("level.ini"), "[S]\r\nK=3\r\n"));
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"level.ini"});
    EXPECT_EQ(folder.Read("level.ini"), "[S]\r\nK=3\r\n");
}

TEST(AbandonedTemporaries, OnlyTheProgramsOwnPatternForThatFileIsTouched) {
    TempAppFolder folder;
    folder.Write("level.ini", "[S]\r\nK=1\r\n");
    const std::vector<std::string> others = {
        ".level.ini.12a.tmp",     // not the program's numbering
        ".level.ini..tmp",        // no number
        ".level.ini.123.tmp.bak", // another ending
        ".level.ini.123.temp",
        "level.ini.123.tmp",      // not hidden
        ".LEVEL.INI.123.tmp",     // another file's name
        ".other.ini.123.tmp",     // another level's temporary
        ".level.ini.123.tmp.tmp",
        "notes.txt",
    };
    for (const std::string& name : others) folder.Write(name, "keep");
    fs::create_directory(folder.File(".level.ini.55.tmp"));               // a folder of that name
    fs::create_symlink("notes.txt", folder.File(".level.ini.66.tmp"));    // a link of that name
    folder.Write(".level.ini.777.tmp", "litter");

    ASSERT_TRUE(platform::ReplaceFileAtomically(folder.File("level.ini"), "[S]\r\nK=2\r\n"));

    std::vector<std::string> expected = others;
    expected.insert(expected.end(), {".level.ini.55.tmp", ".level.ini.66.tmp", "level.ini"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(folder.Path()), expected);
    for (const std::string& name : others) EXPECT_EQ(folder.Read(name), "keep") << name;
}

// Writes that run one after another through the same folder each leave the
// file whole and no temporary of their own.
TEST(AbandonedTemporaries, RepeatedWritesLeaveNothingBehind) {
    TempAppFolder folder;
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(platform::ReplaceFileAtomically(folder.File("level.ini"), "[S]\r\nK=" + std::to_string(i) + "\r\n"));
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"level.ini"});
    EXPECT_EQ(folder.Read("level.ini"), "[S]\r\nK=19\r\n");
}

}  // namespace
