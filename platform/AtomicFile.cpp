#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <string>
#include <system_error>

namespace platform {

namespace {

// Qt's QSaveFile would be the obvious tool, but it neither syncs the data to
// the disk nor notices a write that fails while its buffer is flushed (it
// then renames the cut-off file into place), so the few system calls are made
// here directly.

// The temporary file of a write of "name" is ".name.<digits>.tmp". A writer
// killed before its rename leaves it behind; the writer holds an exclusive
// lock on it from creation until after the rename, and the system drops the
// lock when the writer dies, so a temporary nobody holds locked is litter.
std::string TempPrefix(const std::filesystem::path& target) { return "." + target.filename().string() + "."; }
constexpr std::string_view kTempSuffix = ".tmp";

bool IsTempNameOf(const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() + kTempSuffix.size() || !name.starts_with(prefix) || !name.ends_with(kTempSuffix))
        return false;
    const std::string_view digits =
        std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - kTempSuffix.size());
    return digits.size() <= 20 && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Still the file that this descriptor has open, under that name?
bool NamesOpenFile(const std::filesystem::path& path, int fd) {
    struct stat byName {}, byFd {};
    return ::lstat(path.c_str(), &byName) == 0 && ::fstat(fd, &byFd) == 0 && SameFile(byName, byFd);
}

// Removes the leftover temporaries of earlier writes of the target that no
// live writer holds. Anything else in the folder is left alone, as is any
// name that is not a plain file of the program's own pattern.
void RemoveAbandonedTemporaries(const std::filesystem::path& folder, const std::filesystem::path& target) {
    const std::string prefix = TempPrefix(target);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path path = it->path();
        if (!IsTempNameOf(path.filename().string(), prefix)) continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            NamesOpenFile(path, fd))
            ::unlink(path.c_str());
        ::close(fd);
    }
}

class TempFile {
public:
    explicit TempFile(const std::filesystem::path& target) {
        std::random_device rd;
        const std::string prefix = TempPrefix(target);
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            path_ = target.parent_path() / (prefix + std::to_string(rd()) + std::string(kTempSuffix));
            // 0666 lets the umask decide, as for any new file of the program.
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST) break;
            if (fd_ >= 0 && !Claim()) {
                // Another write's clean-up took it between creation and lock.
                ::close(fd_);
                fd_ = -1;
            }
        }
        created_ = fd_ >= 0;
    }
    ~TempFile() {
        if (fd_ >= 0) ::close(fd_);
        if (created_ && !renamed_) ::unlink(path_.c_str());
        if (lockFd_ >= 0) ::close(lockFd_);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }

    bool WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    bool CopyPermissionsOf(const std::filesystem::path& file) {
        struct stat st {};
        if (::stat(file.c_str(), &st) != 0) return errno == ENOENT;  // a new file keeps the umask's choice
        return ::fchmod(fd_, st.st_mode & 07777) == 0;
    }

    // The lock lives on in a second descriptor until after the rename, so
    // that closing the written one can still report a failed write.
    bool SyncAndClose() {
        const bool synced = ::fsync(fd_) == 0;
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        return synced && closed;
    }

    bool RenameOver(const std::filesystem::path& target) {
        renamed_ = ::rename(path_.c_str(), target.c_str()) == 0;
        return renamed_;
    }

private:
    // Locks the new file and checks that it still bears its name. Where the
    // file system has no locks, the write goes on without one (and nobody
    // else can lock the file either, so it is never taken for litter).
    bool Claim() {
        lockFd_ = ::dup(fd_);
        if (lockFd_ < 0) return true;
        if (::flock(lockFd_, LOCK_EX) != 0) return true;
        if (NamesOpenFile(path_, lockFd_)) return true;
        ::close(lockFd_);
        lockFd_ = -1;
        return false;
    }

    std::filesystem::path path_;
    int fd_ = -1;
    int lockFd_ = -1;  // holds the lock from creation until after the rename
    bool created_ = false;  // only a file this object made may be removed
    bool renamed_ = false;
};

// The rename itself lives in the folder; syncing the folder makes it last
// through a power cut. Failing that is no reason to report the write failed.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    // A linked level file is updated where it lives instead of being
    // replaced by a plain copy.
    std::error_code ec;
    std::filesystem::path target = file;
    if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::symlink) {
        target = std::filesystem::canonical(file, ec);
        if (ec) return false;
    }
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";

    TempFile temp(folder / target.filename());
    if (!temp.IsOpen()) return false;
    if (!temp.WriteAll(bytes) || !temp.CopyPermissionsOf(target) || !temp.SyncAndClose()) return false;
    if (!temp.RenameOver(target)) return false;
    SyncFolder(folder);
    RemoveAbandonedTemporaries(folder, target);
    return true;
}

}  // namespace platform
