/*
 * Draws the boss machine into an opaque 194 x 207 image with one painter, back to front: the blue
 * ground, the nozzle flames, both arms, the hull, the gun, the pilot, the see-through dome and a
 * steel strip along the dome's foot. Each part is painted over the ones before it, so this order
 * decides what overlaps what. Every metal part takes its shading from the steel lambda, fitted to
 * that part's own top and bottom.
 */
#include "BossArt.h"

#include "Paint.h"

namespace artgen {

QImage BossMachine() {
    QImage image(194, 207, QImage::Format_RGB32);
    QPainter p(&image);
    Prepare(p);
    // The ground gradient runs over the full 207 rows, from dark blue at the top to near black at
    // the bottom.
    p.fillRect(image.rect(), VerticalGradient(0, 207, {{0, QColor(10, 14, 60)}, {1, QColor(2, 4, 26)}}));
    const QPen outline(QColor(10, 10, 16), 1.5);
    // Each call builds the light, middle, dark gradient over the span it is given, so a part 16
    // pixels tall and one 66 pixels tall are shaded alike.
    const auto steel = [](double top, double bottom) {
        return VerticalGradient(top, bottom, {{0, QColor(214, 218, 228)}, {0.5, QColor(120, 126, 140)},
                                              {1, QColor(50, 52, 64)}});
    };

    // Rocket flames under the two nozzles.
    for (double x : {70.0, 124.0}) {
        // The flame gradient is in image coordinates and spans y 160 to 206, the height of each
        // tongue, so both flames are coloured the same way.
        QLinearGradient flame(0, 160, 0, 206);
        flame.setColorAt(0, QColor(255, 255, 220));
        flame.setColorAt(0.3, QColor(255, 200, 40));
        flame.setColorAt(0.7, QColor(255, 80, 10));
        flame.setColorAt(1, QColor(120, 10, 40));
        // The flames have no outline; the pen is set back before the nozzle so the steel parts
        // keep theirs.
        p.setPen(Qt::NoPen);
        p.setBrush(flame);
        QPainterPath tongue;
        // The tongue is symmetric about x: for x 70 it is 22 wide at y 160 (59 to 81) and narrows
        // to a point at (70, 206). The nozzle drawn next spans y 146 to 164 and covers the flame's
        // flat top.
        tongue.moveTo(x - 11, 160);
        tongue.cubicTo(x - 12, 180, x - 3, 196, x, 206);
        tongue.cubicTo(x + 3, 196, x + 12, 180, x + 11, 160);
        tongue.closeSubpath();
        p.drawPath(tongue);
        p.setPen(outline);
        p.setBrush(steel(148, 164));
        p.drawPolygon(QPolygonF() << QPointF(x - 9, 146) << QPointF(x + 9, 146) << QPointF(x + 13, 164)
                                  << QPointF(x - 13, 164));
    }
    // Arms with claws, one to each side.
    p.setPen(outline);
    for (int side : {-1, 1}) {
        // 97 is the hull's centre line ((44 + 150) / 2), so sx is 41 or 153. Every offset below is
        // multiplied by side, which makes the right arm a mirror of the left.
        const double sx = 97 + side * 56;
        p.setBrush(steel(90, 140));
        QPolygonF upper;
        upper << QPointF(sx, 96) << QPointF(sx + side * 24, 112) << QPointF(sx + side * 18, 122)
              << QPointF(sx, 110);
        p.drawPolygon(upper);
        p.drawPolygon(QPolygonF() << QPointF(sx + side * 18, 112) << QPointF(sx + side * 26, 112)
                                  << QPointF(sx + side * 28, 146) << QPointF(sx + side * 20, 146));
        p.setBrush(QColor(200, 60, 40));
        p.drawEllipse(QPointF(sx + side * 22, 114), 5, 5);
        p.setBrush(steel(146, 162));
        p.drawPolygon(QPolygonF() << QPointF(sx + side * 16, 146) << QPointF(sx + side * 32, 146)
                                  << QPointF(sx + side * 36, 160) << QPointF(sx + side * 26, 154)
                                  << QPointF(sx + side * 24, 162) << QPointF(sx + side * 14, 156));
    }
    // The hull.
    QPolygonF hull;
    // The hexagon is symmetric about x 97: its top corners lie 53 pixels either side and its
    // widest points 65.
    hull << QPointF(44, 84) << QPointF(150, 84) << QPointF(162, 104) << QPointF(150, 150) << QPointF(44, 150)
         << QPointF(32, 104);
    p.setBrush(steel(84, 150));
    p.drawPolygon(hull);
    p.setBrush(QColor(230, 190, 40));
    p.drawRect(QRectF(44, 118, 106, 6));
    p.setBrush(QColor(40, 44, 56));
    // Bolts at x 54, 72, 90, 108, 126 and 144; the next step, 162, fails the bound.
    for (double x = 54; x < 146; x += 18) p.drawEllipse(QPointF(x, 136), 4, 4);
    // The gun under the hull, pointing left.
    p.setBrush(steel(126, 140));
    // The gun is painted after the hull so it lies over the hull's lower left; the muzzle ellipse
    // at x 2 reaches the image's left edge.
    p.drawRect(QRectF(6, 128, 52, 9));
    p.drawRect(QRectF(2, 125, 10, 15));
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(QPointF(2, 132.5), 2, 4);
    // The pilot in his seat under the glass dome.
    p.setBrush(QColor(60, 40, 30));
    p.drawRect(QRectF(80, 50, 34, 36));
    p.setBrush(QColor(170, 30, 30));
    p.drawRoundedRect(QRectF(84, 58, 26, 28), 6, 6);
    p.setBrush(QColor(230, 180, 140));
    p.drawEllipse(QPointF(97, 50), 10, 11);
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(90, 46, 14, 4));
    p.setBrush(QColor(200, 200, 210));
    // drawChord takes angles in sixteenths of a degree; 0 to 180 degrees gives the upper half of
    // the circle.
    p.drawChord(QRectF(86, 36, 22, 22), 0, 180 * 16);
    // The dome, see-through.
    QRadialGradient glass(QPointF(80, 30), 70);
    glass.setColorAt(0, QColor(230, 250, 255, 150));
    glass.setColorAt(0.5, QColor(120, 200, 255, 80));
    glass.setColorAt(1, QColor(40, 90, 200, 110));
    p.setBrush(glass);
    p.setPen(QPen(QColor(180, 230, 255), 2));
    // The upper half of this rectangle has its flat base at y 84 (16 + 136 / 2), the hull's top
    // edge.
    p.drawChord(QRectF(52, 16, 90, 136), 0, 180 * 16);
    p.setPen(QPen(QColor(255, 255, 255, 200), 3));
    p.drawArc(QRectF(62, 26, 70, 110), 100 * 16, 50 * 16);
    p.setPen(outline);
    p.setBrush(steel(80, 90));
    // The strip spans y 80 to 88 and so covers the join between the dome's base and the hull's top
    // at y 84.
    p.drawRect(QRectF(48, 80, 98, 8));
    p.end();
    return image;
}

}  // namespace artgen
