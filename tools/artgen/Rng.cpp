/*
 * Value noise on a wrapping lattice. The constructor fills a cellsX by cellsY grid with Unit()
 * values from the seed. At reads four lattice corners, wrapping indexes in both directions, and
 * blends them with smoothstep weights. Octaves builds layers whose cell counts double each time.
 * Fractal samples every layer at the same picture position and returns their amplitude-weighted
 * average.
 */
#include "Rng.h"

#include <cmath>

namespace artgen {

WrappingNoise::WrappingNoise(std::uint32_t seed, int cellsX, int cellsY) : cellsX_(cellsX), cellsY_(cellsY) {
    Rng rng(seed);
    values_.resize(static_cast<std::size_t>(cellsX) * static_cast<std::size_t>(cellsY));
    for (double& v : values_) v = rng.Unit();
}

double WrappingNoise::At(double u, double v) const {
    const double fu = std::floor(u), fv = std::floor(v);
    // Brings negative indexes back into range. For example, i = -1 with n = 20 gives ((-1 % 20) +
    // 20) % 20 = 19.
    const auto wrap = [](long long i, int n) { return static_cast<int>(((i % n) + n) % n); };
    // x1 wraps too, so the last column blends into column 0 and the seam is continuous.
    const int x0 = wrap(static_cast<long long>(fu), cellsX_), x1 = (x0 + 1) % cellsX_;
    const int y0 = wrap(static_cast<long long>(fv), cellsY_), y1 = (y0 + 1) % cellsY_;
    const auto smooth = [](double t) { return t * t * (3.0 - 2.0 * t); };
    // Eases the fraction so the slopes are flat at lattice points. For example, t = 0.25 becomes
    // 0.0625 * 2.5 = 0.15625.
    const double tx = smooth(u - fu), ty = smooth(v - fv);
    const auto at = [this](int x, int y) { return values_[static_cast<std::size_t>(y) * cellsX_ + x]; };
    const double top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * tx;
    const double bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * tx;
    return top + (bottom - top) * ty;
}

std::vector<WrappingNoise> WrappingNoise::Octaves(std::uint32_t seed, int cellsX, int cellsY, int count) {
    std::vector<WrappingNoise> octaves;
    // Octave i uses seed + 7919 * i and cellsX, cellsY shifted left by i. For example, 20 x 1
    // gives 20, 40, 80, 160 across.
    for (int i = 0; i < count; ++i) octaves.emplace_back(seed + 7919u * static_cast<std::uint32_t>(i), cellsX << i, cellsY << i);
    return octaves;
}

double WrappingNoise::Fractal(const std::vector<WrappingNoise>& octaves, double x, double y, double width,
                              double height) {
    double sum = 0, weight = 0, amplitude = 1;
    for (const WrappingNoise& n : octaves) {
        // x / width * cells scales the picture position into each octave's lattice, so all octaves
        // wrap at the same picture width.
        sum += amplitude * n.At(x / width * n.CellsX(), y / height * n.CellsY());
        weight += amplitude;
        // The weights run 1, 0.5, 0.25, ...; dividing by their sum keeps the average within At's
        // range.
        amplitude *= 0.5;
    }
    return sum / weight;
}

}  // namespace artgen
