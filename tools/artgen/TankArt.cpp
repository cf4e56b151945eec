/*
 * Draws the player's tank with QPainter, either camouflaged in colour or as black outlines on
 * white, and builds the sheets and single pictures made from it. PaintTank is the one drawing
 * routine: barrel, then hull and turret, then tracks with their wheels, then, in colour only, the
 * rear thrusters, each later part covering earlier ones where they overlap. The wheel phase moves
 * spokes and tread links together, which is all that makes the two wheel frames differ. The sheet
 * and picture functions only place that drawing, translating or scaling the painter and calling
 * PaintTank with different arguments.
 */
#include "TankArt.h"

#include <cmath>
#include <numbers>

#include "Paint.h"
#include "Rng.h"

namespace artgen {

namespace {

// Shared by both styles in PaintTank and used by Camouflage as its clip; the points are in the 188
// x 98 frame, the hull spanning x 16 to 182.
QPainterPath HullPath() {
    QPainterPath hull;
    hull.moveTo(16, 71);
    hull.lineTo(24, 52);
    hull.lineTo(150, 50);
    hull.lineTo(182, 60);
    hull.lineTo(176, 72);
    hull.closeSubpath();
    return hull;
}

QPainterPath TurretPath() {
    QPainterPath turret;
    turret.moveTo(56, 51);
    turret.lineTo(64, 33);
    turret.lineTo(116, 30);
    turret.lineTo(134, 39);
    turret.lineTo(130, 51);
    turret.closeSubpath();
    return turret;
}

// Camouflage blotches clipped to a part; the same seed gives every frame the
// same pattern, so the tank does not shimmer as it drives.
void Camouflage(QPainter& p, const QPainterPath& part, std::uint32_t seed) {
    // save and restore scope the clip; restore comes before the stroke below, so the outline is
    // drawn unclipped, at full width across the edge.
    p.save();
    p.setClipPath(part, Qt::IntersectClip);
    const QRectF box = part.boundingRect();
    // The base colour fills the whole bounding box and the clip keeps only what lies inside the
    // path; the 26 blotches cycle the three colours, 9, 9 and 8 of each, with centres anywhere in
    // the box, so some are partly clipped away.
    p.fillRect(box, QColor(98, 112, 58));
    Rng rng(seed);
    const QColor blotches[3] = {QColor(52, 72, 34), QColor(112, 86, 50), QColor(168, 158, 104)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        p.setBrush(blotches[i % 3]);
        const double cx = rng.Range(box.left(), box.right()), cy = rng.Range(box.top(), box.bottom());
        const double rx = rng.Range(5, 13), ry = rng.Range(3, 7);
        p.drawEllipse(QPointF(cx, cy), rx, ry);
    }
    // A touch of light along the top, shadow along the bottom.
    p.setBrush(VerticalGradient(box.top(), box.bottom(), {{0, QColor(255, 255, 220, 70)},
                                                          {0.4, QColor(255, 255, 255, 0)},
                                                          {1, QColor(0, 0, 0, 90)}}));
    p.drawRect(box);
    p.restore();
    // restore brings back the caller's brush, so it is cleared here to keep drawPath from filling
    // over the camouflage.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(26, 32, 16), 1.2));
    p.drawPath(part);
}

void Wheel(QPainter& p, QPointF centre, double radius, int phase, TankStyle style) {
    const bool outline = style == TankStyle::Outline;
    p.setPen(QPen(outline ? Qt::black : QColor(20, 20, 20), outline ? 1.6 : 1.0));
    if (outline) {
        p.setBrush(Qt::white);
    } else {
        // The gradient centre sits 0.3 radius up and left of the wheel's centre, so the wheel
        // looks lit from the upper left.
        QRadialGradient g(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
        g.setColorAt(0, QColor(150, 150, 140));
        g.setColorAt(1, QColor(62, 62, 58));
        p.setBrush(g);
    }
    p.drawEllipse(centre, radius, radius);
    p.drawEllipse(centre, radius * 0.45, radius * 0.45);
    // Four spokes; the second wheel frame turns them by 45 degrees.
    for (int s = 0; s < 4; ++s) {
        // Spokes are 90 degrees apart, so phase 1's 45 degrees is exactly half a step: phase 0
        // gives 0, 90, 180, 270 degrees, phase 1 gives 45, 135, 225, 315.
        const double a = (s * 90 + phase * 45) * std::numbers::pi / 180;
        const QPointF dir(std::cos(a), std::sin(a));
        p.drawLine(centre + dir * radius * 0.45, centre + dir * radius * 0.9);
    }
    if (!outline) {
        p.setBrush(QColor(30, 30, 28));
        p.drawEllipse(centre, radius * 0.18, radius * 0.18);
    }
}

void Tracks(QPainter& p, int phase, TankStyle style) {
    const bool outline = style == TankStyle::Outline;
    // The loop spans x 18 to 172 and y 70 to 97; the corner radius 13.5, half the height of 27,
    // rounds each end fully.
    const QRectF loop(18, 70, 154, 27);
    p.setPen(QPen(outline ? Qt::black : QColor(16, 16, 16), outline ? 1.8 : 1.0));
    p.setBrush(outline ? QBrush(Qt::white) : QBrush(QColor(46, 44, 42)));
    p.drawRoundedRect(loop, 13.5, 13.5);
    // Tread links along the top and bottom, shifted half a link between frames.
    p.setPen(QPen(outline ? Qt::black : QColor(96, 92, 86), outline ? 1.0 : 1.4));
    // Links are 8 apart, starting at 30 for phase 0 (17 links) or 34 for phase 1 (16 links); the
    // bottom row sits 2 to the left of the top.
    for (double x = 30 + phase * 4; x < 160; x += 8) {
        p.drawLine(QPointF(x, 70.5), QPointF(x, 73));
        p.drawLine(QPointF(x - 2, 94), QPointF(x - 2, 96.5));
    }
    const double sprocket = 11;
    // Sprockets are centred at the loop's mid height, 70 + 13.5; the four road wheels, at x 59,
    // 83.5, 108 and 132.5, sit lower, reaching 94.5, near the loop's bottom at 97.
    Wheel(p, QPointF(32, 83.5), sprocket, phase, style);
    Wheel(p, QPointF(158, 83.5), sprocket, phase, style);
    for (int i = 0; i < 4; ++i) Wheel(p, QPointF(59 + i * 24.5, 86), 8.5, phase, style);
}

void Thrusters(QPainter& p) {
    // Flames reach back beyond the hull: drawn over the scene with OR they
    // brighten whatever lies behind, which reads as a glow.
    for (double y : {56.0, 66.0}) {
        // The gradient is transparent at radius 13, so the tongue fades towards its tip at x 0.
        QRadialGradient flame(QPointF(12, y), 13);
        flame.setColorAt(0, QColor(255, 255, 220));
        flame.setColorAt(0.35, QColor(255, 220, 60));
        flame.setColorAt(0.75, QColor(255, 110, 20));
        flame.setColorAt(1, QColor(200, 40, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(flame);
        QPainterPath tongue;
        tongue.moveTo(20, y - 4.5);
        tongue.quadTo(6, y - 6, 0, y);
        tongue.quadTo(6, y + 6, 20, y + 4.5);
        tongue.closeSubpath();
        p.drawPath(tongue);
        p.setBrush(VerticalGradient(y - 4, y + 4, {{0, QColor(170, 170, 176)}, {1, QColor(60, 60, 66)}}));
        p.setPen(QPen(QColor(20, 20, 24), 1));
        // The nozzle is drawn after its flame, so it covers the flame's root between x 17 and 20.
        p.drawRect(QRectF(17, y - 3.5, 9, 7));
    }
}

}  // namespace

void PaintTank(QPainter& p, int wheelPhase, bool thrusters, TankStyle style) {
    // save and restore return the caller's painter, including any translation, to its state before
    // the call.
    p.save();
    Prepare(p);
    const bool outline = style == TankStyle::Outline;
    const QPen ink(Qt::black, 1.6);

    // Barrel first, so the turret overlaps its root.
    if (outline) {
        p.setPen(ink);
        p.setBrush(Qt::white);
    } else {
        p.setPen(QPen(QColor(24, 28, 16), 1));
        p.setBrush(VerticalGradient(36, 43, {{0, QColor(130, 138, 92)}, {1, QColor(54, 62, 34)}}));
    }
    p.drawRect(QRectF(126, 36.5, 52, 5.5));
    p.drawRect(QRectF(176, 34.5, 8.5, 9.5));

    // In outline style the ink pen and white brush set for the barrel carry on to every part here;
    // the rivets are five, at x 40 to 128.
    if (outline) {
        p.drawPath(HullPath());
        p.drawPath(TurretPath());
        p.drawLine(QPointF(68, 33), QPointF(60, 8));
        p.drawEllipse(QPointF(90, 30.5), 9, 3);
        for (double x = 40; x < 150; x += 22) p.drawEllipse(QPointF(x, 60), 1.5, 1.5);
    } else {
        // The antenna comes before the camouflage so the turret covers its base; the seeds 11 and
        // 23 give hull and turret different patterns.
        p.setPen(QPen(QColor(30, 30, 30), 1));
        p.drawLine(QPointF(68, 33), QPointF(60, 8));
        Camouflage(p, HullPath(), 11);
        Camouflage(p, TurretPath(), 23);
        p.setPen(QPen(QColor(26, 32, 16), 1));
        p.setBrush(QColor(72, 84, 44));
        p.drawEllipse(QPointF(90, 30.5), 9, 3);
        p.setBrush(QColor(40, 44, 30));
        for (double x = 40; x < 150; x += 22) p.drawEllipse(QPointF(x, 60), 1.5, 1.5);
    }
    // Tracks come after the hull, so the loop, starting at y 70, covers the hull's bottom edge.
    Tracks(p, wheelPhase, style);
    if (thrusters && !outline) Thrusters(p);
    p.restore();
}

QImage TankSheetCanvas() {
    // Translations accumulate: (188, 0) places the second wheel frame, then (-188, 98) puts the
    // thruster frame at (0, 98), below the first.
    QImage sheet = Canvas(376, 196);
    QPainter p(&sheet);
    PaintTank(p, 0, false);
    p.translate(188, 0);
    PaintTank(p, 1, false);
    p.translate(-188, 98);
    PaintTank(p, 0, true);
    p.end();
    return sheet;
}

// Only the top row is copied, x 0 to 374: the two wheel frames without thrusters.
QImage TankMaskSheet() { return MaskOf(TankSheetCanvas().copy(0, 0, 375, 98)); }

QImage CampaignTank(bool thrusters) {
    QImage canvas = Canvas(188, 98);
    QPainter p(&canvas);
    // A single frame with wheel phase 0, then passed to Flatten with black.
    PaintTank(p, 0, thrusters);
    p.end();
    return Flatten(canvas, Qt::black);
}

QImage TankLineDrawing() {
    QImage image(393, 206, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.translate(2, 2);
    // Translating before scaling keeps the 2-pixel margin in output pixels; the scale stretches
    // 188 x 98 to 389 x 202, about 2.07 by 2.06, and pen widths grow with it.
    p.scale(389.0 / 188.0, 202.0 / 98.0);
    PaintTank(p, 0, false, TankStyle::Outline);
    p.end();
    return image;
}

}  // namespace artgen
