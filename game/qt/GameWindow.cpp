/*
 * Builds the game's fixed-size window: it draws the FrmSprite surface image and lays out labels
 * from the kGameLabels design table, one per entry. The labels are Qt copies of the logic's Label
 * state, and SyncFromState brings them up to date. It runs once from the constructor and later
 * through the host's beforeEvents hook. Key presses and releases are translated and passed to the
 * logic. Closing the window ends the program through the host.
 */
#include "game/qt/GameWindow.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "game/FrmSprite.h"
#include "game/GameWindowDesign.h"
#include "game/qt/QtGameHost.h"
#include "platform/CaptionFit.h"
#include "platform/ShellWidgets.h"
#include "platform/TextOut.h"
#include "platform/VirtualKeys.h"

namespace game {

namespace {

// A value is shown whole in the heads-up font: where its designed box is too
// narrow for it ("24.75" in the cloak's 25 pixels), the box grows to the
// right, where nothing else stands, and keeps its left edge.
void ShowValueWhole(QLabel& label, int designedWidth) {
    const QFontMetrics metrics(label.font());
    const QString text = label.text();
    // A letter's ink can reach past the text's advance width, so the right edge of its bounding
    // box also counts. An empty text needs no ink width.
    const int ink = text.isEmpty() ? 0 : metrics.boundingRect(text).right() + 1;
    const QMargins margins = label.contentsMargins();
    const int needed = std::max(metrics.horizontalAdvance(text), ink) + margins.left() + margins.right() +
                       2 * label.margin();
    // The box never shrinks below its designed width and keeps its height. A value that needs 30
    // pixels in a 25-pixel box gets 30.
    label.resize(std::max(designedWidth, needed), label.height());
}

}  // namespace

GameWindow::GameWindow(FrmSprite& logic, QtGameHost& host) : logic_(logic), host_(host) {
    setObjectName("frmsprite");
    setWindowTitle(kGameWindowCaption);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(FrmSprite::kScaleWidth, FrmSprite::kScaleHeight);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    platform::UseDesignFont(*this);

    // An entry with a negative index is the power-up label. Every other index selects a slot of
    // lblgen_, so it must be below 11.
    for (const LabelDesign& d : kGameLabels) {
        auto* label = new QLabel(QString::fromUtf8(d.caption), this);
        label->setGeometry(d.left, d.top, d.width, d.height);
        label->setFocusPolicy(Qt::NoFocus);
        const bool powerUp = d.index < 0;
        label->setFont(platform::MakeFont({kHudFontFace, powerUp ? kPowerUpFontPoints : kHudFontPoints, true}));
        label->setAutoFillBackground(!powerUp);  // the heads-up labels are opaque, "POWER UP!" transparent
        if (powerUp) {
            label->setObjectName("lblpowerup");
            lblpowerup_ = label;
        } else {
            label->setObjectName(QString("lblgen%1").arg(d.index));
            lblgen_[d.index] = label;
            if (d.value) {
                // The font stays fixed so that the value does not jump in size. The designed width
                // is remembered so that SyncFromState can regrow the box from it. Caption labels
                // keep 0 there.
                platform::KeepFontUnfitted(*label);
                valueWidths_[d.index] = d.width;
                ShowValueWhole(*label, d.width);
            }
        }
    }
    // The labels start out with the state that Form_Load left, before the window is shown.
    SyncFromState();
}

void GameWindow::SyncFromState() {
    for (std::size_t i = 0; i < lblgen_.size(); ++i) {
        const Label& state = logic_.lblgen[i];
        const QString caption = QString::fromStdString(state.Caption);
        // The label is re-measured only when its text changes, so unchanged values cost nothing on
        // each sync.
        if (lblgen_[i]->text() != caption) {
            lblgen_[i]->setText(caption);
            if (valueWidths_[i] > 0) ShowValueWhole(*lblgen_[i], valueWidths_[i]);
        }
        lblgen_[i]->setVisible(state.Visible);
    }
    lblpowerup_->setText(QString::fromStdString(logic_.lblpowerup.Caption));
    lblpowerup_->setVisible(logic_.lblpowerup.Visible);
    // The logic raises Invalidated when the surface changes. Clearing it here means one update per
    // change, and update only schedules the repaint.
    if (logic_.Invalidated) {
        logic_.Invalidated = false;
        update();
    }
}

void GameWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, logic_.screen.Image());
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    const platform::KeyInfo key = platform::TranslateKeyEvent(*event);
    // Keys that the translation does not mark for delivery never reach the logic.
    if (key.Deliver) logic_.Form_KeyDown(key.KeyCode, key.Shift);
}

void GameWindow::keyReleaseEvent(QKeyEvent* event) {
    const platform::KeyInfo key = platform::TranslateKeyEvent(*event);
    if (key.Deliver) logic_.Form_KeyUp(key.KeyCode, key.Shift);
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // The close is always accepted. Whether the program then ends is decided through the host.
    event->accept();
    Form_Unload();
}

void GameWindow::Form_Unload() { host_.EndProgram(); }

}  // namespace game
