#pragma once
// Captions kept readable in the boxes they were laid out for. The controls
// were sized for MS Sans Serif; the faces that stand in for it (and for the
// other designed faces) run wider, so a caption that would overflow its box
// is shown in a horizontally narrowed copy of its font instead. Nothing is
// moved or resized.
#include <QFont>
#include <QSize>
#include <QString>

class QWidget;

namespace platform {

// The least horizontal stretch, in percent, a caption is narrowed to.
inline constexpr int kNarrowestStretch = 50;

// The room text takes, laid out with the Qt text flags (Qt::TextWordWrap,
// Qt::TextShowMnemonic) in lines at most width wide (wider where a word is):
// from the top of its first line to the lowest its letters reach.
QSize TextSize(const QFont& font, const QString& text, int width, int flags);

// Whether text, laid out with the Qt text flags (Qt::TextWordWrap,
// Qt::TextShowMnemonic), fits a box of size room in font.
bool TextFits(const QFont& font, const QString& text, QSize room, int flags);

// font when text fits room in it; otherwise font narrowed as little as makes
// it fit, or as far as kNarrowestStretch when nothing does. A caption too
// tall for its box is left in font: narrowing cannot help it.
QFont FittedFont(const QFont& font, const QString& text, QSize room, int flags);

// Keeps the caption of every label, button, check box and option button
// inside window, now and later, in a font that fits its box: it is fitted
// again before it is painted whenever its text, box or font has changed.
void FitCaptionsOf(QWidget& window);

// Leaves widget out of that fitting: it keeps its own font whatever text it
// shows. For a value the program changes as it runs, which narrowed for one
// value and not the next would jump in size from one moment to the next.
void KeepFontUnfitted(QWidget& widget);

}  // namespace platform
