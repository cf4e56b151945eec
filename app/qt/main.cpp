#include <sys/resource.h>

#include <QApplication>
#include <memory>
#include <thread>

#include "app/ProgramForms.h"
#include "app/WindowPictures.h"
#include "app/qt/QtPresenter.h"
#include "game/FrmSprite.h"
#include "game/SpriteStore.h"
#include "game/qt/GameWindow.h"
#include "game/qt/QtGameHost.h"
#include "platform/AppFolder.h"
#include "platform/QuietMessages.h"
#include "platform/ShellWidgets.h"
#include "platform/Sound.h"

int main(int argc, char* argv[]) {
    platform::InstallQuietMessageHandler();
    QApplication app(argc, argv);
    // The boxes and menus too show the design font, as every window does.
    platform::UseDesignFontThroughout();
    // The window's set-up reads only the pictures' sizes; their pixels are
    // decoded on a few threads once the window is shown (or when first drawn).
    const game::SpriteStore frmimages = game::SpriteStore::LoadEmbedded();
    app.setApplicationName("Zentrob");
    platform::SetAppPath(QCoreApplication::applicationDirPath().toStdString());

    const std::unique_ptr<platform::SoundDevice> sound = platform::MakeQtSoundDevice();
    platform::InstallSoundDevice(sound.get());

    game::QtGameHost host;
    game::FrmSprite frmsprite(frmimages, host);
    frmsprite.Form_Load();

    game::GameWindow window(frmsprite, host);
    app::QtPresenter presenter(window, host);
    // The editor and briefing windows' pictures are decoded the first time one
    // of those windows needs them.
    app::ProgramForms forms(frmsprite, presenter,
                            [] { return game::SpriteStore::LoadEmbedded(app::WindowPictureCatalog()); });
    presenter.SetForms(forms);

    // A game frame changes only the game window; the other windows follow
    // their own events (each shell syncs every window after handling one).
    host.beforeEvents = [&window] { window.SyncFromState(); };
    host.endProgram = [&forms] { forms.EndProgram(); };
    host.hideGameWindow = [&forms] { forms.Hide(FormId::frmsprite); };
    host.showEditor = [&forms] { forms.Show(FormId::frmeditor); };
    host.showBriefing = [&forms] { forms.Show(FormId::frmBriefing); };
    host.showCampaign = [&forms] { forms.Show(FormId::frmCampaign); };
    window.show();
    // Below the display server's priority, so the window's showing goes first;
    // a picture the game draws before its turn is decoded there and then.
    const std::jthread decodePictures([&frmimages] {
        setpriority(PRIO_PROCESS, 0, 10);  // this thread, and the helpers it starts
        frmimages.DecodeAll(4);
    });

    const int code = app.exec();
    platform::InstallSoundDevice(nullptr);
    return code;
}
