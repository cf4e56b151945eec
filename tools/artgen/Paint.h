#pragma once
// Drawing helpers shared by every picture. A sprite is painted with alpha onto
// a transparent canvas; its coverage (alpha of at least one half) then gives
// the picture (its colours, black elsewhere) and the mask (black where it
// covers, white elsewhere), so the two always agree pixel for pixel.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace artgen {

QImage Canvas(int width, int height);  // transparent
bool Covers(QRgb pixel);

QImage PictureOf(const QImage& canvas);  // opaque colours where covered, black elsewhere
QImage MaskOf(const QImage& canvas);     // black where covered, white elsewhere
// Covered pixels opaque, all others fully transparent black (hard edges).
QImage CutOut(const QImage& canvas);
// The canvas over an opaque background colour.
QImage Flatten(const QImage& canvas, QColor background);
QImage MirroredLeftRight(const QImage& image);

QColor Mix(const QColor& a, const QColor& b, double t);
QColor Shade(const QColor& c, double factor);  // < 1 darker, > 1 lighter

// A painter with antialiasing for smooth shapes.
void Prepare(QPainter& painter);
QLinearGradient VerticalGradient(double top, double bottom, std::initializer_list<std::pair<double, QColor>> stops);

}  // namespace artgen
