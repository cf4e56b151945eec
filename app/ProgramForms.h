#pragma once
// The one owner of every window: creates and loads each window on first touch,
// keeps hidden windows, destroys unloaded ones, and tells the presenter.
#include <array>
#include <functional>
#include <memory>

#include "app/FormPresenter.h"
#include "common/Forms.h"
#include "game/SpriteStore.h"

namespace app {

class ProgramForms final : public Forms {
public:
    // The game window is created by the caller (it is loaded first, before any
    // other window). windowPictures is called once, the first time a window
    // needs its designed pictures.
    ProgramForms(game::FrmSprite& frmsprite, FormPresenter& presenter,
                 std::function<game::SpriteStore()> windowPictures);
    ~ProgramForms() override;
    ProgramForms(const ProgramForms&) = delete;
    ProgramForms& operator=(const ProgramForms&) = delete;

    game::FrmSprite& frmsprite() override { return frmsprite_; }
    editor::FrmEditor& frmeditor() override;
    editor::FrmOptions& frmoptions() override;
    editor::FrmBossEditor& frmBossEditor() override;
    briefing::FrmBriefing& frmBriefing() override;
    briefing::FrmCampaign& frmCampaign() override;
    briefing::FrmBEditor& frmbeditor() override;

    void Show(FormId form) override;
    void Hide(FormId form) override;
    void Unload(FormId form) override;
    bool Loaded(FormId form) const override;
    bool Visible(FormId form) const override;

    void EndProgram() override;
    bool ProgramEnding() const override { return ending_; }

    const game::SpriteStore& frmimages() override;
    const game::SpriteStore& WindowPictures() override;

    void Sleep(std::uint32_t ms) override { presenter_.Sleep(ms); }
    void Refresh(FormId form) override { presenter_.Refresh(form); }

private:
    template <class Window>
    Window& Touch(std::unique_ptr<Window>& slot, FormId id);
    void Touch(FormId id);

    game::FrmSprite& frmsprite_;
    FormPresenter& presenter_;
    std::function<game::SpriteStore()> loadWindowPictures_;
    std::unique_ptr<game::SpriteStore> windowPictures_;

    std::unique_ptr<editor::FrmEditor> frmeditor_;
    std::unique_ptr<editor::FrmOptions> frmoptions_;
    std::unique_ptr<editor::FrmBossEditor> frmBossEditor_;
    std::unique_ptr<briefing::FrmBriefing> frmBriefing_;
    std::unique_ptr<briefing::FrmCampaign> frmCampaign_;
    std::unique_ptr<briefing::FrmBEditor> frmbeditor_;

    std::array<bool, 7> visible_{};
    bool ending_ = false;
};

}  // namespace app
