/*
 * Draws on alpha canvases and turns them into picture and mask pairs. A pixel counts as covered
 * when its alpha is at least 128. The picture keeps covered colours on black, and the mask is
 * black where covered and white elsewhere. CutOut keeps covered colours at full alpha, and Flatten
 * blends onto a background instead.
 */
#include "Paint.h"

#include <algorithm>

namespace artgen {

QImage Canvas(int width, int height) {
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

// Alpha 127 is uncovered and 128 covered, so each antialiased edge pixel falls to one side.
bool Covers(QRgb pixel) { return qAlpha(pixel) >= 128; }

namespace {
template <typename F>
QImage MapPixels(const QImage& canvas, QImage::Format format, F f) {
    // Converting from the premultiplied canvas restores straight colour, so a partly covered edge
    // keeps its full colour instead of a darkened one.
    const QImage source = canvas.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), format);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < source.width(); ++x) o[x] = f(in[x]);
    }
    return out;
}
}  // namespace

QImage PictureOf(const QImage& canvas) {
    return MapPixels(canvas, QImage::Format_RGB32,
                     [](QRgb p) { return Covers(p) ? qRgb(qRed(p), qGreen(p), qBlue(p)) : qRgb(0, 0, 0); });
}

QImage MaskOf(const QImage& canvas) {
    return MapPixels(canvas, QImage::Format_RGB32,
                     [](QRgb p) { return Covers(p) ? qRgb(0, 0, 0) : qRgb(255, 255, 255); });
}

QImage CutOut(const QImage& canvas) {
    return MapPixels(canvas, QImage::Format_ARGB32,
                     [](QRgb p) { return Covers(p) ? qRgba(qRed(p), qGreen(p), qBlue(p), 255) : qRgba(0, 0, 0, 0); });
}

// Unlike PictureOf, this keeps antialiased edges blended into the background.
QImage Flatten(const QImage& canvas, QColor background) {
    QImage out(canvas.size(), QImage::Format_RGB32);
    out.fill(background);
    QPainter p(&out);
    p.drawImage(0, 0, canvas);
    p.end();
    return out;
}

QImage MirroredLeftRight(const QImage& image) { return image.mirrored(true, false); }

QColor Mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    // Rounds to nearest: black to white at 0.5 gives 128 in each channel, and alpha is mixed too.
    const auto lerp = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor Shade(const QColor& c, double factor) {
    // Alpha is kept and channels are clamped, so factor 2 on 200 gives 255.
    const auto f = [factor](int v) { return std::clamp(static_cast<int>(v * factor + 0.5), 0, 255); };
    return QColor(f(c.red()), f(c.green()), f(c.blue()), c.alpha());
}

void Prepare(QPainter& painter) { painter.setRenderHint(QPainter::Antialiasing, true); }

QLinearGradient VerticalGradient(double top, double bottom, std::initializer_list<std::pair<double, QColor>> stops) {
    QLinearGradient g(0, top, 0, bottom);
    for (const auto& [at, colour] : stops) g.setColorAt(at, colour);
    return g;
}

}  // namespace artgen
