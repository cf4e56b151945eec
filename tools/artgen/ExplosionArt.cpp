/*
 * Paints explosion frames pixel by pixel. SetA or SetB turns a frame index into a Look of
 * overlapping circles with a heat, a breakup share and a seed. Render colours each pixel inside
 * the noise-warped circles with FireColour, according to its relative distance from the nearest
 * centre. Every pixel is either fully opaque or left transparent.
 */
#include "ExplosionArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Paint.h"
#include "Rng.h"

namespace artgen {

namespace {

struct Blob {
    double x, y, radius;
};

struct Look {
    std::vector<Blob> blobs;
    double heat;     // 1 white-hot core, 0 smoke
    double breakup;  // share of the cloud already torn into holes
    std::uint32_t seed;
    int visibleWidth, visibleHeight;  // only this part of the frame is ever drawn
};

QColor FireColour(double t, double heat) {
    // t: 0 at the centre, 1 at the edge.
    const QColor hot[] = {QColor(255, 255, 235), QColor(255, 236, 120), QColor(255, 160, 30), QColor(230, 60, 10),
                          QColor(140, 24, 8)};
    // The distance is pushed outward as heat drops, then spread over the five stops. Heat 1 at t
    // 0.5 gives 2, pure orange; heat 0.1 at t 0 gives 3.24, between red and dark red.
    const double at = std::clamp(t + (1 - heat) * 0.9, 0.0, 1.0) * 4;
    const int i = std::min(3, static_cast<int>(at));
    QColor c = Mix(hot[i], hot[i + 1], at - i);
    const QColor smoke(96, 80, 72);
    // Smoke is mixed in only below heat 0.6, at most 85 percent: heat 0.1 mixes in 70 percent.
    return Mix(c, smoke, std::clamp((0.6 - heat) * 1.4, 0.0, 0.85));
}

QImage Render(const QSize& size, const Look& look) {
    QImage canvas = Canvas(size.width(), size.height());
    const auto shape = WrappingNoise::Octaves(look.seed, 6, 6, 3);
    const auto holes = WrappingNoise::Octaves(look.seed + 1, 5, 5, 3);
    for (int y = 0; y < std::min(size.height(), look.visibleHeight); ++y) {
        auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = 0; x < std::min(size.width(), look.visibleWidth); ++x) {
            const double edgeNoise = WrappingNoise::Fractal(shape, x, y, size.width(), size.height());
            double best = 1e9;
            for (const Blob& b : look.blobs) {
                // The distance is in units of the circle's radius, scaled by 0.78 plus 0.45 times
                // the edge noise, so the rim wobbles. The smallest value over all circles counts,
                // and at 1 or more the pixel stays transparent.
                const double d = std::hypot(x - b.x, y - b.y) / (b.radius * (0.78 + 0.45 * edgeNoise));
                best = std::min(best, d);
            }
            if (best >= 1) continue;
            // A hole needs noise below breakup times (0.4 + distance), so holes open more readily
            // toward the rim.
            if (look.breakup > 0 &&
                WrappingNoise::Fractal(holes, x, y, size.width(), size.height()) < look.breakup * (0.4 + best))
                continue;
            const QColor c = FireColour(best, look.heat);
            row[x] = qRgba(c.red(), c.green(), c.blue(), 255);
        }
    }
    return canvas;
}

// The fireball of set A grows through indices 14 to 30 and fades through 0
// to 10; index 12 keeps a few last sparks at the top.
Look SetA(int index) {
    // Starts hot and whole with a seed per index; only the top 76 of the 100 rows are drawn.
    Look look{{}, 1, 0, static_cast<std::uint32_t>(900 + index), 71, 76};
    // With no circles, Render leaves the frame empty for the sparks.
    if (index == 12) return look;
    double radius;
    if (index >= 14) {
        const double g = (index - 14) / 16.0;
        // Index 22 gives g 0.5 and radius 7 + 25 x 0.616 = 22.4.
        radius = 7 + 25 * std::pow(g, 0.7);
    } else {
        const double f = index / 10.0;
        radius = 32 + 3 * f;
        look.heat = 0.85 - 0.75 * f;
        look.breakup = 0.12 + 0.7 * f;
    }
    // Fading frames rise 0.6 pixels per index, 6 pixels by index 10.
    const double rise = index < 14 ? index * 0.6 : 0;
    look.blobs = {{35, 40 - rise, radius}, {27, 34 - rise, radius * 0.55}, {45, 33 - rise, radius * 0.5}};
    return look;
}

// Set B: a larger blast of several fireballs, growing through 32 to 46 and
// fading through 48 to 60; only the left 149 columns are drawn.
Look SetB(int index) {
    Look look{{}, 1, 0, static_cast<std::uint32_t>(950 + index), 149, 107};
    double radius;
    if (index <= 46) {
        const double g = (index - 32) / 14.0;
        radius = 10 + 40 * std::pow(g, 0.7);
    } else {
        const double f = (index - 48) / 12.0;
        radius = 50 + 3 * f;
        look.heat = 0.85 - 0.8 * f;
        look.breakup = 0.12 + 0.72 * f;
    }
    const double rise = index >= 48 ? (index - 46) * 0.8 : 0;
    look.blobs = {{74, 56 - rise, radius},
                  {50, 50 - rise, radius * 0.55},
                  {100, 48 - rise, radius * 0.55},
                  {74, 36 - rise, radius * 0.6}};
    return look;
}

void Sparks(QImage& canvas, std::uint32_t seed) {
    QPainter p(&canvas);
    Prepare(p);
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        p.setBrush(i % 2 ? QColor(255, 200, 60) : QColor(255, 250, 210));
        p.drawEllipse(QPointF(rng.Range(12, 60), rng.Range(4, 24)), 1.6, 1.6);
    }
}

}  // namespace

QSize ExplosionFrameSize(int index) {
    if (index < 32) return {71, 100};
    // Set B frames are 152 wide except at indices 39 and 49, which are 151.
    return {(index == 39 || index == 49) ? 151 : 152, 107};
}

QImage ExplosionCanvas(int pictureIndex) {
    const QSize size = ExplosionFrameSize(pictureIndex);
    if (pictureIndex < 32) {
        QImage canvas = Render(size, SetA(pictureIndex));
        if (pictureIndex == 12) Sparks(canvas, 912);
        return canvas;
    }
    return Render(size, SetB(pictureIndex));
}

}  // namespace artgen
