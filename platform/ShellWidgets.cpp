/*
 * Gives Qt widgets the design font and colours, copies control records onto widgets, and tracks
 * which window message boxes should open over. ExpectInFront keeps a window in a shared guarded
 * pointer, and any focus-window change clears it. BoxOwner reads that pointer and falls back to
 * the active window. AwaitPlace runs a nested event loop until the window is exposed, its handle
 * is destroyed, or a second passes.
 */
#include "platform/ShellWidgets.h"

#include <QApplication>
#include <QEventLoop>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "platform/CaptionFit.h"

namespace platform {

QFont DesignFont(double points, bool bold, QFont base) {
    // The design families lead and base's own families follow without duplicates, so the first
    // installed family in the list is used.
    QStringList families{"MS Sans Serif", "Liberation Sans", "Arial"};
    for (const QString& family : base.families())
        if (!families.contains(family)) families << family;
    base.setFamilies(families);
    // This sets a pixel size rather than a point size, so the text matches the 96 dpi layout on
    // any screen. For example, 8.25 points becomes lround(11.0) = 11 pixels.
    base.setPixelSize(PointsToPixels(points));
    base.setBold(bold);
    return base;
}

void UseDesignFont(QWidget& window) {
    window.setFont(DesignFont(FontSpec{}.points, false, window.font()));
    FitCaptionsOf(window);
}

void UseDesignFontThroughout() { QApplication::setFont(DesignFont()); }

void SetControlColours(QWidget& control, std::uint32_t foreColour, std::uint32_t backColour) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(foreColour));
    palette.setColor(QPalette::Window, QColor::fromRgb(backColour));
    control.setPalette(palette);
    control.setBackgroundRole(QPalette::Window);
    control.setAutoFillBackground(true);
}

namespace {
QPointer<QWidget>& ExpectedInFront() {
    static QPointer<QWidget> window;
    return window;
}
}  // namespace

void ShowInFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
    ExpectInFront(window);
}

void ExpectInFront(QWidget& window) {
    // The static initialiser makes the connection only on the first call, and it stays for the
    // program's life.
    static const QMetaObject::Connection forget =
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [] { ExpectedInFront() = nullptr; });
    ExpectedInFront() = &window;
}

QWidget* BoxOwner() {
    QWidget* expected = ExpectedInFront().data();
    // The guarded pointer reads null once the window is destroyed, and a hidden window is passed
    // over too.
    return expected && expected->isVisible() ? expected : QApplication::activeWindow();
}

void AwaitPlace(QWidget& window) {
    QWindow* const handle = window.windowHandle();
    // There is nothing to wait for when the window is hidden, has no native handle yet, or is
    // already exposed.
    if (!window.isVisible() || !handle || handle->isExposed()) return;
    // The window system tells where it placed the window before it shows it.
    class UntilExposed final : public QObject {
    public:
        explicit UntilExposed(QEventLoop& loop) : loop_(loop) {}

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) loop_.quit();
            // Returning false lets the window handle the expose event as usual.
            return false;
        }

    private:
        QEventLoop& loop_;
    };
    QEventLoop loop;
    UntilExposed watch(loop);
    // The handle may be destroyed while the loop runs, so the filter is removed only if it still
    // exists.
    const QPointer<QWindow> watched = handle;
    handle->installEventFilter(&watch);
    QObject::connect(handle, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    // User input stays queued, so no click reaches any window while the loop waits.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (watched) watched->removeEventFilter(&watch);
}

void PlaceWidget(QWidget& widget, const Control& control) {
    const QRect place(control.Left, control.Top, control.Width, control.Height);
    // Setting the geometry only when it differs avoids a needless move or resize.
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
