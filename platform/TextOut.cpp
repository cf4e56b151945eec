#include "platform/TextOut.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace platform {

int PointsToPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont MakeFont(const FontSpec& spec) {
    QFont font(QString::fromStdString(spec.face));
    font.setPixelSize(PointsToPixels(spec.points));
    font.setBold(spec.bold);
    font.setStyleStrategy(QFont::NoAntialias);  // crisp glyphs, as the raster surfaces expect
    return font;
}

void TextOutA(Surface& surface, int x, int y, const std::string& text, const FontSpec& fontSpec,
              std::uint32_t colour) {
    if (surface.IsNull() || text.empty()) return;
    QPainter painter(&surface.Image());
    const QFont font = MakeFont(fontSpec);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(colour));
    painter.drawText(x, y + QFontMetrics(font).ascent(), QString::fromStdString(text));
}

}  // namespace platform
