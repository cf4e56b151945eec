/*
 * Paints the enemy and palette pictures as antialiased drawings on transparent canvases, each in a
 * fixed box, so that coverage can later split them into picture and mask. The helicopters are
 * built in layers: tail, then hull, then details clipped to the hull, then rotors from Rotor on
 * top. MissileCanvas also serves as the load inside the transport's doorway. SideBySide joins the
 * two rotor phases into the sheet pictures, and the onBlack variants fill their whole box.
 */
#include "EnemyArt.h"

#include <cmath>
#include <numbers>

#include "Paint.h"
#include "Rng.h"

namespace artgen {

namespace {

const QColor kOutline(18, 18, 22);

// The sheet takes the left image's height only; both callers pass two cells of the same size, so
// nothing is cut. Drawing onto a transparent canvas keeps each side's coverage.
QImage SideBySide(const QImage& left, const QImage& right) {
    QImage sheet = Canvas(left.width() + right.width(), left.height());
    QPainter p(&sheet);
    p.drawImage(0, 0, left);
    p.drawImage(left.width(), 0, right);
    p.end();
    return sheet;
}

// Phase 0 shows the blades as one bar 2 x halfSpan long; any other phase shows a bar 1.1 x
// halfSpan long plus an end-on blade left of the hub. The hub goes on last, so it sits over either
// blade shape. With hub 109 and halfSpan 105, the long bar runs from x 4 to 214.
void Rotor(QPainter& p, double hubX, double y, double halfSpan, int phase) {
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(VerticalGradient(y - 2, y + 2, {{0, QColor(120, 120, 126)}, {1, QColor(40, 40, 46)}}));
    if (phase == 0) {
        p.drawRoundedRect(QRectF(hubX - halfSpan, y - 1.8, 2 * halfSpan, 3.6), 1.8, 1.8);
    } else {
        // The blades have turned: one foreshortened, one seen end-on.
        p.drawRoundedRect(QRectF(hubX - halfSpan * 0.55, y - 1.5, halfSpan * 1.1, 3), 1.5, 1.5);
        p.drawEllipse(QPointF(hubX - halfSpan * 0.15, y), 4, 2.6);
    }
    p.setBrush(QColor(60, 60, 66));
    p.drawEllipse(QPointF(hubX, y), 4.5, 3);
}

// Leaves its gradient brush and outline pen set for whatever the caller draws next.
void Glass(QPainter& p, const QPainterPath& path, QPointF from, QPointF to) {
    QLinearGradient g(from, to);
    g.setColorAt(0, QColor(210, 240, 255));
    g.setColorAt(0.5, QColor(90, 160, 220));
    g.setColorAt(1, QColor(30, 60, 120));
    p.setBrush(g);
    p.setPen(QPen(kOutline, 1));
    p.drawPath(path);
}

}  // namespace

QImage PillarCanvas() {
    QImage canvas = Canvas(39, 95);
    QPainter p(&canvas);
    Prepare(p);
    QLinearGradient stone(0, 0, 39, 0);
    stone.setColorAt(0, QColor(110, 106, 100));
    stone.setColorAt(0.3, QColor(196, 190, 178));
    stone.setColorAt(1, QColor(78, 74, 70));
    p.setPen(QPen(kOutline, 1));
    p.setBrush(stone);
    // Shaft first, then base and capital over its ends; the .5 offsets centre the 1-pixel outline
    // on pixels so it stays sharp.
    p.drawRect(QRectF(5.5, 9.5, 28, 77));
    p.drawRect(QRectF(1.5, 84.5, 36, 10));
    p.drawRect(QRectF(0.5, 0.5, 38, 10));
    // Joints between the blocks and a few cracks.
    p.setPen(QPen(QColor(60, 56, 52), 1));
    // Horizontal joints at y 24, 39, 54 and 69.
    for (double y = 24; y < 84; y += 15) p.drawLine(QPointF(6, y), QPointF(33, y));
    for (int i = 0; i < 4; ++i) {
        // Vertical joints alternate between x 24 and 13, each spanning 7 pixels above and below
        // its centre (10 to 24 for the first), so they stand between horizontal joints in a
        // staggered bond.
        const double y = 17 + i * 15, x = i % 2 ? 13 : 24;
        p.drawLine(QPointF(x, y - 7), QPointF(x, y + 7));
    }
    p.setPen(QPen(QColor(40, 36, 34), 1));
    p.drawPolyline(QPolygonF() << QPointF(26, 30) << QPointF(23, 38) << QPointF(27, 44) << QPointF(24, 52));
    p.setPen(QPen(QColor(236, 232, 220), 1));
    p.drawLine(QPointF(2, 2), QPointF(37, 2));
    p.drawLine(QPointF(3, 86), QPointF(36, 86));
    p.end();
    return canvas;
}

// Types 1 and 5 are drawn with their own picture as their mask: AND with the
// picture, then XOR with it, leaves picture AND NOT scene. Wherever the
// picture is black the result is black, so nothing of these two can be
// transparent; and a colour C shows as C where the scene is dark and darker
// where the scene is bright. So they are drawn as solid things that fill as
// much of their box as their shape allows, in light, saturated colours with
// a dark outline: they read as dark-edged objects on a black plinth, in
// their own colour over the dark ground strip they stand on.
QImage DomeCanvas(bool onBlack) {
    QImage canvas = Canvas(30, 30);
    QPainter p(&canvas);
    Prepare(p);
    // With onBlack every pixel is opaque, so the whole 30 x 30 box counts as covered; without it
    // only the dome does.
    if (onBlack) p.fillRect(QRectF(0, 0, 30, 30), Qt::black);
    QRadialGradient shell(QPointF(11, 12), 20);
    shell.setColorAt(0, QColor(250, 200, 140));
    shell.setColorAt(0.5, QColor(206, 124, 60));
    shell.setColorAt(1, QColor(120, 62, 28));
    p.setBrush(shell);
    p.setPen(QPen(QColor(60, 30, 12), 1));
    QPainterPath dome;
    dome.moveTo(1, 29);
    // One cubic from corner to corner, with both control points at y 6, gives a hump whose top is
    // at y 11.75.
    dome.cubicTo(1, 6, 29, 6, 29, 29);
    dome.closeSubpath();
    p.drawPath(dome);
    p.setBrush(QColor(40, 20, 10));
    p.drawRoundedRect(QRectF(9, 17, 12, 3.5), 1.5, 1.5);
    p.setBrush(QColor(255, 230, 190));
    p.setPen(Qt::NoPen);
    for (double x : {6.0, 15.0, 24.0}) p.drawEllipse(QPointF(x, 26), 1.1, 1.1);
    p.end();
    return canvas;
}

QImage IceSpikeCanvas(bool onBlack) {
    QImage canvas = Canvas(30, 150);
    QPainter p(&canvas);
    Prepare(p);
    // As for the dome, onBlack makes the full 30 x 150 box covered.
    if (onBlack) p.fillRect(QRectF(0, 0, 30, 150), Qt::black);
    QPolygonF spike;
    spike << QPointF(15, 0) << QPointF(27, 34) << QPointF(29, 150) << QPointF(1, 150) << QPointF(3, 34);
    QLinearGradient ice(0, 0, 30, 0);
    ice.setColorAt(0, QColor(140, 210, 255));
    ice.setColorAt(0.35, QColor(236, 252, 255));
    ice.setColorAt(0.6, QColor(150, 220, 250));
    ice.setColorAt(1, QColor(70, 140, 210));
    p.setBrush(ice);
    p.setPen(QPen(QColor(20, 50, 100), 1));
    p.drawPolygon(spike);
    // Facets catching the light.
    p.setPen(QPen(QColor(255, 255, 255), 1));
    p.drawLine(QPointF(15, 2), QPointF(11, 60));
    p.drawLine(QPointF(11, 60), QPointF(13, 148));
    p.setPen(QPen(QColor(60, 120, 190), 1));
    p.drawLine(QPointF(15, 2), QPointF(20, 70));
    p.drawLine(QPointF(20, 70), QPointF(19, 148));
    p.end();
    return canvas;
}

QImage MissileCanvas(int width, int height) {
    QImage canvas = Canvas(width, height);
    QPainter p(&canvas);
    Prepare(p);
    // Everything below is drawn in a 52 x 14 design space and stretched to the requested box. At
    // 80 x 20 that is 1.54 across and 1.43 down, so pen widths stretch too and proportions change.
    p.scale(width / 52.0, height / 14.0);
    // Nose to the left, the way it travels.
    QPainterPath body;
    body.moveTo(1, 7);
    body.quadTo(4, 3, 12, 3);
    body.lineTo(42, 3);
    body.lineTo(42, 11);
    body.lineTo(12, 11);
    body.quadTo(4, 11, 1, 7);
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(VerticalGradient(3, 11, {{0, QColor(230, 230, 224)}, {0.5, QColor(150, 150, 146)}, {1, QColor(70, 70, 70)}}));
    p.drawPath(body);
    // The nose path repeats the body's front curve and closes at x 12, so the red cap covers
    // exactly the body's front.
    QPainterPath nose;
    nose.moveTo(1, 7);
    nose.quadTo(4, 3, 12, 3);
    nose.lineTo(12, 11);
    nose.quadTo(4, 11, 1, 7);
    p.setBrush(VerticalGradient(3, 11, {{0, QColor(255, 120, 100)}, {1, QColor(150, 20, 10)}}));
    p.drawPath(nose);
    p.setBrush(QColor(230, 190, 40));
    p.drawRect(QRectF(26, 3, 3, 8));
    QPolygonF fins;
    fins << QPointF(38, 3) << QPointF(50, 0.5) << QPointF(50, 13.5) << QPointF(38, 11);
    p.setBrush(QColor(90, 96, 90));
    p.drawPolygon(fins);
    p.end();
    return canvas;
}

// Skids and tail go under the fuselage. Band, glass and door state are clipped to it. Portholes,
// mast and rotors go over everything. Any rotorPhase other than 0 draws the turned rotors.
QImage TransportCanvas(int rotorPhase, Door door) {
    QImage canvas = Canvas(226, 90);
    QPainter p(&canvas);
    Prepare(p);
    // Skids.
    p.setPen(QPen(kOutline, 2.2));
    p.drawLine(QPointF(70, 70), QPointF(64, 85));
    p.drawLine(QPointF(150, 66), QPointF(156, 85));
    p.setPen(QPen(QColor(40, 40, 44), 3));
    p.drawLine(QPointF(44, 86), QPointF(176, 86));
    // Tail boom and fin.
    QPainterPath tail;
    tail.moveTo(160, 34);
    tail.lineTo(204, 38);
    tail.lineTo(210, 16);
    tail.lineTo(221, 16);
    tail.lineTo(218, 48);
    tail.lineTo(160, 58);
    tail.closeSubpath();
    const QLinearGradient hull = VerticalGradient(28, 76, {{0, QColor(150, 160, 120)}, {0.45, QColor(98, 108, 70)},
                                                          {1, QColor(48, 54, 34)}});
    p.setPen(QPen(kOutline, 1));
    p.setBrush(hull);
    p.drawPath(tail);
    // Fuselage, nose to the left.
    QPainterPath body;
    body.moveTo(8, 56);
    body.cubicTo(8, 38, 22, 30, 46, 29);
    body.lineTo(166, 28);
    body.cubicTo(176, 30, 178, 56, 168, 62);
    body.lineTo(60, 75);
    body.cubicTo(30, 76, 8, 70, 8, 56);
    p.drawPath(body);
    // Band, glass and door lie on the fuselage: clipped to it, every door
    // state keeps the outline of the closed helicopter and so its mask.
    p.save();
    p.setClipPath(body);
    // A yellow band and the cockpit glass.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 196, 40));
    p.drawRect(QRectF(140, 30, 8, 38));
    QPainterPath cockpit;
    cockpit.moveTo(12, 50);
    cockpit.cubicTo(14, 40, 26, 34, 44, 34);
    cockpit.lineTo(48, 50);
    cockpit.closeSubpath();
    Glass(p, cockpit, QPointF(20, 34), QPointF(40, 52));
    // The side door and what shows in it.
    const QRectF doorway(88, 38, 42, 30);
    p.setPen(QPen(kOutline, 1));
    if (door == Door::Closed) {
        p.setBrush(QColor(86, 96, 60));
        p.drawRect(doorway);
        p.drawLine(QPointF(109, 38), QPointF(109, 68));
        p.setBrush(QColor(40, 40, 40));
        p.drawRect(QRectF(92, 52, 5, 3));
    } else {
        // Opening slides the panel 20 pixels; every other state that is not closed slides it 40.
        const double slide = door == Door::Opening ? 20 : 40;
        // The dark interior goes first, the load over it, and the slid panel last.
        p.setBrush(QColor(22, 20, 18));
        p.drawRect(doorway);
        if (door == Door::Open || door == Door::LoadAtDoor || door == Door::LoadLeaving) {
            // The load: a bomb coming to the door, nose down as it leaves.
            const double lower = door == Door::Open ? 0 : door == Door::LoadAtDoor ? 6 : 12;
            // Open places the bomb 12 further right, where the panel drawn later hides its tail;
            // at the door it drops 6, and on leaving it drops 12 and tilts.
            const double inset = door == Door::Open ? 12 : 0;
            p.save();
            // Translating to the bomb's centre, turning, then shifting back by half its 36 x 10
            // size makes the tilt turn it about its centre.
            p.translate(109, 50 + lower);
            p.rotate(door == Door::LoadLeaving ? -12 : 0);
            p.translate(-18 + inset, -5);
            p.setClipRect(QRectF(-200, -200, 400, 400));
            QImage bomb = MissileCanvas(36, 10);
            p.drawImage(0, 0, bomb);
            p.restore();
            p.setPen(QPen(QColor(240, 200, 40), 1.2));
            p.drawLine(QPointF(90, 66), QPointF(128, 66));
        }
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(86, 96, 60));
        // The width shrinks by at most 30: Opening covers x 108 to 130, the doorway's right half;
        // later states cover x 128 to 140, a strip at the doorway's edge.
        p.drawRect(QRectF(88 + slide, 38, 42 - std::min(slide, 30.0), 30));
    }
    // Ends the fuselage clip, so what follows can reach beyond the hull.
    p.restore();
    // Portholes along the cabin.
    p.setBrush(QColor(170, 210, 240));
    for (double x : {62.0, 76.0, 152.0}) p.drawEllipse(QPointF(x, 44), 3.2, 3.2);
    // Mast, main rotor and tail rotor.
    p.setBrush(QColor(70, 76, 56));
    p.drawRect(QRectF(104, 18, 10, 11));
    // The blades span x 4 to 214 at y 16, nearly the full 226-pixel width.
    Rotor(p, 109, 16, 105, rotorPhase);
    p.setBrush(QColor(60, 60, 66));
    if (rotorPhase == 0) {
        p.drawEllipse(QPointF(214, 36), 2.5, 10);
    } else {
        p.drawEllipse(QPointF(214, 36), 7, 2.5);
    }
    p.end();
    return canvas;
}

QImage TransportSheetCanvas() {
    // 452 x 90: rotor phase 0 on the left, 1 on the right, door closed in both.
    return SideBySide(TransportCanvas(0, Door::Closed), TransportCanvas(1, Door::Closed));
}

// Laid out like the transport, but nothing is clipped, so the rocket pod hangs below the body
// outline and adds to the mask.
QImage AttackCanvas(int rotorPhase) {
    QImage canvas = Canvas(199, 52);
    QPainter p(&canvas);
    Prepare(p);
    p.setPen(QPen(kOutline, 1));
    const QLinearGradient hull =
        VerticalGradient(12, 46, {{0, QColor(120, 124, 130)}, {0.5, QColor(66, 70, 78)}, {1, QColor(26, 28, 32)}});
    p.setBrush(hull);
    // Tail boom with its fin.
    QPainterPath tail;
    tail.moveTo(110, 22);
    tail.lineTo(184, 24);
    tail.lineTo(190, 10);
    tail.lineTo(197, 10);
    tail.lineTo(195, 34);
    tail.lineTo(110, 36);
    tail.closeSubpath();
    p.drawPath(tail);
    // Slim body, nose to the left.
    QPainterPath body;
    body.moveTo(3, 33);
    body.cubicTo(6, 24, 20, 20, 40, 18);
    body.lineTo(112, 16);
    body.cubicTo(124, 18, 126, 36, 114, 40);
    body.lineTo(36, 44);
    body.cubicTo(16, 44, 4, 40, 3, 33);
    p.drawPath(body);
    // Red stripe and the stepped tandem canopy.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 30, 20));
    p.drawRect(QRectF(40, 31, 74, 3));
    QPainterPath canopy;
    canopy.moveTo(14, 24);
    canopy.cubicTo(20, 14, 34, 12, 44, 13);
    canopy.cubicTo(54, 10, 64, 11, 70, 16);
    canopy.lineTo(70, 22);
    canopy.lineTo(14, 26);
    canopy.closeSubpath();
    // Glass leaves its outline pen set, so the wing, pod and gun that follow are outlined too.
    Glass(p, canopy, QPointF(30, 11), QPointF(40, 26));
    // Stub wing with a rocket pod, and the chin gun.
    p.setBrush(QColor(50, 54, 60));
    p.drawRect(QRectF(70, 34, 34, 4));
    p.setBrush(VerticalGradient(37, 45, {{0, QColor(140, 140, 140)}, {1, QColor(50, 50, 50)}}));
    p.drawRoundedRect(QRectF(72, 37, 28, 8), 4, 4);
    p.setBrush(QColor(220, 60, 40));
    p.drawEllipse(QPointF(73, 41), 2.5, 2.5);
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(6, 40, 18, 2.5));
    p.drawEllipse(QPointF(24, 41), 3.5, 3.5);
    // Rotors.
    p.setBrush(QColor(50, 50, 56));
    p.drawRect(QRectF(78, 8, 8, 9));
    // The blades span x 4 to 160 at y 6, around the mast at x 82.
    Rotor(p, 82, 6, 78, rotorPhase);
    p.setBrush(QColor(50, 50, 56));
    if (rotorPhase == 0) {
        p.drawEllipse(QPointF(188, 26), 2, 8);
    } else {
        p.drawEllipse(QPointF(188, 26), 7, 2);
    }
    p.end();
    return canvas;
}

QImage AttackSheetCanvas() { return SideBySide(AttackCanvas(0), AttackCanvas(1)); }

// Seven points give a flat base along the bottom row; the gradient's centre at (11, 10) lights it
// from the upper left.
QImage RockCanvas() {
    QImage canvas = Canvas(30, 30);
    QPainter p(&canvas);
    Prepare(p);
    QPolygonF rock;
    rock << QPointF(1, 29) << QPointF(2, 17) << QPointF(8, 7) << QPointF(17, 4) << QPointF(25, 9)
         << QPointF(29, 20) << QPointF(29, 29);
    QRadialGradient g(QPointF(11, 10), 26);
    g.setColorAt(0, QColor(196, 146, 96));
    g.setColorAt(0.6, QColor(132, 86, 48));
    g.setColorAt(1, QColor(76, 48, 26));
    p.setBrush(g);
    p.setPen(QPen(QColor(50, 30, 16), 1));
    p.drawPolygon(rock);
    p.setPen(QPen(QColor(70, 44, 24), 1));
    p.drawPolyline(QPolygonF() << QPointF(17, 4) << QPointF(15, 14) << QPointF(22, 22));
    p.drawPolyline(QPolygonF() << QPointF(2, 17) << QPointF(10, 19) << QPointF(12, 28));
    p.setPen(QPen(QColor(236, 200, 150), 1));
    p.drawLine(QPointF(8, 8.5), QPointF(15, 6));
    p.end();
    return canvas;
}

// The tall middle shard goes first, then the left and right ones, which overlap its lower sides.
QImage IceShardCanvas() {
    QImage canvas = Canvas(30, 45);
    QPainter p(&canvas);
    Prepare(p);
    QLinearGradient ice(0, 0, 30, 0);
    ice.setColorAt(0, QColor(170, 226, 255));
    ice.setColorAt(0.4, QColor(240, 252, 255));
    ice.setColorAt(1, QColor(80, 150, 220));
    p.setBrush(ice);
    p.setPen(QPen(QColor(20, 60, 110), 1));
    p.drawPolygon(QPolygonF() << QPointF(14, 1) << QPointF(21, 20) << QPointF(20, 44) << QPointF(8, 44)
                              << QPointF(7, 18));
    p.drawPolygon(QPolygonF() << QPointF(3, 18) << QPointF(9, 30) << QPointF(9, 44) << QPointF(1, 44));
    p.drawPolygon(QPolygonF() << QPointF(27, 14) << QPointF(29, 44) << QPointF(20, 44) << QPointF(21, 30));
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(QPointF(14, 3), QPointF(12, 40));
    p.end();
    return canvas;
}

}  // namespace artgen
