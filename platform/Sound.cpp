#include "platform/Sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace platform {

namespace {

SilentSoundDevice g_silent;
SoundDevice* g_device = &g_silent;

class QtSoundDevice final : public SoundDevice {
public:
    void PlayFile(const std::filesystem::path& wave) override {
        if (QMediaDevices::audioOutputs().isEmpty()) return;
        // One channel: the effect playing now is stopped and replaced.
        effect_ = std::make_unique<QSoundEffect>();
        effect_->setSource(QUrl::fromLocalFile(QString::fromStdString(wave.string())));
        effect_->play();
    }
    void PlayAlert() override {
        if (effect_) effect_->stop();
        QApplication::beep();
    }

private:
    std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace

std::unique_ptr<SoundDevice> MakeQtSoundDevice() { return std::make_unique<QtSoundDevice>(); }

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
