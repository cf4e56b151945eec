/*
 * Draws the briefing's people from three fixed Person styles. PaintHead paints a bust in a 100 x
 * 120 box. PaintSoldier paints a standing figure in a 100 x 250 box and reuses PaintHead, scaled
 * and clipped, for its head. The public functions map those boxes onto their output sizes with
 * translate and scale. Face and Portrait paint onto an opaque, scanlined Screen; the WithTank
 * canvases paint a tank and a soldier onto a transparent Canvas, which is later turned into a
 * picture and a mask. Shapes are drawn back to front, so each shape covers the ones drawn before
 * it.
 */
#include "PeopleArt.h"

#include "Paint.h"
#include "TankArt.h"

namespace artgen {

namespace {

// One character's look. helmet draws a helmet in place of the hair, ponytail adds hair behind the
// face, and beard adds a hair-coloured crescent over the jaw.
struct Person {
    QColor skin;
    QColor hair;
    QColor uniform;
    QColor trim;
    bool helmet;
    bool ponytail;
    bool beard;
};

const Person kHero{QColor(232, 184, 140), QColor(70, 44, 24), QColor(92, 108, 60), QColor(200, 40, 40), true, false,
                   false};
const Person kRye{QColor(196, 140, 100), QColor(30, 24, 20), QColor(70, 90, 120), QColor(60, 110, 230), false, false,
                  true};
const Person kSam{QColor(240, 196, 160), QColor(200, 120, 40), QColor(96, 70, 120), QColor(170, 70, 220), false, true,
                  false};

// A head and shoulders in a 100 x 120 box: the head's centre at (50, 48).
void PaintHead(QPainter& p, const Person& who, Mouth mouth) {
    // Kept as a value so the pen can be set back to it after the helmet stripe and before each
    // eye.
    const QPen outline(QColor(30, 20, 14), 1.6);
    // Shoulders and collar.
    p.setPen(outline);
    // Lighter at the collar line (y 88) and darker at the box's bottom edge (y 120).
    p.setBrush(VerticalGradient(88, 120, {{0, Shade(who.uniform, 1.3)}, {1, Shade(who.uniform, 0.6)}}));
    QPainterPath shoulders;
    shoulders.moveTo(4, 120);
    shoulders.cubicTo(6, 96, 24, 88, 50, 88);
    shoulders.cubicTo(76, 88, 94, 96, 96, 120);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    p.setBrush(who.trim);
    // The collar is a trim-coloured V whose point reaches y 104.
    p.drawPolygon(QPolygonF() << QPointF(36, 89) << QPointF(50, 104) << QPointF(64, 89));
    p.setBrush(Shade(who.skin, 0.85));
    // The neck spans y 72 to 90 and is drawn before the face, so the face ellipse hides its top.
    p.drawRect(QRectF(41, 72, 18, 18));
    // Painted before the face, so the face covers the root of the tail and only the part past the
    // right cheek shows.
    if (who.ponytail) {
        p.setBrush(who.hair);
        QPainterPath tail;
        tail.moveTo(68, 36);
        tail.cubicTo(92, 40, 90, 78, 80, 96);
        tail.cubicTo(78, 76, 74, 56, 64, 46);
        tail.closeSubpath();
        p.drawPath(tail);
    }
    // The face.
    QRadialGradient skin(QPointF(44, 40), 34);
    // The gradient's centre (44, 40) lies up and left of the face's centre, so the face is lit
    // from the top left.
    skin.setColorAt(0, Shade(who.skin, 1.12));
    skin.setColorAt(1, Shade(who.skin, 0.78));
    p.setBrush(skin);
    // The face covers x 28 to 72 and y 23 to 77, centred at (50, 50).
    p.drawEllipse(QPointF(50, 50), 22, 27);
    // Both curves run between (29, 52) and (71, 52), the outer one lower, so the filled area is a
    // crescent along the jaw.
    if (who.beard) {
        p.setBrush(who.hair);
        QPainterPath beard;
        beard.moveTo(29, 52);
        beard.cubicTo(30, 82, 70, 82, 71, 52);
        beard.cubicTo(64, 66, 36, 66, 29, 52);
        p.drawPath(beard);
    }
    // Hair, helmet or cap.
    if (who.helmet) {
        // The helmet ends at y 44, with a brim from x 20 to 80, and so covers the top of the face.
        p.setBrush(VerticalGradient(18, 42, {{0, QColor(130, 146, 84)}, {1, QColor(58, 70, 34)}}));
        QPainterPath helmet;
        helmet.moveTo(24, 42);
        helmet.cubicTo(22, 12, 78, 12, 76, 42);
        helmet.lineTo(80, 44);
        helmet.lineTo(20, 44);
        helmet.closeSubpath();
        p.drawPath(helmet);
        p.setPen(QPen(QColor(40, 50, 24), 1.4));
        p.drawLine(QPointF(26, 36), QPointF(74, 36));
        // Sets the outline pen back so the shapes after the stripe are not drawn with the stripe's
        // pen.
        p.setPen(outline);
    } else {
        // An outer arc over the crown and an inner arc back along the hairline leave the forehead
        // uncovered.
        p.setBrush(who.hair);
        QPainterPath hair;
        hair.moveTo(27, 50);
        hair.cubicTo(22, 14, 78, 14, 73, 50);
        hair.cubicTo(70, 36, 60, 30, 50, 31);
        hair.cubicTo(40, 30, 30, 36, 27, 50);
        p.drawPath(hair);
    }
    // Eyes and brows.
    for (double x : {41.0, 59.0}) {
        // Set on every pass because the brow at the end of the loop leaves the brow pen set.
        p.setPen(outline);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, 50), 4.5, 3);
        p.setBrush(QColor(40, 80, 140));
        p.setPen(Qt::NoPen);
        // The pupil sits 0.5 right of the eye's centre and is drawn without an outline.
        p.drawEllipse(QPointF(x + 0.5, 50), 2, 2);
        p.setPen(QPen(Shade(who.hair, 0.8), 2.2));
        p.drawLine(QPointF(x - 5, 44), QPointF(x + 4, 43));
    }
    p.setPen(QPen(Shade(who.skin, 0.6), 1.4));
    // The nose is an open three-point line with no fill.
    p.drawPolyline(QPolygonF() << QPointF(50, 52) << QPointF(47, 61) << QPointF(51, 62));
    // The mouth.
    p.setPen(QPen(QColor(110, 30, 30), 1.4));
    // Open: a dark ellipse spanning y 64 to 73, then a white strip at y 64.5 to 66.5 that shows as
    // upper teeth. HalfOpen: a flatter ellipse only. Closed: just a line in the mouth pen.
    switch (mouth) {
        case Mouth::Open:
            p.setBrush(QColor(70, 10, 14));
            p.drawEllipse(QPointF(50, 68.5), 6.5, 4.5);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(45.5, 64.5, 9, 2));
            break;
        case Mouth::HalfOpen:
            p.setBrush(QColor(70, 10, 14));
            p.drawEllipse(QPointF(50, 68), 6, 2.2);
            break;
        case Mouth::Closed:
            p.drawLine(QPointF(44, 68), QPointF(56, 68));
            break;
    }
}

// A soldier standing, in a 100 x 250 box.
void PaintSoldier(QPainter& p, const Person& who) {
    // Thinner than the bust outline (1.4 against 1.6).
    const QPen outline(QColor(24, 20, 16), 1.4);
    p.setPen(outline);
    // Legs and boots.
    p.setBrush(VerticalGradient(140, 236, {{0, Shade(who.uniform, 1.1)}, {1, Shade(who.uniform, 0.7)}}));
    // Two trapezoid legs meet at x 50 and narrow towards the boots at y 234.
    p.drawPolygon(QPolygonF() << QPointF(28, 140) << QPointF(50, 140) << QPointF(46, 234) << QPointF(30, 234));
    p.drawPolygon(QPolygonF() << QPointF(50, 140) << QPointF(72, 140) << QPointF(70, 234) << QPointF(54, 234));
    p.setBrush(QColor(40, 30, 24));
    // The boots overlap the leg ends from y 230 and stick out past them.
    p.drawRoundedRect(QRectF(26, 230, 24, 18), 4, 4);
    p.drawRoundedRect(QRectF(52, 230, 26, 18), 4, 4);
    // Arms behind the body.
    p.setBrush(Shade(who.uniform, 0.85));
    // Drawn before the body so the torso covers the shoulders. The right arm bends forward towards
    // the hand at (82, 120).
    p.drawPolygon(QPolygonF() << QPointF(16, 66) << QPointF(28, 66) << QPointF(24, 138) << QPointF(12, 136));
    p.drawPolygon(QPolygonF() << QPointF(72, 66) << QPointF(86, 68) << QPointF(94, 112) << QPointF(80, 118));
    p.setBrush(who.skin);
    p.drawEllipse(QPointF(18, 142), 6, 7);
    p.drawEllipse(QPointF(82, 120), 6, 6);
    // Body with a vest and belt.
    p.setBrush(VerticalGradient(60, 146, {{0, Shade(who.uniform, 1.25)}, {1, Shade(who.uniform, 0.8)}}));
    // The torso runs from a curved shoulder line at y 66 down to y 146, where it overlaps the tops
    // of the legs.
    QPainterPath body;
    body.moveTo(22, 66);
    body.cubicTo(34, 58, 66, 58, 78, 66);
    body.lineTo(74, 146);
    body.lineTo(26, 146);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(Shade(who.uniform, 0.6));
    // Two darker vest pockets.
    p.drawRect(QRectF(32, 76, 14, 16));
    p.drawRect(QRectF(54, 76, 14, 16));
    p.setBrush(QColor(50, 36, 24));
    // Belt across the waist, with a yellow buckle in the middle at x 46 to 54.
    p.drawRect(QRectF(26, 132, 48, 8));
    p.setBrush(QColor(230, 200, 60));
    p.drawRect(QRectF(46, 132, 8, 8));
    p.setBrush(who.trim);
    // A trim-coloured patch on the left shoulder.
    p.drawRect(QRectF(22, 70, 8, 6));
    // The head on top, at 0.8 of its bust size.
    p.save();
    // The bust's 100 x 120 box becomes 80 x 96 at x 10 to 90 and y -18 to 78, so the face's centre
    // (50, 50) lands at (50, 22).
    p.translate(10, -18);
    p.scale(0.8, 0.8);
    QPainterPath keep;
    // The clip is set under the head's transform, so it is in bust coordinates. Cutting at y 85
    // drops the bust's shoulders (from y 88) and collar, and clips the neck's bottom. In soldier
    // coordinates the cut falls at 85 * 0.8 - 18 = 50.
    keep.addRect(QRectF(-50, -50, 200, 135));
    p.setClipPath(keep);
    PaintHead(p, who, Mouth::Closed);
    // Removes both the head's transform and the clip.
    p.restore();
}

// The tank comes first and the soldier second, so the soldier stands in front wherever the boxes
// overlap.
QImage WithTank(QSize size, const Person& who, QRectF tankBox, QRectF soldierBox) {
    QImage canvas = Canvas(size.width(), size.height());
    QPainter p(&canvas);
    Prepare(p);
    p.save();
    p.translate(tankBox.topLeft());
    // Maps 188 by 98 tank units onto tankBox. For the hero that is 432 / 188 ≈ 2.30 across and 225
    // / 98 ≈ 2.30 down.
    p.scale(tankBox.width() / 188.0, tankBox.height() / 98.0);
    PaintTank(p, 0, false);
    // Restores first, so the soldier's transform does not build on the tank's scale.
    p.restore();
    p.translate(soldierBox.topLeft());
    // Maps the 100 x 250 soldier box onto soldierBox. For the hero that is 1.5 across and 372 /
    // 250 = 1.488 down.
    p.scale(soldierBox.width() / 100.0, soldierBox.height() / 250.0);
    PaintSoldier(p, who);
    p.end();
    return canvas;
}

// An opaque RGB32 image with a vertical gradient and a faint, translucent black line on every
// third row (y 0, 3, 6, ...).
QImage Screen(QSize size, QColor top, QColor bottom) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), VerticalGradient(0, size.height(), {{0, top}, {1, bottom}}));
    p.setPen(QPen(QColor(0, 0, 0, 50), 1));
    for (int y = 0; y < size.height(); y += 3) p.drawLine(0, y, size.width(), y);
    p.end();
    return image;
}

}  // namespace

// Always the hero, in the scanlined green screen's 131 x 92.
QImage Face(Mouth mouth) {
    QImage image = Screen(QSize(131, 92), QColor(20, 70, 50), QColor(4, 20, 14));
    QPainter p(&image);
    Prepare(p);
    // The head box becomes 76 wide (x 27.5 to 103.5), centred on the screen's middle at 65.5. Its
    // 100.8 height starts at y -8, so the top of the head is cut and the bust ends just below the
    // bottom edge.
    p.translate(27.5, -8);
    p.scale(0.76, 0.84);
    PaintHead(p, kHero, mouth);
    p.end();
    return image;
}

QImage HeroWithTankCanvas() {
    // The soldier (x 20 to 170) overlaps the tank (x 110 to 542) for 60 pixels and covers it
    // there.
    return WithTank(QSize(545, 389), kHero, QRectF(110, 162, 432, 225), QRectF(20, 14, 150, 372));
}

QImage SamWithTankCanvas() {
    return WithTank(QSize(426, 396), kSam, QRectF(94, 222, 328, 171), QRectF(12, 40, 136, 352));
}

QImage Portrait(int character) {
    const Person* people[3] = {&kHero, &kRye, &kSam};
    const QSize sizes[3] = {QSize(193, 235), QSize(161, 215), QSize(209, 235)};
    // character picks one of the three entries 0, 1 or 2 in both arrays.
    const QSize size = sizes[character];
    QImage image = Screen(size, QColor(40, 40, 70), QColor(8, 8, 20));
    QPainter p(&image);
    Prepare(p);
    // Stretches the 100 x 120 head box over the whole image. For Hero that is 1.93 across and 235
    // / 120 ≈ 1.96 down, so the scale is slightly uneven.
    p.scale(size.width() / 100.0, size.height() / 120.0);
    PaintHead(p, *people[character], Mouth::Closed);
    p.end();
    return image;
}

}  // namespace artgen
