#include <sys/resource.h>

#include <QApplication>
#include <memory>
#include <thread>
#include <vector>

#include "app/ProgramForms.h"
#include "app/qt/QtPresenter.h"
#include "briefing/BriefingPictures.h"
#include "editor/EditorPictures.h"
#include "game/FrmSprite.h"
#include "game/SpriteCatalog.h"
#include "game/SpriteStore.h"
#include "game/qt/GameWindow.h"
#include "game/qt/QtGameHost.h"
#include "platform/AppFolder.h"
#include "platform/FormShell.h"
#include "platform/Sound.h"

namespace {

// The pictures designed into the editor and briefing windows, decoded the
// first time one of those windows needs them.
game::SpriteStore LoadWindowPictures() {
    std::vector<game::PictureSpec> catalog;
    for (const auto& list : {editor::EditorPictures(), briefing::BriefingPictures()})
        catalog.insert(catalog.end(), list.begin(), list.end());
    return game::SpriteStore::LoadEmbedded(catalog);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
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
    app::ProgramForms forms(frmsprite, presenter, LoadWindowPictures);
    presenter.SetForms(forms);

    host.beforeEvents = [&window] {
        window.SyncFromState();
        platform::FormShell::SyncAll();
    };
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
