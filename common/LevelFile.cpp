#include "common/LevelFile.h"

#include "platform/AppFolder.h"
#include "platform/ProfileFile.h"
#include "platform/Sound.h"

namespace {
constexpr std::size_t kBufferLength = 255;
}

std::string ReadINI(const std::string& Section, const std::string& Key, const std::string& File) {
    return platform::GetPrivateProfileString(Section, Key, "", kBufferLength, platform::MapPath(File));
}

std::int16_t WriteINI(const std::string& Section, const std::string& Key, const std::string& Value,
                      const std::string& File) {
    return platform::WritePrivateProfileString(Section, Key, Value, platform::MapPath(File)) ? 1 : 0;
}

void PlayWave(const std::string& Name) {
    // Names come from level files too: one that would reach outside the
    // application folder plays nothing, and no alert tells of it.
    if (!platform::StaysInAppFolder(Name)) return;
    platform::PlaySoundAsync(platform::MapPath(platform::AppPath() + "\\" + Name + ".wav"));
}
