#pragma once
#include <QWidget>
#include <array>

class QLabel;

namespace game {

class FrmSprite;
class QtGameHost;

// The game window: shows the game's surface and labels and forwards its
// events to the game logic.
class GameWindow final : public QWidget {
    Q_OBJECT
public:
    GameWindow(FrmSprite& logic, QtGameHost& host);

    // Brings captions, visibility and the picture up to date with the state.
    void SyncFromState();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Unload();

    FrmSprite& logic_;
    QtGameHost& host_;
    std::array<QLabel*, 11> lblgen_{};
    std::array<int, 11> valueWidths_{};  // designed widths of the labels showing values; 0 for captions
    QLabel* lblpowerup_ = nullptr;
};

}  // namespace game
