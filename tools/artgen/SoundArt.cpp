/*
 * Synthesises each of the game's four sounds as a vector of samples at kSampleRate, then packs
 * each into an in-memory mono 16-bit .wav file. Every generator follows the same pattern: allocate
 * silence of a fixed length, walk it sample by sample mixing noise from a fixed-seed Rng, shaped
 * by LowPass filters and exponential envelopes, with swept sine or saw tones, then apply Fade.
 * WaveFile normalises each result to its own peak, so a generator's absolute level does not
 * matter, only the balance of parts within one sound.
 */
#include "SoundArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "Rng.h"

namespace artgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

std::vector<double> Silence(double seconds) {
    return std::vector<double>(static_cast<std::size_t>(seconds * kSampleRate), 0.0);
}

double Time(std::size_t i) { return static_cast<double>(i) / kSampleRate; }

// One-pole low-pass filter whose cut-off may change per sample.
class LowPass {
public:
    // a is the fraction of the gap to the input closed per sample; at 500 Hz and 22050 Hz, a = 1 -
    // exp(-0.1425) ≈ 0.133. Each instance keeps its own state_, so every signal path needs its own
    // filter.
    double Step(double in, double cutoff) {
        const double a = 1 - std::exp(-kTwoPi * cutoff / kSampleRate);
        state_ += a * (in - state_);
        return state_;
    }

private:
    double state_ = 0;
};

// Short fades at both ends, so no sound starts or stops with a click.
void Fade(std::vector<double>& s, double inSeconds, double outSeconds) {
    const std::size_t in = static_cast<std::size_t>(inSeconds * kSampleRate);
    const std::size_t out = static_cast<std::size_t>(outSeconds * kSampleRate);
    // A length of zero skips its loop, so there is no division by zero. At 22050 Hz, 0.001 s gives
    // a 22-sample ramp; the fade-out runs backwards from the last sample, which is scaled to 0.
    for (std::size_t i = 0; i < in && i < s.size(); ++i) s[i] *= static_cast<double>(i) / in;
    for (std::size_t i = 0; i < out && i < s.size(); ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / out;
}

std::vector<double> Shotgun() {
    auto s = Silence(0.5);
    Rng rng(1);
    LowPass blast, body;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = Time(i);
        const double noise = rng.Unit() * 2 - 1;
        // The filter opens at 6400 Hz and closes towards 400 Hz, so the crack dulls as it fades
        // with its 70 ms decay.
        const double crack = blast.Step(noise, 6000 * std::exp(-t * 18) + 400) * std::exp(-t / 0.07);
        // The phase 110t - 60t² gives a frequency of 110 - 120t, falling from 110 Hz to 50 Hz by
        // the end at 0.5 s.
        const double thump = std::sin(kTwoPi * (110 * t - 60 * t * t)) * std::exp(-t / 0.06);
        const double tail = body.Step(noise, 500) * std::exp(-t / 0.18) * 0.8;
        s[i] = crack + 0.9 * thump + tail;
    }
    Fade(s, 0.001, 0.05);
    return s;
}

std::vector<double> AtomicBomb() {
    auto s = Silence(1.6);
    Rng rng(2);
    LowPass rumble, rumble2, whoosh;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = Time(i);
        const double noise = rng.Unit() * 2 - 1;
        // Rises with a 20 ms constant and decays with a 0.55 s constant, so the blast does not
        // start at full level.
        const double envelope = (1 - std::exp(-t / 0.02)) * std::exp(-t / 0.55);
        // Two filters in series cut the highs more steeply than one; what is left is far quieter
        // than the raw noise, hence the factor 6.
        const double deep = rumble2.Step(rumble.Step(noise, 180), 120) * 6;
        // Frequency 55 - 16t, from 55 Hz down to about 29 Hz at 1.6 s.
        const double boom = std::sin(kTwoPi * (55 * t - 8 * t * t)) * std::exp(-t / 0.35);
        // A rising rush of air on top of the blast.
        const double rush = whoosh.Step(noise, 300 + 2500 * std::min(t / 0.8, 1.0)) * std::exp(-t / 0.6) * 0.5;
        // The last factor fades the rush in over about 0.1 s, so it follows the blast instead of
        // starting with it.
        s[i] = envelope * deep + 0.8 * boom + rush * (1 - std::exp(-t / 0.1));
    }
    Fade(s, 0.002, 0.2);
    return s;
}

std::vector<double> Explosion() {
    auto s = Silence(0.9);
    Rng rng(3);
    LowPass body, crackle;
    double sparkle = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = Time(i);
        const double noise = rng.Unit() * 2 - 1;
        const double blast = body.Step(noise, 2800 * std::exp(-t * 5) + 200) * std::exp(-t / 0.25) * 2;
        // Crackling debris: sparse clicks that die away.
        if (rng.Unit() < 0.004 * std::exp(-t / 0.3)) sparkle = rng.Range(0.3, 0.8);
        // A click starts with a chance of 0.004 per sample at first, about 88 a second, thinning
        // with a 0.3 s constant; each decays by 0.93 per sample, down to 0.11 of its level after
        // 30 samples (about 1.4 ms). Each click draws extra numbers from rng, shifting the noise
        // that follows.
        sparkle *= 0.93;
        const double crack = crackle.Step(sparkle * noise, 3000);
        // Frequency 70 - 40t, from 70 Hz down to 34 Hz at 0.9 s.
        const double thump = std::sin(kTwoPi * (70 * t - 20 * t * t)) * std::exp(-t / 0.12);
        s[i] = blast + crack + thump;
    }
    Fade(s, 0.001, 0.15);
    return s;
}

std::vector<double> ElectronicDoor() {
    auto s = Silence(0.75);
    Rng rng(4);
    LowPass hissLow, clunkLow;
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = Time(i);
        const double noise = rng.Unit() * 2 - 1;
        // A pneumatic hiss: noise less its low part.
        const double hiss = (noise - hissLow.Step(noise, 2500)) * std::exp(-t / 0.09) * 0.9;
        // The servo's whine rising as the door slides, with a little wobble.
        const double frequency = 260 + 380 * std::min(t / 0.55, 1.0) + 12 * std::sin(kTwoPi * 9 * t);
        // The frequency rises from 260 to 640 Hz over 0.55 s, with a ±12 Hz wobble at 9 Hz;
        // accumulating the phase, rather than multiplying frequency by t, keeps the wave
        // continuous while the frequency changes.
        phase += frequency / kSampleRate;
        // The fractional part of the phase, 0 up to 1, maps to a ramp from -1 up to just under 1.
        const double saw = 2 * (phase - std::floor(phase)) - 1;
        // Ramps in over 50 ms, then from 0.6 s dies with a 20 ms constant as the clunk begins.
        const double whine = saw * 0.35 * (t < 0.6 ? std::min(t / 0.05, 1.0) : std::exp(-(t - 0.6) / 0.02));
        // The clunk as it stops.
        const double c = t - 0.6;
        // Before 0.6 s clunkLow is never stepped, so its state starts from zero when the clunk
        // begins.
        const double clunk =
            c < 0 ? 0 : clunkLow.Step(noise, 400) * 3 * std::exp(-c / 0.03) + std::sin(kTwoPi * 90 * c) * std::exp(-c / 0.04);
        s[i] = hiss + whine + clunk;
    }
    Fade(s, 0.002, 0.05);
    return s;
}

// Writes the low bytes of value, least significant first: 22050 (0x5622) with bytes = 4 becomes 22
// 56 00 00.
void PutLittleEndian(QByteArray& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

// Writes the 44-byte header, then the samples. If every sample is zero, or there are none, gain is
// 0 and the data is silence.
QByteArray WaveFile(const std::vector<double>& samples) {
    double peak = 0;
    for (double v : samples) peak = std::max(peak, std::abs(v));
    // For example a peak of 2.5 gives a gain of about 11796, so that sample becomes 29490.
    const double gain = peak > 0 ? 0.9 * 32767 / peak : 0;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    QByteArray out;
    out.append("RIFF");
    // The RIFF size counts everything after these first 8 bytes: 36 header bytes plus the data;
    // the 0.5 s shotgun has 11025 samples, 22050 data bytes and 22086 here.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.append("WAVEfmt ");
    PutLittleEndian(out, 16, 4);              // format chunk size
    PutLittleEndian(out, 1, 2);               // PCM
    PutLittleEndian(out, 1, 2);               // mono
    PutLittleEndian(out, kSampleRate, 4);
    PutLittleEndian(out, kSampleRate * 2, 4);  // bytes per second
    PutLittleEndian(out, 2, 2);               // bytes per sample frame
    PutLittleEndian(out, 16, 2);              // bits per sample
    out.append("data");
    PutLittleEndian(out, dataBytes, 4);
    for (double v : samples) {
        const long sample = std::lround(std::clamp(v * gain, -32768.0, 32767.0));
        // Casting through int16 keeps the two's complement form, and the mask keeps two bytes: -1
        // is written as FF FF.
        PutLittleEndian(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(sample)) & 0xFFFF, 2);
    }
    return out;
}

std::vector<Wave> Sounds() {
    // Each call runs all four generators afresh; with their fixed seeds, repeated calls give the
    // same bytes.
    return {{"shotgun", WaveFile(Shotgun())},
            {"atomicbomb", WaveFile(AtomicBomb())},
            {"explosion", WaveFile(Explosion())},
            {"electronicdoor", WaveFile(ElectronicDoor())}};
}

}  // namespace artgen
