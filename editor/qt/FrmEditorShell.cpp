// The editor window on screen: the background picture, the drawn controls in
// their stacking order and the scroll bar above them. Presses and moves over
// the window go to the control under the pointer as the form toolkit routes
// them: enemy images, the cursor image and the labels take their own, shapes
// take none, so a press there reaches the window itself.
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <functional>

#include "editor/FrmEditor.h"
#include "editor/qt/EditorShells.h"
#include "platform/ShellWidgets.h"

namespace editor {

namespace {

// The toolkit's button and shift codes: left 1, right 2, middle 4; Shift 1,
// Ctrl 2, Alt 4.
std::int16_t ButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return 1;
        case Qt::RightButton: return 2;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}

std::int16_t ShiftCode(Qt::KeyboardModifiers m) {
    return static_cast<std::int16_t>((m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
                                     (m & Qt::AltModifier ? 4 : 0));
}

QRect Rect(const platform::Bounds& b) { return QRect(b.Left, b.Top, b.Width, b.Height); }

void DrawShape(QPainter& painter, const platform::ShapeControl& shape, const QRectF& place) {
    if (!shape.Visible) return;
    if (shape.Filled) painter.fillRect(place, QColor::fromRgba(shape.FillColor));
    painter.setPen(QPen(QColor::fromRgba(shape.BorderColor), 1));
    painter.setBrush(Qt::NoBrush);
    // The border runs along the inside of the shape's area.
    painter.drawRect(place.adjusted(0.5, 0.5, -0.5, -0.5));
}

void DrawImage(QPainter& painter, const platform::ImageControl& image) {
    if (image.Visible && image.Picture) painter.drawImage(QPoint(image.Left, image.Top), image.Picture->Image());
}

// A label is drawn in its place among the drawn controls, so it is a widget
// that never shows itself: the window paints it. Being a widget, it shows its
// caption as every window's labels do, fitted to its box.
QLabel* MakeDrawnLabel(QWidget& window, const char* name) {
    auto* label = new QLabel(&window);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->hide();
    return label;
}

void SyncDrawnLabel(QLabel& widget, const platform::LabelControl& label) {
    widget.setGeometry(Rect(label));
    const QString caption = QString::fromStdString(label.Caption);
    if (widget.text() != caption) widget.setText(caption);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(label.ForeColor));
    palette.setColor(QPalette::Window, QColor::fromRgba(label.BackColor));
    if (widget.palette() != palette) widget.setPalette(palette);
    widget.setAutoFillBackground(!label.BackTransparent);
}

void DrawLabel(QPainter& painter, QLabel& widget, const platform::LabelControl& label) {
    // Its own ground only when it fills it: a transparent label shows what
    // was drawn beneath it.
    if (label.Visible) widget.render(&painter, widget.pos(), QRegion(), QWidget::DrawChildren);
}

class FrmEditorShell final : public platform::FormShell {
public:
    explicit FrmEditorShell(Forms& forms);
    void SyncFromState() override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // What lies under a point, front to back, among the drawn controls that
    // take the mouse: the cursor image, the two labels, the enemy images
    // from 55 down to 0.
    enum class Hit { Surface, Taken, Enemy };
    Hit HitTest(QPoint at, int& enemyIndex);
    FrmEditor& State() { return forms_.frmeditor(); }
    void Forward(const std::function<void(FrmEditor&)>& handler);

    Forms& forms_;
    QScrollBar* map_pos_ = nullptr;
    QLabel* lblcurrentpos_ = nullptr;
    QLabel* lblcurpos_ = nullptr;
    int pressedEnemy_ = -1;  // the image a left press began on
};

FrmEditorShell::FrmEditorShell(Forms& forms) : forms_(forms) {
    FrmEditor& state = State();
    setObjectName("frmeditor");
    setWindowTitle(QString::fromStdString(state.Caption));
    // A fixed single border with a close box and no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(FrmEditor::kDrawingWidth, FrmEditor::kDrawingHeight);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    lblcurrentpos_ = MakeDrawnLabel(*this, "lblcurrentpos");
    lblcurpos_ = MakeDrawnLabel(*this, "lblcurpos");

    map_pos_ = new QScrollBar(Qt::Horizontal, this);
    map_pos_->setObjectName("map_pos");
    // The change comes on arrow and track clicks and when a dragged thumb is
    // let go, not while it is dragged.
    map_pos_->setTracking(false);
    map_pos_->setFocusPolicy(Qt::StrongFocus);
    connect(map_pos_, &QScrollBar::valueChanged, this, [this](int value) {
        if (forms_.ProgramEnding() || State().map_pos.Value == value) return;
        Forward([value](FrmEditor& e) {
            e.map_pos.Value = value;
            e.map_pos_Change();
        });
    });
    SyncFromState();
}

void FrmEditorShell::Forward(const std::function<void(FrmEditor&)>& handler) {
    if (forms_.ProgramEnding() || !forms_.Loaded(FormId::frmeditor)) return;
    handler(State());
    platform::FormShell::SyncAll();
}

void FrmEditorShell::SyncFromState() {
    if (forms_.ProgramEnding() || !forms_.Loaded(FormId::frmeditor)) return;
    const FrmEditor& state = State();
    const QString title = QString::fromStdString(state.Caption);
    if (windowTitle() != title) setWindowTitle(title);
    {
        const QSignalBlocker block(map_pos_);
        platform::ShowScrollBar(*map_pos_, state.map_pos);
    }
    SyncDrawnLabel(*lblcurrentpos_, state.lblcurrentpos);
    SyncDrawnLabel(*lblcurpos_, state.lblcurpos);
    update();
}

void FrmEditorShell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (forms_.ProgramEnding() || !forms_.Loaded(FormId::frmeditor)) return;
    const FrmEditor& state = State();
    painter.fillRect(rect(), QColor::fromRgba(state.BackColor));
    if (state.Picture) painter.drawImage(QPoint(0, 0), state.Picture->Image());

    // Back to front.
    DrawShape(painter, state.shpsand, Rect(state.shpsand));
    for (const auto& image : state.enemy) DrawImage(painter, image);
    DrawLabel(painter, *lblcurrentpos_, state.lblcurrentpos);
    DrawLabel(painter, *lblcurpos_, state.lblcurpos);
    DrawImage(painter, state.imgcursel);
    DrawShape(painter, state.shpbacklimit, Rect(state.shpbacklimit));
    const platform::ShapeControl& fill = state.shplimit;
    DrawShape(painter, fill, QRectF(fill.Left, state.GaugeTop(), fill.Width, state.GaugeHeight()));
}

FrmEditorShell::Hit FrmEditorShell::HitTest(QPoint at, int& enemyIndex) {
    const FrmEditor& state = State();
    auto over = [&](const platform::Control& c) { return c.Visible && c.Contains(at.x(), at.y()); };
    if (state.imgcursel.Picture && over(state.imgcursel)) return Hit::Taken;
    if (over(state.lblcurpos) || over(state.lblcurrentpos)) return Hit::Taken;
    for (int k = FrmEditor::kEnemyImages - 1; k >= 0; --k) {
        if (over(state.enemy[static_cast<std::size_t>(k)])) {
            enemyIndex = k;
            return Hit::Enemy;
        }
    }
    return Hit::Surface;
}

void FrmEditorShell::mousePressEvent(QMouseEvent* event) {
    event->accept();
    pressedEnemy_ = -1;
    if (forms_.ProgramEnding()) return;
    const QPoint at = event->position().toPoint();
    int k = -1;
    switch (HitTest(at, k)) {
        case Hit::Surface: {
            const auto button = ButtonCode(event->button());
            const auto shift = ShiftCode(event->modifiers());
            const auto x = static_cast<float>(at.x()), y = static_cast<float>(at.y());
            Forward([=](FrmEditor& e) { e.Form_MouseDown(button, shift, x, y); });
            break;
        }
        case Hit::Enemy:
            if (event->button() == Qt::LeftButton) pressedEnemy_ = k;
            break;
        case Hit::Taken: break;
    }
}

// A click is a left press and release over the same enemy image.
void FrmEditorShell::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const int pressed = pressedEnemy_;
    pressedEnemy_ = -1;
    if (pressed < 0 || event->button() != Qt::LeftButton || forms_.ProgramEnding()) return;
    int k = -1;
    if (HitTest(event->position().toPoint(), k) == Hit::Enemy && k == pressed) {
        Forward([k](FrmEditor& e) { e.enemy_Click(static_cast<std::int16_t>(k)); });
    }
}

void FrmEditorShell::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (forms_.ProgramEnding()) return;
    const QPoint at = event->position().toPoint();
    int k = -1;
    if (HitTest(at, k) != Hit::Surface) return;
    std::int16_t buttons = 0;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (event->buttons() & b) buttons = static_cast<std::int16_t>(buttons | ButtonCode(b));
    const auto shift = ShiftCode(event->modifiers());
    const auto x = static_cast<float>(at.x()), y = static_cast<float>(at.y());
    Forward([=](FrmEditor& e) { e.Form_MouseMove(buttons, shift, x, y); });
}

// The close box ends the program, as the window's unload does.
void FrmEditorShell::closeEvent(QCloseEvent* event) {
    event->accept();
    if (!forms_.Loaded(FormId::frmeditor)) return;
    std::int16_t cancel = 0;
    State().Form_Unload(cancel);
}

}  // namespace

platform::FormShell* MakeFrmEditorShell(Forms& forms) { return new FrmEditorShell(forms); }

}  // namespace editor
