#pragma once
// What the windows' Qt shells share in showing their controls' plain state.
#include <QFont>
#include <QWidget>

#include "platform/Controls.h"
#include "platform/TextOut.h"

namespace platform {

// The controls were laid out for MS Sans Serif at 96 dots per inch, whose room
// the metric-compatible Liberation Sans takes where it is missing; base's own
// family comes last.
QFont DesignFont(double points = FontSpec{}.points, bool bold = false, QFont base = QFont());

// Puts widget where the control stands, shown and enabled as the control is.
void PlaceWidget(QWidget& widget, const Control& control);

}  // namespace platform
