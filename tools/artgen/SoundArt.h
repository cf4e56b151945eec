#pragma once
// The game's four wave sounds, synthesised: 16-bit PCM, mono, 22050 Hz,
// normalised, the same bytes on every run.
#include <QByteArray>
#include <string>
#include <vector>

namespace artgen {

struct Wave {
    std::string name;  // without folder and extension, as the game asks for it
    QByteArray bytes;  // the whole .wav file
};

constexpr int kSampleRate = 22050;

std::vector<Wave> Sounds();
// A .wav file of the samples, scaled so the loudest reaches 90% of full scale.
QByteArray WaveFile(const std::vector<double>& samples);

}  // namespace artgen
