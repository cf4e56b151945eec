#pragma once
#include <functional>

#include "game/GameHost.h"

namespace game {

// The running program's message queue and windows, as the game logic sees them.
class QtGameHost final : public GameHost {
public:
    void DoEvents() override;
    void Sleep(std::uint32_t ms) override;
    bool ProgramEnding() override { return ending_; }
    void ShowEditor() override { if (showEditor) showEditor(); }
    void ShowBriefing() override { if (showBriefing) showBriefing(); }
    void ShowCampaign() override { if (showCampaign) showCampaign(); }
    void HideGameWindow() override { if (hideGameWindow) hideGameWindow(); }

    // Ends the program. With endProgram set, the program's window owner
    // decides how (and calls Quit); otherwise it quits at once.
    void EndProgram();
    // The event loop quits and a running frame loop returns.
    void Quit();

    std::function<void()> beforeEvents;  // brings the windows up to date with the state
    std::function<void()> endProgram;
    std::function<void()> showEditor, showBriefing, showCampaign, hideGameWindow;

private:
    bool ending_ = false;
};

}  // namespace game
