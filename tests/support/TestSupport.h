#pragma once
// Fixtures shared by the tests: a temporary application folder, a sound
// device that records what was asked of it, and small file helpers.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/AppFolder.h"
#include "platform/Sound.h"

namespace testing_support {

// A fresh empty folder, installed as the application folder while it lives.
class TempAppFolder {
public:
    TempAppFolder();
    ~TempAppFolder();
    TempAppFolder(const TempAppFolder&) = delete;
    TempAppFolder& operator=(const TempAppFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path File(const std::string& name) const { return path_ / name; }
    // The program's own spelling of a file in the folder: folder, "\", name.
    std::string ProgramPath(const std::string& name) const;

    void Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const;

private:
    std::filesystem::path path_;
    std::string previousAppPath_;
};

class RecordingSoundDevice final : public platform::SoundDevice {
public:
    void PlayFile(const std::filesystem::path& wave) override { played.push_back(wave.filename().string()); }
    void PlayAlert() override { played.push_back("<alert>"); }
    std::vector<std::string> played;  // file names, "<alert>" for the default sound
};

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace testing_support
