/*
 * Draws the briefing screen's pictures: a striped background, the title bar, the monitor frame,
 * the Prev/Next control and the statistics panel in three colours. The background is set pixel by
 * pixel on a plain image. The other pictures are painted onto Canvas images with a prepared
 * painter, and their lettering goes through the pixel font's DrawText and DrawTextCentred. The
 * title bar and the monitor share the steel tones and the Steel gradient, so their metal matches.
 */
#include "BriefingArt.h"

#include <cmath>

#include "Paint.h"
#include "PixelFont.h"

namespace artgen {

namespace {

const QColor kSteelLight(200, 208, 220), kSteel(120, 130, 146), kSteelDark(44, 48, 60);

// Light at the top, middle grey at 45 percent, dark at the bottom, over the span given.
QLinearGradient Steel(double top, double bottom) {
    return VerticalGradient(top, bottom, {{0, kSteelLight}, {0.45, kSteel}, {1, kSteelDark}});
}

}  // namespace

QImage BriefingBackground() {
    QImage image(800, 500, QImage::Format_RGB32);
    const QColor light(150, 226, 150), dark(112, 196, 116);
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 800; ++x) {
            // x + y is constant along each diagonal, so the stripes run at 45 degrees and
            // alternate every 24 diagonals. For example (10, 15) has a sum of 25, which gives band
            // 1 and the dark colour.
            const int band = ((x + y) / 24) % 2;
            // A thin bright edge on each stripe gives it a bevel.
            const bool edge = (x + y) % 24 == 0;
            // The edge diagonals are those where x + y is a multiple of 24, such as (10, 14); they
            // get the bright colour whatever their band.
            image.setPixel(x, y, edge ? QColor(196, 246, 190).rgb() : (band ? dark : light).rgb());
        }
    return image;
}

QImage TitleBarCanvas(const char* lettering) {
    QImage canvas = Canvas(800, 59);
    QPainter p(&canvas);
    Prepare(p);
    QPainterPath bar;
    // The bar is 36 tall across the full width, with a tab in the middle that reaches y 58 between
    // x 202 and 598 and slopes out to 180 and 620. It is symmetric about x 400, where the
    // lettering is centred.
    bar.moveTo(0, 0);
    bar.lineTo(800, 0);
    bar.lineTo(800, 36);
    bar.lineTo(620, 36);
    bar.lineTo(598, 58);
    bar.lineTo(202, 58);
    bar.lineTo(180, 36);
    bar.lineTo(0, 36);
    bar.closeSubpath();
    p.setPen(QPen(kSteelDark, 1.5));
    p.setBrush(Steel(0, 58));
    p.drawPath(bar);
    // A dark inset plate for the lettering, and rivets along the bar.
    p.setBrush(VerticalGradient(6, 52, {{0, QColor(10, 30, 20)}, {1, QColor(20, 70, 40)}}));
    p.setPen(QPen(QColor(180, 255, 180), 1));
    // The plate spans x 214 to 586 and so sits inside the tab's narrow bottom edge, which runs
    // from 202 to 598.
    p.drawRoundedRect(QRectF(214, 6, 372, 45), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 76, 90));
    for (double x = 20; x < 800; x += 40)
        if (x < 190 || x > 610) p.drawEllipse(QPointF(x, 18), 3, 3);
    Lettering style{3, QColor(220, 255, 210), QColor(60, 220, 80), QColor(0, 20, 0), 1};
    DrawTextCentred(p, 400, 18, lettering, style);
    p.end();
    return canvas;
}

// The screen is left transparent (white in the mask): the portrait drawn
// beforehand shows through it. The right-hand monitor is this one mirrored.
QImage MonitorCanvas() {
    QImage canvas = Canvas(199, 177);
    QPainter p(&canvas);
    Prepare(p);
    // The stand: a neck under the screen and a slanted foot to the lower left.
    QPainterPath stand;
    stand.moveTo(112, 108);
    stand.lineTo(136, 108);
    stand.lineTo(78, 160);
    stand.lineTo(6, 176);
    stand.lineTo(1, 166);
    stand.lineTo(60, 150);
    stand.closeSubpath();
    p.setPen(QPen(kSteelDark, 1.2));
    p.setBrush(Steel(108, 176));
    p.drawPath(stand);
    QPainterPath bezel;
    bezel.addRoundedRect(QRectF(46, 0.5, 152, 110), 8, 8);
    QPainterPath screen;
    screen.addRoundedRect(QRectF(55, 6, 137, 97), 4, 4);
    QLinearGradient metal(46, 0, 198, 110);
    metal.setColorAt(0, kSteelLight);
    metal.setColorAt(0.5, kSteel);
    metal.setColorAt(1, kSteelDark);
    p.setBrush(metal);
    // Subtracting the screen from the bezel leaves only the frame ring, x 46 to 198 outside and 55
    // to 192 inside, so the screen area is never painted.
    p.drawPath(bezel.subtracted(screen));
    // Power light and a maker's plate under the screen.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 255, 90));
    // The light and the plate sit in the bezel's bottom strip, which reaches y 110.5, below the
    // screen's bottom edge at 103.
    p.drawEllipse(QPointF(186, 106.5), 2, 2);
    p.setBrush(QColor(60, 66, 80));
    p.drawRect(QRectF(106, 104.5, 34, 3));
    p.end();
    return canvas;
}

QImage PrevNextCanvas() {
    QImage canvas = Canvas(216, 195);
    QPainter p(&canvas);
    Prepare(p);
    const Lettering style{3, QColor(255, 250, 200), QColor(255, 170, 40), QColor(40, 20, 0), 1};
    // The Prev bar curves along the top and bends down into the Next bar on
    // the right; a circular knob sits at the lower left.
    QPainterPath top;
    top.moveTo(0, 6);
    top.lineTo(170, 6);
    top.quadTo(200, 6, 206, 20);
    top.lineTo(164, 42);
    top.lineTo(0, 42);
    top.closeSubpath();
    QPainterPath right;
    right.moveTo(164, 24);
    right.quadTo(190, 8, 214, 22);
    right.lineTo(214, 160);
    right.quadTo(190, 172, 164, 158);
    right.closeSubpath();
    p.setPen(QPen(QColor(40, 20, 60), 1.5));
    QLinearGradient purple(0, 0, 216, 195);
    purple.setColorAt(0, QColor(190, 150, 230));
    purple.setColorAt(0.5, QColor(110, 60, 170));
    purple.setColorAt(1, QColor(50, 20, 90));
    p.setBrush(purple);
    // Uniting the two shapes first makes one outline, so the pen draws no line across the area
    // where the bars overlap.
    p.drawPath(top.united(right));
    // The dark screen in the middle.
    p.setBrush(VerticalGradient(50, 150, {{0, QColor(10, 16, 30)}, {1, QColor(30, 50, 80)}}));
    p.setPen(QPen(QColor(150, 150, 200), 2));
    p.drawRoundedRect(QRectF(18, 52, 138, 98), 10, 10);
    p.setPen(QPen(QColor(60, 90, 140), 1));
    // Scan lines every 6 pixels from y 58 to 142, inside the screen's rounded rectangle.
    for (double y = 58; y < 148; y += 6) p.drawLine(QPointF(24, y), QPointF(150, y));
    // The knob.
    QRadialGradient knob(QPointF(6, 154), 12);
    knob.setColorAt(0, QColor(255, 220, 200));
    knob.setColorAt(0.5, QColor(220, 40, 40));
    knob.setColorAt(1, QColor(90, 0, 0));
    p.setBrush(knob);
    p.setPen(QPen(QColor(50, 0, 0), 1));
    // The gradient centre (6, 154) lies up and to the left of the knob's centre (9, 158), so the
    // bright spot sits off-centre.
    p.drawEllipse(QPointF(9, 158), 8, 8);
    DrawText(p, 48, 14, "Prev", style);
    const char* next[4] = {"N", "e", "x", "t"};
    // The letters of Next are stacked 28 apart, centred on x 189, the middle of the right bar (164
    // to 214).
    for (int i = 0; i < 4; ++i) DrawTextCentred(p, 189, 40 + i * 28, next[i], style);
    p.end();
    return canvas;
}

QImage StatsCanvas(StatsColour colour) {
    const QColor base = colour == StatsColour::Red    ? QColor(200, 40, 40)
                        : colour == StatsColour::Blue ? QColor(40, 80, 210)
                                                      : QColor(140, 50, 190);
    const double levels[3][4] = {{0.8, 0.6, 0.5, 0.7}, {0.55, 0.9, 0.65, 0.6}, {0.6, 0.45, 0.95, 0.85}};
    // The colour's integer value selects the row of gauge levels, so it has to be 0, 1 or 2.
    const double* level = levels[static_cast<int>(colour)];
    QImage canvas = Canvas(228, 160);
    QPainter p(&canvas);
    Prepare(p);
    p.setPen(QPen(Shade(base, 0.35), 2));
    p.setBrush(VerticalGradient(0, 160, {{0, Shade(base, 1.5)}, {0.2, base}, {1, Shade(base, 0.45)}}));
    p.drawRoundedRect(QRectF(1, 1, 226, 158), 14, 14);
    p.setBrush(QColor(16, 10, 20));
    p.setPen(QPen(Shade(base, 1.7), 1));
    p.drawRoundedRect(QRectF(10, 30, 208, 122), 8, 8);
    DrawTextCentred(p, 114, 8, "STATISTICS", Lettering{2, Qt::white, QColor(255, 230, 160), Shade(base, 0.3), 1});
    // Four bar gauges, each over its icon: hit points, bullets, boost, specials.
    for (int i = 0; i < 4; ++i) {
        // Gauges at x 26, 76, 126 and 176; each well spans y 38 to 114.
        const double x = 26 + i * 50;
        const QRectF well(x, 38, 26, 76);
        p.setPen(QPen(QColor(90, 90, 100), 1));
        p.setBrush(QColor(40, 40, 48));
        p.drawRect(well);
        // The fill rises from y 113 by 74 times the level: at 0.8 it is 59.2 tall, with its top at
        // 53.8.
        const double h = 74 * level[i];
        p.setPen(Qt::NoPen);
        QLinearGradient gauge(x, 0, x + 26, 0);
        gauge.setColorAt(0, QColor(120, 255, 120));
        gauge.setColorAt(1, QColor(20, 140, 40));
        p.setBrush(gauge);
        p.drawRect(QRectF(x + 1, 113 - h, 24, h));
        p.setPen(QPen(QColor(20, 40, 20), 1));
        // Tick lines every 7 pixels from y 106 upward, stopping at the top of the fill.
        for (double y = 106; y > 113 - h; y -= 7) p.drawLine(QPointF(x + 1, y), QPointF(x + 25, y));
        // Each icon is centred under its well, 13 pixels in from the well's left edge.
        const QPointF c(x + 13, 132);
        p.setPen(QPen(Qt::black, 1));
        switch (i) {
            case 0: {  // heart
                QPainterPath heart;
                heart.moveTo(c + QPointF(0, 10));
                heart.cubicTo(c + QPointF(-16, -2), c + QPointF(-6, -14), c + QPointF(0, -5));
                heart.cubicTo(c + QPointF(6, -14), c + QPointF(16, -2), c + QPointF(0, 10));
                p.setBrush(QColor(240, 40, 60));
                p.drawPath(heart);
                break;
            }
            case 1:  // bullet
                p.setBrush(QColor(240, 200, 60));
                p.drawRoundedRect(QRectF(c.x() - 11, c.y() - 4, 22, 8), 4, 4);
                break;
            case 2: {  // boost arrow
                QPolygonF arrow;
                arrow << c + QPointF(-11, -4) << c + QPointF(2, -4) << c + QPointF(2, -10) << c + QPointF(12, 0)
                      << c + QPointF(2, 10) << c + QPointF(2, 4) << c + QPointF(-11, 4);
                p.setBrush(QColor(80, 200, 255));
                p.drawPolygon(arrow);
                break;
            }
            default: {  // star
                QPolygonF star;
                for (int k = 0; k < 10; ++k) {
                    // Ten points 36 degrees apart, starting straight up, with the radius switching
                    // between 11 and 4.5 to give a five-pointed star.
                    const double a = -3.14159265358979 / 2 + k * 3.14159265358979 / 5;
                    const double r = k % 2 ? 4.5 : 11;
                    star << c + QPointF(r * std::cos(a), r * std::sin(a));
                }
                p.setBrush(QColor(255, 230, 60));
                p.drawPolygon(star);
            }
        }
    }
    // The painter is ended before the image is returned.
    p.end();
    return canvas;
}

}  // namespace artgen
