/*
 * Turns a level name into an .ini path in the program's folder, refusing with a message any name
 * that StaysInAppFolder rejects. LevelWrites records write failures so that a caller shows one
 * message after all its writes.
 */
#include "editor/LevelFilePath.h"

#include "common/LevelFile.h"
#include "platform/AppFolder.h"

namespace editor {

std::string RefusedNameMessage(const std::string& name) {
    return "The file name \"" + name +
           "\" cannot be used: a level name may not hold \\, /, : or control characters, nor be \"..\".";
}

// Example: "level1" gives AppPath() + "\level1.ini". On a refusal no value is returned, so callers
// stop before writing.
std::optional<std::string> LevelFilePath(const std::string& name, platform::Prompts& prompts) {
    if (!platform::StaysInAppFolder(name)) {
        prompts.MsgBox(RefusedNameMessage(name));
        return std::nullopt;
    }
    return platform::AppPath() + "\\" + name + ".ini";
}

std::string WriteFailedMessage(const std::string& path) {
    return "The level file \"" + path + "\" could not be written. Check that its folder can be written to.";
}

// Write passes the unmapped path to WriteINI, while WriteGroup maps it first.
bool LevelWrites::Write(const std::string& section, const std::string& key, const std::string& value) {
    const bool ok = WriteINI(section, key, value, path_) != 0;
    if (!ok) failed_ = true;
    return ok;
}

bool LevelWrites::WriteGroup(std::span<const platform::ProfileWrite> writes) {
    const bool ok = platform::WritePrivateProfileStrings(writes, platform::MapPath(path_));
    if (!ok) failed_ = true;
    return ok;
}

// Nothing shown clears failed_, so one failed write makes this report and return false.
bool LevelWrites::Report(platform::Prompts& prompts) const {
    if (failed_) prompts.MsgBox(WriteFailedMessage(path_));
    return !failed_;
}

}  // namespace editor
