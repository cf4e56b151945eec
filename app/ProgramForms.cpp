/*
 * Creates the editor and briefing windows lazily: each accessor builds and loads its window on
 * first use, and Show, Hide and Unload keep a per-window visible flag in step with the presenter.
 * Unload destroys the window, so a later touch builds and loads a fresh one. The game window is
 * borrowed from the caller, counts as always loaded and is never destroyed. After EndProgram, Show
 * does nothing.
 */
#include "app/ProgramForms.h"

#include "briefing/FrmBEditor.h"
#include "briefing/FrmBriefing.h"
#include "briefing/FrmCampaign.h"
#include "editor/FrmBossEditor.h"
#include "editor/FrmEditor.h"
#include "editor/FrmOptions.h"
#include "game/FrmSprite.h"

namespace app {

namespace {
// Turns an id into its index in visible_, which holds seven flags, one for each id handled in the
// switches below.
std::size_t Slot(FormId id) { return static_cast<std::size_t>(id); }
}  // namespace

ProgramForms::ProgramForms(game::FrmSprite& frmsprite, FormPresenter& presenter,
                           std::function<game::SpriteStore()> windowPictures)
    : frmsprite_(frmsprite), presenter_(presenter), loadWindowPictures_(std::move(windowPictures)) {
    // The game window is loaded before anything else and shown at start-up.
    visible_[Slot(FormId::frmsprite)] = true;
}

ProgramForms::~ProgramForms() = default;

// Returns the window in slot, creating it on the first call. A newly created window starts hidden,
// so a Show that caused the load sets the flag afterwards.
template <class Window>
Window& ProgramForms::Touch(std::unique_ptr<Window>& slot, FormId id) {
    if (!slot) {
        // Stored before loading: the load handler may touch other windows,
        // which may touch this one again.
        slot = std::make_unique<Window>(static_cast<Forms&>(*this));
        visible_[Slot(id)] = false;
        slot->Form_Load();
    }
    return *slot;
}

editor::FrmEditor& ProgramForms::frmeditor() { return Touch(frmeditor_, FormId::frmeditor); }
editor::FrmOptions& ProgramForms::frmoptions() { return Touch(frmoptions_, FormId::frmoptions); }
editor::FrmBossEditor& ProgramForms::frmBossEditor() { return Touch(frmBossEditor_, FormId::frmBossEditor); }
briefing::FrmBriefing& ProgramForms::frmBriefing() { return Touch(frmBriefing_, FormId::frmBriefing); }
briefing::FrmCampaign& ProgramForms::frmCampaign() { return Touch(frmCampaign_, FormId::frmCampaign); }
briefing::FrmBEditor& ProgramForms::frmbeditor() { return Touch(frmbeditor_, FormId::frmbeditor); }

// Loads the window for id without returning it; the game window is skipped because the caller
// created and loaded it.
void ProgramForms::Touch(FormId id) {
    switch (id) {
        case FormId::frmsprite: break;
        case FormId::frmeditor: frmeditor(); break;
        case FormId::frmoptions: frmoptions(); break;
        case FormId::frmBossEditor: frmBossEditor(); break;
        case FormId::frmBriefing: frmBriefing(); break;
        case FormId::frmCampaign: frmCampaign(); break;
        case FormId::frmbeditor: frmbeditor(); break;
    }
}

// OnShow is called even when the window is already visible.
void ProgramForms::Show(FormId form) {
    if (ending_) return;
    Touch(form);
    if (!Loaded(form)) return;  // its load handler unloaded it or ended the program
    visible_[Slot(form)] = true;
    presenter_.OnShow(form);
}

// Does not load the window. Hiding an unloaded or already hidden window does nothing, so the
// presenter gets one OnHide per change from visible to hidden.
void ProgramForms::Hide(FormId form) {
    if (!Loaded(form) || !visible_[Slot(form)]) return;
    visible_[Slot(form)] = false;
    presenter_.OnHide(form);
}

// The presenter is told while the window object still exists; the reset below then destroys it.
void ProgramForms::Unload(FormId form) {
    if (!Loaded(form) || form == FormId::frmsprite) return;
    visible_[Slot(form)] = false;
    presenter_.OnUnload(form);
    switch (form) {
        case FormId::frmsprite: break;
        case FormId::frmeditor: frmeditor_.reset(); break;
        case FormId::frmoptions: frmoptions_.reset(); break;
        case FormId::frmBossEditor: frmBossEditor_.reset(); break;
        case FormId::frmBriefing: frmBriefing_.reset(); break;
        case FormId::frmCampaign: frmCampaign_.reset(); break;
        case FormId::frmbeditor: frmbeditor_.reset(); break;
    }
}

bool ProgramForms::Loaded(FormId form) const {
    switch (form) {
        case FormId::frmsprite: return true;
        case FormId::frmeditor: return frmeditor_ != nullptr;
        case FormId::frmoptions: return frmoptions_ != nullptr;
        case FormId::frmBossEditor: return frmBossEditor_ != nullptr;
        case FormId::frmBriefing: return frmBriefing_ != nullptr;
        case FormId::frmCampaign: return frmCampaign_ != nullptr;
        case FormId::frmbeditor: return frmbeditor_ != nullptr;
    }
    // Reached only for a value outside the listed ids.
    return false;
}

bool ProgramForms::Visible(FormId form) const { return Loaded(form) && visible_[Slot(form)]; }

// Only the first call reaches the presenter.
void ProgramForms::EndProgram() {
    if (ending_) return;
    ending_ = true;
    presenter_.OnEndProgram();
}

const game::SpriteStore& ProgramForms::frmimages() { return frmsprite_.frmimages; }

// The loader runs at most once; without one, a default-constructed store is kept.
const game::SpriteStore& ProgramForms::WindowPictures() {
    if (!windowPictures_) {
        windowPictures_ = std::make_unique<game::SpriteStore>(loadWindowPictures_ ? loadWindowPictures_()
                                                                                  : game::SpriteStore());
    }
    return *windowPictures_;
}

}  // namespace app
