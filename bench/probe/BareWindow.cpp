// The floor for start-up: an empty Qt window of the game window's size and
// caption, shown as soon as the application exists.
#include <QApplication>
#include <QWidget>

#include "game/FrmSprite.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Zentrob");
    window.setFixedSize(game::FrmSprite::kScaleWidth, game::FrmSprite::kScaleHeight);
    window.show();
    return app.exec();
}
