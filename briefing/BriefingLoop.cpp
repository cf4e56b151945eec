#include "briefing/FrmBriefing.h"
#include "platform/Ticks.h"

namespace briefing {

void FrmBriefing::GameLoop() {
    for (;;) {
        if (!Talking[0] && !Animating) return;
        // Only an animation keeps the loop going: with somebody talking the
        // loop would never end once its animation has arrived, and the window
        // would stop answering. The talking faces move on the script's ticks.
        if (!Animating) return;
        if (forms.ProgramEnding()) return;

        // Unsigned difference: pacing goes on across 2^31 and the wrap.
        const std::uint32_t elapsed = platform::GetTickCount() - LastTick;
        if (elapsed <= kFrameMilliseconds) {
            // Sleep until the first tick past the frame time; no event runs.
            forms.Sleep(kFrameMilliseconds + 1 - elapsed);
            continue;
        }
        LastTick = platform::GetTickCount();
        // Chosen before any routine runs: the frame that brings the monitor
        // frames home shows only the briefing screen.
        const bool briefingScreen = !ChoosingChar && !ChangingChar && !FramesLeaving && FrameBox[2].X < 0;
        // The briefing screen clears the surface itself and shows its
        // finished frame itself: neither is done twice.
        if (!briefingScreen) Cls();
        CharAnimating = true;

        bool shown = false;
        if (!ChoosingChar && !ChangingChar && !FramesLeaving) {
            if (briefingScreen) {
                DrawBriefing();
                shown = true;
            } else {
                DrawTalk();
                // The screen at rest moves nothing, so whatever animation the
                // caller asked for has arrived; waiting on would never end.
                Animating = false;
            }
        }
        if (ChoosingChar && CharAnimating && !ChangingChar) {
            DrawChar();
            shown = false;
        }
        if (ChangingChar) {
            ChangeChar();
            shown = false;
        }

        if (!shown) Refresh();
    }
}

void FrmBriefing::Form_MouseMove(std::int16_t, std::int16_t, float, float) {
    if (FrameBox[1].X < 100) {
        Animating = true;
        GameLoop();
    }
}

}  // namespace briefing
