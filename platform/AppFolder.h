#pragma once
// The application folder (the executable's folder) and the rule that turns the
// program's "folder\name.ext" paths into files of this file system.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The application folder as text, without a trailing separator.
std::string AppPath();
void SetAppPath(const std::filesystem::path& folder);

// Maps a path the program built by joining the folder, "\" and a file name.
// Backslashes become separators; when no file of that exact name exists, an
// existing file of the same folder whose name differs only in letter case is
// taken, as file names do not depend on case where the levels come from.
std::filesystem::path MapPath(std::string_view programPath);

// True for a name an author may type for a level file: no path separator,
// no "..", not empty, no control character. Names failing it must not reach
// the file system.
bool IsSafeFileName(std::string_view name);

class ScopedAppPath {
public:
    explicit ScopedAppPath(const std::filesystem::path& folder);
    ~ScopedAppPath();
    ScopedAppPath(const ScopedAppPath&) = delete;
    ScopedAppPath& operator=(const ScopedAppPath&) = delete;

private:
    std::string previous_;
};

}  // namespace platform
