#pragma once
// Asynchronous wave playback on one channel: a new sound cuts off the one
// playing; a file that is missing plays the desktop's alert sound instead.
#include <filesystem>
#include <memory>

namespace platform {

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    virtual void PlayFile(const std::filesystem::path& wave) = 0;  // returns at once
    virtual void PlayAlert() = 0;                                  // the default sound
};

// Plays nothing; the device in force until the program installs a real one.
class SilentSoundDevice final : public SoundDevice {
public:
    void PlayFile(const std::filesystem::path&) override {}
    void PlayAlert() override {}
};

// Qt Multimedia playback, loaded after start-up; runs on silently when there
// is no audio output or the playback module cannot be loaded.
std::unique_ptr<SoundDevice> MakeQtSoundDevice();

void InstallSoundDevice(SoundDevice* device);  // nullptr restores the silent one
SoundDevice& CurrentSoundDevice();

// Starts the wave file and returns at once; falls back to the alert sound
// when the file does not exist.
void PlaySoundAsync(const std::filesystem::path& wave);

class ScopedSoundDevice {
public:
    explicit ScopedSoundDevice(SoundDevice& device) { InstallSoundDevice(&device); }
    ~ScopedSoundDevice() { InstallSoundDevice(nullptr); }
    ScopedSoundDevice(const ScopedSoundDevice&) = delete;
    ScopedSoundDevice& operator=(const ScopedSoundDevice&) = delete;
};

}  // namespace platform
