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

// Makes the design font the application's, so that what opens as a window of
// its own, beyond the reach of the program's windows' fonts (the message and
// input boxes, the menus dropped down from a menu bar), shows it too. Called
// once, after the application is made and before any window.
void UseDesignFontThroughout();

// Shows a control's text and the ground behind it in the designed colours.
// Buttons and check boxes fill their ground from the palette's button role,
// so the window role alone would leave them on the style's grey.
void SetControlColours(QWidget& control, std::uint32_t foreColour, std::uint32_t backColour);

// Shows window in front of the program's other windows, with the keyboard.
// The window system grants the keyboard later, so until it reports another
// active window, boxes open over this one (BoxOwner).
void ShowInFront(QWidget& window);

// Notes that window is to have the keyboard (shown in front, or a box over it
// closed): until the window system reports another active window, boxes open
// over this one (BoxOwner).
void ExpectInFront(QWidget& window);

// The window a message or input box opens over: the one last expected in
// front while the window system has not yet reported the change, else the
// active window. A box over the window still reported active would lift that
// window over the one just shown; and a box asked right after another would,
// before the keyboard is handed back, have no window to open over.
QWidget* BoxOwner();

// Lets the window system place window, shown but not yet on the screen (for a
// second at most, handling no input meanwhile): until then the window stands
// where it was made, at the screen's corner with a window manager, and a box
// centred over it would open there.
void AwaitPlace(QWidget& window);

// Puts widget where the control stands, shown and enabled as the control is.
void PlaceWidget(QWidget& widget, const Control& control);

// Shows a scroll bar's range, steps and value, and places it; the caller
// blocks its signals while it does.
void ShowScrollBar(QScrollBar& widget, const HScrollBar& bar);

// Paints an image control's picture onto widget: stretched to the widget, or
// at its own size from the top-left corner.
void PaintImageControl(QWidget& widget, const ImageControl& image);

}  // namespace platform
