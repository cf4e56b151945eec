#pragma once
// The owner of every window of the program. A window is one instance, created
// and loaded (its Form_Load runs) the first time it is shown or one of its
// controls is touched through its accessor below; a hidden window keeps its
// state; an unloaded window is destroyed, and the next touch creates and loads
// it again with its designed contents. Windows reach each other only through
// this interface, so each subsystem's logic stays free of the others' code
// and of any widget.
#include <cstdint>

namespace game { class FrmSprite; class SpriteStore; }
namespace editor { class FrmEditor; class FrmOptions; class FrmBossEditor; }
namespace briefing { class FrmBriefing; class FrmCampaign; class FrmBEditor; }

enum class FormId { frmsprite, frmeditor, frmoptions, frmBossEditor, frmBriefing, frmCampaign, frmbeditor };

class Forms {
public:
    virtual ~Forms() = default;

    // Each accessor creates and loads its window when it is not loaded.
    virtual game::FrmSprite& frmsprite() = 0;
    virtual editor::FrmEditor& frmeditor() = 0;
    virtual editor::FrmOptions& frmoptions() = 0;
    virtual editor::FrmBossEditor& frmBossEditor() = 0;
    virtual briefing::FrmBriefing& frmBriefing() = 0;
    virtual briefing::FrmCampaign& frmCampaign() = 0;
    virtual briefing::FrmBEditor& frmbeditor() = 0;

    // Modeless Show, loading the window first when needed.
    virtual void Show(FormId form) = 0;
    // Hides a loaded window; an unloaded one stays unloaded.
    virtual void Hide(FormId form) = 0;
    // Destroys the window's state. Never call it from inside one of that
    // window's own handlers: call it once the handler has returned.
    virtual void Unload(FormId form) = 0;
    virtual bool Loaded(FormId form) const = 0;
    virtual bool Visible(FormId form) const = 0;

    // Ends the whole program: the message loop quits and running loops return.
    virtual void EndProgram() = 0;
    virtual bool ProgramEnding() const = 0;

    // The sprite store window frmimages, and the pictures designed into the
    // editor and briefing windows (addressed by window, array and index).
    virtual const game::SpriteStore& frmimages() = 0;
    virtual const game::SpriteStore& WindowPictures() = 0;

    // Waits about ms milliseconds without handling any event (for loops that
    // never let the message queue run).
    virtual void Sleep(std::uint32_t ms) = 0;
    // Shows the window's drawn picture at once, without handling any event.
    virtual void Refresh(FormId form) = 0;
};
