#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>

namespace platform {

namespace {

// Qt's QSaveFile would be the obvious tool, but it neither syncs the data to
// the disk nor notices a write that fails while its buffer is flushed (it
// then renames the cut-off file into place), so the few system calls are made
// here directly.

class TempFile {
public:
    explicit TempFile(const std::filesystem::path& target) {
        std::random_device rd;
        const std::string base = "." + target.filename().string() + ".";
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            path_ = target.parent_path() / (base + std::to_string(rd()) + ".tmp");
            // 0666 lets the umask decide, as for any new file of the program.
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        created_ = fd_ >= 0;
    }
    ~TempFile() {
        if (fd_ >= 0) ::close(fd_);
        if (created_ && !renamed_) ::unlink(path_.c_str());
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
    std::filesystem::path path_;
    int fd_ = -1;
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
    return true;
}

}  // namespace platform
