/*
 * This is the briefing window's Qt shell, which paints the logic's off-screen screen image at the
 * window's corner. SyncFromState copies the cmdPlay button's caption, place, enabled and visible
 * state, and the timeobj timer's interval and running state, from FrmBriefing onto the widgets.
 * Mouse moves, presses, the button's click and each timer tick are handed to the logic. After each
 * of these, SyncAll brings every shell up to date. Closing stops the timer before Form_Unload
 * runs.
 */
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "briefing/FrmBriefing.h"
#include "briefing/qt/BriefingShells.h"

namespace briefing {

namespace {

// The button and shift-key codes the window's mouse handlers take.
std::int16_t ButtonCode(Qt::MouseButtons buttons) {
    // Left, right and middle add 1, 2 and 4, so left and right held together give 3.
    std::int16_t code = 0;
    if (buttons & Qt::LeftButton) code |= 1;
    if (buttons & Qt::RightButton) code |= 2;
    if (buttons & Qt::MiddleButton) code |= 4;
    return code;
}

// Shift, Ctrl and Alt add 1, 2 and 4, so Ctrl+Shift gives 3.
std::int16_t ShiftCode(Qt::KeyboardModifiers modifiers) {
    std::int16_t code = 0;
    if (modifiers & Qt::ShiftModifier) code |= 1;
    if (modifiers & Qt::ControlModifier) code |= 2;
    if (modifiers & Qt::AltModifier) code |= 4;
    return code;
}

// The briefing window: shows the off-screen copy of its drawing area, its
// "Play Level" button and drives the script timer from the window's state.
class FrmBriefingShell final : public platform::FormShell {
public:
    explicit FrmBriefingShell(Forms& forms) : forms_(forms) {
        setObjectName("frmBriefing");
        setWindowTitle("Zentrob");
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
        setFixedSize(FrmBriefing::kScaleWidth, FrmBriefing::kScaleHeight);
        // Qt does not clear the window before paintEvent, which covers it with the image from the
        // corner.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);  // moves without a button pressed start the intro

        cmdPlay_ = new QPushButton(this);
        cmdPlay_->setObjectName("cmdPlay");
        QObject::connect(cmdPlay_, &QPushButton::clicked, this, [this] {
            Logic().cmdPlay_Click();
            platform::FormShell::SyncAll();
        });

        // A tick that falls due while the program is busy is dropped, not queued.
        timeobj_ = new QTimer(this);
        QObject::connect(timeobj_, &QTimer::timeout, this, [this] {
            Logic().timeobj_Timer();
            platform::FormShell::SyncAll();
        });
        SyncFromState();
    }

    void SyncFromState() override {
        const FrmBriefing& b = Logic();
        const QString caption = QString::fromStdString(b.cmdPlay.Caption);
        // Each property is written only when it differs, because SyncAll runs after every 25 ms
        // tick and needless writes would repaint the button each time.
        if (cmdPlay_->text() != caption) cmdPlay_->setText(caption);
        const QRect place(b.cmdPlay.Left, b.cmdPlay.Top, b.cmdPlay.Width, b.cmdPlay.Height);
        if (cmdPlay_->geometry() != place) cmdPlay_->setGeometry(place);
        cmdPlay_->setEnabled(b.cmdPlay.Enabled);
        if (cmdPlay_->isVisibleTo(this) != b.cmdPlay.Visible) cmdPlay_->setVisible(b.cmdPlay.Visible);

        // The interval is set before any start below, so a restarted timer uses the new interval.
        if (timeobj_->interval() != b.timeobj.Interval) timeobj_->setInterval(b.timeobj.Interval);
        // A disabled timer, or one with an interval of 0 or less, is stopped rather than left to
        // fire as fast as Qt allows.
        const bool run = b.timeobj.Enabled && b.timeobj.Interval > 0;
        if (run && !timeobj_->isActive()) timeobj_->start();
        if (!run && timeobj_->isActive()) timeobj_->stop();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The copy is opaque: a plain copy, no blending.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // The image is drawn unscaled at (0, 0).
        painter.drawImage(0, 0, Logic().screen.Image());
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        const QPointF p = event->position();
        // buttons() gives every button held during the move.
        Logic().Form_MouseMove(ButtonCode(event->buttons()), ShiftCode(event->modifiers()), static_cast<float>(p.x()),
                               static_cast<float>(p.y()));
        platform::FormShell::SyncAll();
    }

    void mousePressEvent(QMouseEvent* event) override {
        const QPointF p = event->position();
        // button() gives only the button that caused this press.
        Logic().Form_MouseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()),
                               static_cast<float>(p.x()), static_cast<float>(p.y()));
        platform::FormShell::SyncAll();
    }

    void closeEvent(QCloseEvent* event) override {
        event->accept();
        // Stopping first means no tick can run while the logic is unloading.
        timeobj_->stop();
        // Form_Unload may set cancel, but its value is not read and the close is always accepted.
        std::int16_t cancel = 0;
        Logic().Form_Unload(cancel);
    }

private:
    FrmBriefing& Logic() { return forms_.frmBriefing(); }

    Forms& forms_;
    QPushButton* cmdPlay_ = nullptr;
    QTimer* timeobj_ = nullptr;
};

}  // namespace

platform::FormShell* MakeFrmBriefingShell(Forms& forms) { return new FrmBriefingShell(forms); }

}  // namespace briefing
