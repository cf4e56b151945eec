// Qt Multimedia playback, built as a module of its own: Qt Multimedia and the
// sound libraries it brings (PulseAudio's among them) are loaded once the
// program is running rather than before its window can appear.
#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <memory>

#include "platform/Sound.h"

namespace {

// Runs on silently when there is no audio output (no sound server, say).
class QtSoundDevice final : public platform::SoundDevice {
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

// No device where there is no audio output: the program then says once that
// it runs without sound.
extern "C" __attribute__((visibility("default"))) platform::SoundDevice* zentrob_make_sound_device() {
    if (QMediaDevices::audioOutputs().isEmpty()) return nullptr;
    return new QtSoundDevice;
}
