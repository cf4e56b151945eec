#pragma once
// Profile files: text files of [sections] and key=value lines, read and written
// by the rules of the platform the level files come from, so that files written
// there read the same here and files written here read the same there.
// Every call reads or writes the file on disk; nothing is cached.
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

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

// One reading of a profile file, for a caller that looks up many keys of the
// same moment's file: each Get answers as GetPrivateProfileString would have
// on the file as it was read.
class ProfileSnapshot {
public:
    explicit ProfileSnapshot(const std::filesystem::path& file);
    std::string Get(std::string_view section, std::string_view key, std::string_view def,
                    std::size_t bufferSize) const;

private:
    std::string bytes_;
    // Where each section name (folded) first appears; later namesakes are
    // never read.
    std::unordered_map<std::string, std::size_t> sections_;
};

struct ProfileWrite {
    std::string_view section;
    std::string_view key;
    std::string_view value;
};

// The writes applied in order, the file replaced once: it ends up with the
// bytes the single writes would leave one after another, and a failure leaves
// the old file whole, so a group is kept entirely or not at all. A write whose
// section or key cannot be stored is left out, as a single write would fail.
// Returns false when any write was left out or the file could not be replaced.
bool WritePrivateProfileStrings(std::span<const ProfileWrite> writes, const std::filesystem::path& file);

}  // namespace platform
