#include "platform/ShellWidgets.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QWindow>

#include "platform/CaptionFit.h"

namespace platform {

QFont DesignFont(double points, bool bold, QFont base) {
    base.setFamilies({"MS Sans Serif", "Liberation Sans", "Arial", base.family()});
    base.setPixelSize(PointsToPixels(points));
    base.setBold(bold);
    return base;
}

void UseDesignFont(QWidget& window) {
    window.setFont(DesignFont(FontSpec{}.points, false, window.font()));
    FitCaptionsOf(window);
}

void SetControlColours(QWidget& control, std::uint32_t foreColour, std::uint32_t backColour) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(foreColour));
    palette.setColor(QPalette::Window, QColor::fromRgb(backColour));
    control.setPalette(palette);
    control.setBackgroundRole(QPalette::Window);
    control.setAutoFillBackground(true);
}

namespace {
QPointer<QWidget>& ShownInFront() {
    static QPointer<QWidget> window;
    return window;
}
}  // namespace

void ShowInFront(QWidget& window) {
    static const QMetaObject::Connection forget =
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [] { ShownInFront() = nullptr; });
    window.show();
    window.raise();
    window.activateWindow();
    ShownInFront() = &window;
}

QWidget* BoxOwner() {
    QWidget* shown = ShownInFront().data();
    return shown && shown->isVisible() ? shown : QApplication::activeWindow();
}

void PlaceWidget(QWidget& widget, const Control& control) {
    const QRect place(control.Left, control.Top, control.Width, control.Height);
    if (widget.geometry() != place) widget.setGeometry(place);
    widget.setVisible(control.Visible);
    widget.setEnabled(control.Enabled);
}

void ShowScrollBar(QScrollBar& widget, const HScrollBar& bar) {
    widget.setRange(bar.Min, bar.Max);
    widget.setSingleStep(bar.SmallChange);
    widget.setPageStep(bar.LargeChange);
    widget.setValue(bar.Value);
    PlaceWidget(widget, bar);
}

void PaintImageControl(QWidget& widget, const ImageControl& image) {
    if (!image.Picture || image.Picture->IsNull()) return;
    QPainter painter(&widget);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (image.Stretch) painter.drawImage(widget.rect(), image.Picture->Image());
    else painter.drawImage(0, 0, image.Picture->Image());
}

}  // namespace platform
