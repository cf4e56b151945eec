#pragma once
// Profile files: text files of [sections] and key=value lines, read and written
// by the rules of the platform the level files come from, so that files written
// there read the same here and files written here read the same there.
// Every call reads or writes the file on disk; nothing is cached.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The value of key in section, or def when the file, the section or the key
// is missing. Like a caller's buffer of bufferSize characters, at most
// bufferSize - 1 characters come back (one place is kept for the terminator).
std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view def,
                                    std::size_t bufferSize, const std::filesystem::path& file);

// Sets key in section to value, creating the file and the section as needed.
// The file is replaced atomically (written beside it, flushed, renamed over
// it), so a failure leaves the old file whole. Returns false when nothing
// could be written.
bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::filesystem::path& file);

}  // namespace platform
