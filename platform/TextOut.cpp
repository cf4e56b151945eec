#include "platform/TextOut.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <cmath>

#include "platform/FileText.h"

namespace platform {

int PointsToPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

namespace {

// The Windows faces the program names, mapped to installed ones so that texts
// take about the room they were laid out for: Arial to its metric twin
// Liberation Sans; Arial Black, which has no twin, to the wide, heavy DejaVu
// Sans Bold (what the font configuration gave it before; Liberation Sans Bold
// when DejaVu is missing).
struct FaceMapping {
    QStringList families;
    bool heavy = false;
};

FaceMapping MapFace(const std::string& face) {
    const QString name = QString::fromStdString(face);
    if (name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0) return {{QStringLiteral("Liberation Sans")}};
    if (name.compare(QLatin1String("Arial Black"), Qt::CaseInsensitive) == 0)
        return {{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}, true};
    return {{name}};
}

}  // namespace

QFont MakeFont(const FontSpec& spec) {
    const FaceMapping mapped = MapFace(spec.face);
    QFont font(mapped.families.front());
    font.setFamilies(mapped.families);
    font.setPixelSize(PointsToPixels(spec.points));
    font.setBold(spec.bold || mapped.heavy);
    font.setStyleStrategy(QFont::NoAntialias);  // crisp glyphs, as the raster surfaces expect
    // Crisp glyphs placed at fractional advances each round to a pixel of
    // their own, so gaps inside a word come out uneven and word spaces can
    // vanish. Full hinting gives whole-pixel advances, and without kerning
    // every glyph stands at its own advance, as text output on the raster
    // surfaces the texts were laid out for does.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}

void TextOutA(Surface& surface, int x, int y, const std::string& text, const FontSpec& fontSpec,
              std::uint32_t colour) {
    if (surface.IsNull() || text.empty()) return;
    QPainter painter(&surface.Image());
    const QFont font = MakeFont(fontSpec);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(colour));
    painter.drawText(x, y + QFontMetrics(font).ascent(), FileText(text));
}

}  // namespace platform
