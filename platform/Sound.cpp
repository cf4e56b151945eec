#include "platform/Sound.h"

#include <QApplication>
#include <QLibrary>
#include <QObject>
#include <QString>
#include <QTimer>
#include <thread>

#include "platform/QuietMessages.h"

namespace platform {

namespace {

SilentSoundDevice g_silent;
SoundDevice* g_device = &g_silent;

// Plays through the Qt Multimedia module (platform/sound), which is loaded on
// another thread once the event loop runs, that is after the first window is
// shown; the device is made on this thread as soon as the load is done, so the
// player learns at start-up, in one line, when there is no sound. The first
// sound waits for the load if it is still going on; without the module or a
// sound output the program runs on silently, the alert sound aside.
class ModuleSoundDevice final : public SoundDevice {
public:
    ModuleSoundDevice() { QTimer::singleShot(0, &context_, [this] { StartLoading(); }); }
    ~ModuleSoundDevice() override {
        if (loader_.joinable()) loader_.join();
        device_.reset();  // the module itself stays loaded: Qt's libraries are not unloaded while Qt runs
    }
    ModuleSoundDevice(const ModuleSoundDevice&) = delete;
    ModuleSoundDevice& operator=(const ModuleSoundDevice&) = delete;

    void PlayFile(const std::filesystem::path& wave) override {
        if (SoundDevice* device = Device()) device->PlayFile(wave);
    }
    void PlayAlert() override {
        if (SoundDevice* device = Device())
            device->PlayAlert();
        else
            QApplication::beep();
    }

private:
    using Make = SoundDevice* (*)();

    void StartLoading() {
        if (started_) return;
        started_ = true;
        loader_ = std::thread([this] {
            make_ = Load(library_);
            QMetaObject::invokeMethod(&context_, [this] { Device(); }, Qt::QueuedConnection);
        });
    }

    static Make Load(QLibrary& library) {
        const QString name = QStringLiteral(ZENTROB_SOUND_MODULE_NAME);
        for (const QString& folder : {QCoreApplication::applicationDirPath(), QStringLiteral(ZENTROB_SOUND_MODULE_DIR)}) {
            library.setFileName(folder + "/" + name);
            if (!library.load()) continue;
            if (const auto make = reinterpret_cast<Make>(library.resolve("zentrob_make_sound_device"))) return make;
            library.unload();
        }
        return nullptr;
    }

    SoundDevice* Device() {
        if (!asked_) {
            asked_ = true;
            StartLoading();
            loader_.join();
            if (make_) device_.reset(make_());
            if (!device_) SayRunningWithoutSound();
        }
        return device_.get();
    }

    QObject context_;  // cancels the pending start of the load with the device
    QLibrary library_;
    std::thread loader_;
    Make make_ = nullptr;
    bool started_ = false;
    bool asked_ = false;
    std::unique_ptr<SoundDevice> device_;
};

}  // namespace

std::unique_ptr<SoundDevice> MakeQtSoundDevice() { return std::make_unique<ModuleSoundDevice>(); }

void InstallSoundDevice(SoundDevice* device) { g_device = device ? device : &g_silent; }

SoundDevice& CurrentSoundDevice() { return *g_device; }

void PlaySoundAsync(const std::filesystem::path& wave) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(wave, ec))
        g_device->PlayFile(wave);
    else
        g_device->PlayAlert();
}

}  // namespace platform
