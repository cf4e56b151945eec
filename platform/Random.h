#pragma once
// The unseeded random-number source: the same sequence at every start.
namespace platform {

class RandomSource {
public:
    // The next value in [0, 1).
    float Rnd();
    void Reset() { state_ = kStart; }

private:
    static constexpr unsigned kStart = 327680u;
    unsigned state_ = kStart;
};

// The program-wide source.
float Rnd();

}  // namespace platform
