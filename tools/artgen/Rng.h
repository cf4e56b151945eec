#pragma once
// Fixed-seed randomness for the artwork. Only the engine's raw 32-bit output
// is used, turned into numbers by our own arithmetic, so every platform draws
// the same pixels (the standard distributions differ between libraries).
#include <cstdint>
#include <random>
#include <vector>

namespace artgen {

class Rng {
public:
    explicit Rng(std::uint32_t seed) : engine_(seed) {}
    double Unit() { return static_cast<double>(engine_()) / 4294967296.0; }  // [0, 1)
    double Range(double low, double high) { return low + (high - low) * Unit(); }
    int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }

private:
    std::mt19937 engine_;
};

// Smooth value noise on a lattice that wraps in both directions, so a picture
// whose width is a whole number of lattice cells repeats without a seam.
class WrappingNoise {
public:
    WrappingNoise(std::uint32_t seed, int cellsX, int cellsY);
    // u, v in lattice cells; the result lies in [0, 1).
    double At(double u, double v) const;
    // Several octaves, each with twice the cells of the one before, over a
    // picture of the given size; the result lies roughly in [0, 1).
    static double Fractal(const std::vector<WrappingNoise>& octaves, double x, double y, double width,
                          double height);
    static std::vector<WrappingNoise> Octaves(std::uint32_t seed, int cellsX, int cellsY, int count);
    int CellsX() const { return cellsX_; }
    int CellsY() const { return cellsY_; }

private:
    int cellsX_;
    int cellsY_;
    std::vector<double> values_;
};

}  // namespace artgen
