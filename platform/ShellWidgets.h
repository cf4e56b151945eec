#pragma once
// What the windows' Qt shells share in showing their controls' plain state.
#include <QFont>
#include <QScrollBar>
#include <QWidget>

#include "platform/Controls.h"
#include "platform/TextOut.h"

namespace platform {

// The controls were laid out for MS Sans Serif at 96 dots per inch, whose room
// the metric-compatible Liberation Sans takes where it is missing; base's own
// family comes last.
QFont DesignFont(double points = FontSpec{}.points, bool bold = false, QFont base = QFont());

// Gives window the design font, which its controls take unless they were
// given one of their own, and keeps every control's caption readable in its
// box in whatever font it is shown.
void UseDesignFont(QWidget& window);

// Puts widget where the control stands, shown and enabled as the control is.
void PlaceWidget(QWidget& widget, const Control& control);

// Shows a scroll bar's range, steps and value, and places it; the caller
// blocks its signals while it does.
void ShowScrollBar(QScrollBar& widget, const HScrollBar& bar);

// Paints an image control's picture onto widget: stretched to the widget, or
// at its own size from the top-left corner.
void PaintImageControl(QWidget& widget, const ImageControl& image);

}  // namespace platform
