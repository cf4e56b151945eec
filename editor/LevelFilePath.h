#pragma once
// The level file that the editor windows write: named by the options window's
// "File Name:" box at the moment of each access, with the author's name
// checked before it reaches the file system, and the writes of one action
// reported together when any of them fails.
#include <optional>
#include <span>
#include <string>

#include "platform/ProfileFile.h"
#include "platform/Prompts.h"

namespace editor {

// The message that refuses a level name.
std::string RefusedNameMessage(const std::string& name);

// Application folder, "\", name, ".ini". A name that could reach outside the
// application folder (platform::StaysInAppFolder) is refused: the author is
// told and nothing comes back. The empty name keeps its meaning, the file
// ".ini" in the application folder.
std::optional<std::string> LevelFilePath(const std::string& name, platform::Prompts& prompts);

// The message that reports failed writes of one action.
std::string WriteFailedMessage(const std::string& path);

// The writes of one author action on one level file.
class LevelWrites {
public:
    explicit LevelWrites(std::string path) : path_(std::move(path)) {}
    // Writes through WriteINI; false when this write failed.
    bool Write(const std::string& section, const std::string& key, const std::string& value);
    // Several writes made as one change of the file: all of them or none.
    bool WriteGroup(std::span<const platform::ProfileWrite> writes);
    bool Failed() const { return failed_; }
    const std::string& Path() const { return path_; }
    // Tells the author once when any write failed; true when all went through.
    bool Report(platform::Prompts& prompts) const;

private:
    std::string path_;
    bool failed_ = false;
};

}  // namespace editor
