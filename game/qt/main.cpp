/*
 * Starts the game: it records the executable's folder, installs the sound device, loads the
 * embedded sprites and runs Form_Load. It then creates the window, connects the host's callbacks
 * to it and enters the Qt event loop.
 */
#include <QApplication>
#include <memory>

#include "game/FrmSprite.h"
#include "game/SpriteStore.h"
#include "game/qt/GameWindow.h"
#include "game/qt/QtGameHost.h"
#include "platform/AppFolder.h"
#include "platform/Sound.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName("Zentrob");
    platform::SetAppPath(QCoreApplication::applicationDirPath().toStdString());

    const std::unique_ptr<platform::SoundDevice> sound = platform::MakeQtSoundDevice();
    platform::InstallSoundDevice(sound.get());

    const game::SpriteStore frmimages = game::SpriteStore::LoadEmbedded();
    game::QtGameHost host;
    game::FrmSprite frmsprite(frmimages, host);
    frmsprite.Form_Load();

    game::GameWindow window(frmsprite, host);
    // The lambdas hold the window by reference, which stays valid because the window lives until
    // main returns.
    host.beforeEvents = [&window] { window.SyncFromState(); };
    host.hideGameWindow = [&window] { window.hide(); };
    window.show();

    const int code = app.exec();
    // The device is uninstalled before the unique_ptr destroys it on return.
    platform::InstallSoundDevice(nullptr);
    return code;
}
