/*
 * Paints the scenery. Background computes an opaque 1000 x 370 panorama pixel by pixel. It starts
 * from a sky gradient with noise clouds. A far ridge, a near ridge and a line of hills follow,
 * each overwriting everything below its line. All ridge terms and noise lattices wrap over the
 * 1000-pixel width, so the panorama tiles sideways. ForegroundCanvas paints a transparent 800 x
 * 174 strip of pines above a ground band. Each tree is repeated one width to the left and right,
 * so the strip also tiles.
 */
#include "SceneryArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Paint.h"
#include "Rng.h"

namespace artgen {

namespace {

constexpr int kBackWidth = 1000;
constexpr int kBackHeight = 370;
constexpr double kTwoPi = 2 * std::numbers::pi;

// A ridge line whose every term has a whole number of periods across the
// picture, so it wraps. Sharp peaks come from 1 - |sin|. Even frequencies
// dominate: the right half of the panorama largely repeats the left.
struct Ridge {
    // The screen row of the ridge before any terms. Each term lifts the line by lowering y.
    double base;
    struct Term {
        int k;
        double amplitude;
        double phase;
        bool peaked;
    };
    std::vector<Term> terms;
    std::vector<WrappingNoise> roughness;
    double roughAmplitude;

    // The angle is pi * k * x / 1000 + phase, and both |sin a| and sin 2a repeat every 1000 / k
    // pixels. With k = 2, peaks come every 500 pixels, where sin a = 0 lifts the line by the full
    // amplitude.
    double At(double x) const {
        double y = base;
        for (const Term& t : terms) {
            const double a = std::numbers::pi * t.k * x / kBackWidth + t.phase;
            y -= t.peaked ? t.amplitude * (1 - std::abs(std::sin(a))) : t.amplitude * std::sin(2 * a);
        }
        // Roughness is centred on zero by subtracting 0.5. Sampling with height 1 and y 0 reads
        // along a single lattice row.
        y -= roughAmplitude * (WrappingNoise::Fractal(roughness, x, 0, kBackWidth, 1) - 0.5);
        return y;
    }
};

Ridge MakeRidge(std::uint32_t seed, double base, std::initializer_list<std::pair<int, double>> peaks,
                double roughAmplitude) {
    Rng rng(seed);
    // The aggregate fields go in order: base, no terms yet, four roughness octaves of 20 to 160
    // cells across, and the amplitude.
    Ridge r{base, {}, WrappingNoise::Octaves(seed + 11, 20, 1, 4), roughAmplitude};
    // Each listed peak term gets a random phase from the ridge's own seed.
    for (const auto& [k, amplitude] : peaks) r.terms.push_back({k, amplitude, rng.Range(0, kTwoPi), true});
    // Every ridge also gets a gentle k = 4 sine wave of amplitude 6.
    r.terms.push_back({4, 6, rng.Range(0, kTwoPi), false});
    return r;
}

// Blends only the colour channels and rounds each to nearest. Alpha is not blended, and t is
// clamped so values past the ends cannot overshoot.
QRgb Blend(QRgb a, QColor b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    const auto l = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return qRgb(l(qRed(a), b.red()), l(qGreen(a), b.green()), l(qBlue(a), b.blue()));
}

// Also works with e0 > e1, which turns the ramp around. SmoothStep(190, 40, y) is 1 for y ≤ 40 and
// 0 for y ≥ 190.
double SmoothStep(double e0, double e1, double x) {
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace

QImage Background() {
    QImage image(kBackWidth, kBackHeight, QImage::Format_RGB32);
    // Sampling at y * 2.2 makes the cloud noise change faster down than across, so the clouds come
    // out flattened.
    const auto clouds = WrappingNoise::Octaves(101, 8, 4, 5);
    const auto rock = WrappingNoise::Octaves(202, 50, 18, 4);
    const Ridge far = MakeRidge(303, 215, {{2, 70}, {4, 35}, {6, 18}, {3, 10}}, 22);
    const Ridge near = MakeRidge(404, 300, {{2, 55}, {6, 40}, {10, 16}, {5, 12}}, 30);
    const Ridge hills = MakeRidge(505, 342, {{4, 16}, {8, 10}, {12, 6}}, 14);

    const QColor skyTop(24, 52, 140), skyLow(168, 200, 236), cloud(250, 250, 255);
    const QColor farRock(118, 120, 168), farHaze(170, 180, 220);
    const QColor nearRock(122, 104, 92), nearDark(70, 58, 56), snow(244, 246, 255), grass(58, 112, 44);
    for (int x = 0; x < kBackWidth; ++x) {
        const double farY = far.At(x), nearY = near.At(x), hillY = hills.At(x);
        // A two-pixel difference. It is positive where the ridge drops to the right, since larger
        // y is lower. At x = 0 it reads x = -1, which the sines and the wrapping noise handle.
        const double farSlope = far.At(x + 1) - far.At(x - 1);
        const double nearSlope = near.At(x + 1) - near.At(x - 1);
        for (int y = 0; y < kBackHeight; ++y) {
            // Sky shade eases with y. At y = 130 the mix is 0.5^1.3 ≈ 0.41 of the way to the low
            // colour.
            QRgb c = Mix(skyTop, skyLow, std::pow(y / 260.0, 1.3)).rgb();
            const double cloudiness =
                SmoothStep(0.52, 0.72, WrappingNoise::Fractal(clouds, x, y * 2.2, kBackWidth, kBackHeight)) *
                SmoothStep(190, 40, y);
            c = Blend(c, cloud, cloudiness * 0.9);
            const double grain = WrappingNoise::Fractal(rock, x, y, kBackWidth, kBackHeight) - 0.5;
            if (y >= farY) {
                // Light comes from the left: slopes rising to the right are lit.
                const double light = std::clamp(1.0 - farSlope * 0.05 + grain * 0.3, 0.6, 1.3);
                // Haze is 0.35 at the ridge line and grows by 1/400 for each row below it.
                c = Mix(Shade(farRock, light), farHaze, 0.35 + (y - farY) / 400.0).rgb();
                // Snow only above about row 160 and within about 40 rows of the crest. Grain moves
                // both limits, giving ragged edges.
                if (y < 160 + grain * 40 && y - farY < 40 + grain * 30) c = Blend(c, Mix(snow, farHaze, 0.3), 0.85);
            }
            if (y >= nearY) {
                const double light = std::clamp(1.0 - nearSlope * 0.06 + grain * 0.5, 0.45, 1.35);
                // Near rock shades to the dark colour over 120 rows below its line.
                const double depth = std::clamp((y - nearY) / 120.0, 0.0, 1.0);
                c = Shade(Mix(nearRock, nearDark, depth), light).rgb();
                // Near snow sits above about row 200, within about 30 rows of the crest, with its
                // light clamped to 0.75 to 1.05.
                if (y < 200 + grain * 50 && y - nearY < 30 + grain * 30)
                    c = Shade(snow, std::clamp(light, 0.75, 1.05)).rgb();
            }
            if (y >= hillY) {
                const double depth = std::clamp((y - hillY) / 40.0, 0.0, 1.0);
                // The grass darkens by up to 0.4 over 40 rows below the hill line, and grain adds
                // texture.
                c = Shade(grass, 1.05 - depth * 0.4 + grain * 0.5).rgb();
            }
            // The layers are tested in order far, near, hills, so the lowest line present wins and
            // nearer land covers farther land.
            image.setPixel(x, y, c);
        }
    }
    return image;
}

namespace {

void DrawPine(QPainter& p, double x, double baseY, double height, double shade) {
    // Every proportion scales with height. With height 100 and 4 tiers, the top tier runs from
    // baseY - 100 to baseY - 55 with half-width about 8.7. The last runs from baseY - 49 to baseY
    // - 16 with half-width 21.
    const double width = height * 0.42;
    const QColor dark = Shade(QColor(20, 70, 36), shade), light = Shade(QColor(64, 140, 62), shade);
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(QColor(80, 52, 30), shade));
    p.drawRect(QRectF(x - width * 0.06, baseY - height * 0.22, width * 0.12, height * 0.22));
    // Trees over 110 tall get a fifth tier.
    const int tiers = height > 110 ? 5 : 4;
    for (int t = 0; t < tiers; ++t) {
        const double top = baseY - height + t * height * 0.17;
        const double bottom = baseY - height * 0.16 - (tiers - 1 - t) * height * 0.13;
        // Tiers widen from the top, from 0.22 plus one tier's share up to the full width.
        const double half = width * (0.22 + 0.78 * (t + 1) / tiers) / 2;
        QPainterPath tier;
        tier.moveTo(x, top);
        tier.lineTo(x + half, bottom);
        tier.quadTo(x, bottom - height * 0.05, x - half, bottom);
        tier.closeSubpath();
        // Light on the left side and dark on the right, matching the light from the left in
        // Background.
        QLinearGradient g(x - half, 0, x + half, 0);
        g.setColorAt(0, light);
        g.setColorAt(0.45, Mix(light, dark, 0.4));
        g.setColorAt(1, dark);
        p.setBrush(g);
        p.setPen(QPen(Shade(dark, 0.6), 1));
        p.drawPath(tier);
    }
}

}  // namespace

QImage ForegroundCanvas() {
    constexpr int kWidth = 800, kHeight = 174, kGroundTop = 160;
    QImage canvas = Canvas(kWidth, kHeight);
    QPainter p(&canvas);
    Prepare(p);
    Rng rng(606);
    struct Tree {
        double x, height;
    };
    std::vector<Tree> trees;
    // Trunks stand 28 to 62 pixels apart and 60 to 168 tall, from seed 606, so the same forest is
    // drawn every time.
    for (double x = 0; x < kWidth; x += rng.Range(28, 62)) trees.push_back({x, rng.Range(60, 168)});
    // Smaller trees stand further back: draw them first and darker.
    std::stable_sort(trees.begin(), trees.end(), [](const Tree& a, const Tree& b) { return a.height < b.height; });
    // Each tree is drawn one width to the left and right as well, so a tree crossing an edge shows
    // its other part at the opposite edge.
    for (const Tree& t : trees)
        for (double copy : {-kWidth, 0, kWidth})
            DrawPine(p, t.x + copy, kGroundTop + 4, t.height - 4, 0.7 + 0.4 * (t.height - 60) / 108);

    // The strip of ground the tank and the ground objects stand on.
    p.setPen(Qt::NoPen);
    // The band runs from row 160 to the bottom. It is green at the top and nearly black at the
    // bottom.
    p.setBrush(VerticalGradient(kGroundTop, kHeight, {{0, QColor(46, 84, 30)}, {0.35, QColor(34, 44, 22)},
                                                      {1, QColor(26, 20, 14)}}));
    p.drawRect(QRectF(0, kGroundTop, kWidth, kHeight - kGroundTop));
    p.setBrush(QColor(70, 120, 40));
    for (int x = 0; x < kWidth; x += 4) {
        // Blade heights cycle through 2, 5, 3, 6 and 4 every 20 pixels. The 800 width holds a
        // whole number of cycles, so the strip stays seamless.
        const double h = 2 + (x * 7 % 5);
        QPolygonF blade;
        blade << QPointF(x, kGroundTop + 1) << QPointF(x + 2, kGroundTop - h) << QPointF(x + 4, kGroundTop + 1);
        p.drawPolygon(blade);
    }
    p.end();
    return canvas;
}

}  // namespace artgen
