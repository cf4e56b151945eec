/*
 * Paints the player's shots onto transparent canvases: a bullet, a meteor and a strip of three
 * flame frames. All shapes use antialiased paths filled with gradients, and no outline except on
 * the meteor's stone. The meteor's stone and the flame tongues use fixed-seed Rng sequences, so
 * each call gives the same pixels. That matters when the picture and the mask are drawn from
 * separate calls.
 */
#include "ProjectileArt.h"

#include <cmath>

#include "Paint.h"
#include "Rng.h"

namespace artgen {

QImage BulletCanvas() {
    QImage canvas = Canvas(25, 10);
    QPainter p(&canvas);
    Prepare(p);
    // The colour runs from dark red at the tail (x 0) to pale yellow at the nose (x 25), matching
    // a shot flying right.
    QLinearGradient tail(0, 0, 25, 0);
    tail.setColorAt(0, QColor(200, 40, 0));
    tail.setColorAt(0.5, QColor(255, 150, 20));
    tail.setColorAt(1, QColor(255, 255, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(tail);
    QPainterPath shape;
    // The four curves run from a point at the left to a blunt nose near x 24.8. The shape is
    // widest around x 19, between y 1.6 and 8.4.
    shape.moveTo(0.5, 5);
    shape.quadTo(10, 1.2, 19, 1.6);
    shape.quadTo(25, 2.5, 24.8, 5);
    shape.quadTo(25, 7.5, 19, 8.4);
    shape.quadTo(10, 8.8, 0.5, 5);
    p.drawPath(shape);
    p.setBrush(QColor(255, 255, 240));
    // A pale hot core centred near the nose.
    p.drawEllipse(QPointF(19.5, 5), 4, 2);
    p.end();
    return canvas;
}

QImage MeteorCanvas() {
    QImage canvas = Canvas(32, 34);
    QPainter p(&canvas);
    Prepare(p);
    // The flame trails up and to the left, away from the way it falls.
    QPainterPath trail;
    // The tail starts at the canvas's top-left corner and widens down towards the stone.
    trail.moveTo(1, 1);
    trail.quadTo(10, 8, 27, 15);
    trail.quadTo(23, 32, 12, 28);
    trail.quadTo(6, 16, 1, 1);
    QLinearGradient fire(2, 2, 22, 24);
    fire.setColorAt(0, QColor(180, 20, 0));
    fire.setColorAt(0.45, QColor(255, 120, 10));
    fire.setColorAt(1, QColor(255, 240, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(fire);
    p.drawPath(trail);
    QRadialGradient rock(QPointF(18, 20), 12);
    rock.setColorAt(0, QColor(170, 120, 80));
    rock.setColorAt(1, QColor(70, 44, 30));
    p.setBrush(rock);
    p.setPen(QPen(QColor(40, 24, 16), 1));
    QPolygonF stone;
    // Seed 31 gives the same stone outline every time.
    Rng rng(31);
    for (int i = 0; i < 9; ++i) {
        const double a = i * 2 * 3.14159265358979 / 9;
        // Each of the nine corners lies 7.65 to 9.9 pixels from (21, 23), which gives the stone
        // its uneven outline.
        const double r = 9 * (0.85 + 0.25 * rng.Unit());
        stone << QPointF(21 + r * std::cos(a), 23 + r * std::sin(a));
    }
    p.drawPolygon(stone);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 36, 24));
    // Two dark craters, then a light highlight up and left, on the side the trail comes from.
    p.drawEllipse(QPointF(24, 25), 2.2, 1.8);
    p.drawEllipse(QPointF(19, 27), 1.4, 1.2);
    p.setBrush(QColor(255, 210, 120));
    p.drawEllipse(QPointF(16, 18), 2.5, 1.6);
    p.end();
    return canvas;
}

QImage FireBombCanvas() {
    QImage canvas = Canvas(150, 50);
    QPainter p(&canvas);
    Prepare(p);
    for (int cell = 0; cell < 3; ++cell) {
        // Each cell gets its own seed (700, 701, 702), so the three frames differ but come out the
        // same on every run.
        Rng rng(700 + cell);
        const double left = cell * 50;
        p.save();
        // Tongues can reach past their 50-pixel cell. For example, t = 0 with scale 1 starts at x
        // - 8 ≈ left - 1, so the clip keeps each frame's flames out of its neighbours.
        p.setClipRect(QRectF(left, 0, 50, 50));
        p.setPen(Qt::NoPen);
        // Tongues of flame licking up from a burning ball on the ground.
        for (int layer = 0; layer < 3; ++layer) {
            const QColor colours[3] = {QColor(200, 30, 0), QColor(255, 130, 10), QColor(255, 236, 110)};
            // The layers scale by 1, 0.72 and 0.44 and go red, orange, yellow. Each smaller,
            // brighter layer is painted over the last, so the core is the hottest.
            const double scale = 1.0 - layer * 0.28;
            p.setBrush(colours[layer]);
            for (int t = 0; t < 5; ++t) {
                // Five tongues spread 8 * scale apart around the cell's centre, each jittered by
                // up to 2. Layer 0, t = 0 lands at x ≈ left + 9 ± 2.
                const double x = left + 25 + (t - 2) * 8 * scale + rng.Range(-2, 2);
                const double height = (18 + rng.Range(0, 22)) * scale;
                const double base = 47 - layer * 3;
                // The tip leans more to the left (up to -7) than to the right (up to 3).
                const double lean = rng.Range(-7, 3);
                QPainterPath tongue;
                tongue.moveTo(x - 8 * scale, base);
                tongue.quadTo(x - 6 * scale, base - height * 0.6, x + lean, base - height);
                tongue.quadTo(x + 6 * scale, base - height * 0.5, x + 8 * scale, base);
                tongue.closeSubpath();
                p.drawPath(tongue);
            }
            // The burning ball at each layer's foot is 40 x 14 at full scale, and 2 pixels higher
            // for each layer.
            p.drawEllipse(QPointF(left + 25, 42 - layer * 2), 20 * scale, 7 * scale);
        }
        p.restore();
    }
    p.end();
    return canvas;
}

}  // namespace artgen
