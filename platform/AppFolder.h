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

// True for a name that, joined to the application folder as the program does
// ("folder\name.ext"), names a file of that folder: no path separator, no
// drive colon, no control character (DEL included), and not "..". The empty
// name passes: it names the file of the extension alone. Names failing it,
// typed or read from a file, must not reach the file system.
bool StaysInAppFolder(std::string_view name);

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
