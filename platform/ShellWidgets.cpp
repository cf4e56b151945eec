#include "platform/ShellWidgets.h"

namespace platform {

QFont DesignFont(double points, bool bold, QFont base) {
    base.setFamilies({"MS Sans Serif", "Liberation Sans", "Arial", base.family()});
    base.setPixelSize(PointsToPixels(points));
    base.setBold(bold);
    return base;
}

void PlaceWidget(QWidget& widget, const Control& control) {
    const QRect place(control.Left, control.Top, control.Width, control.Height);
    if (widget.geometry() != place) widget.setGeometry(place);
    widget.setVisible(control.Visible);
    widget.setEnabled(control.Enabled);
}

}  // namespace platform
