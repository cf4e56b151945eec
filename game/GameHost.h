#pragma once
// What the game window's logic needs from the program around it: the message
// queue, a way to wait without using the processor, and the other windows.
#include <cstdint>

namespace game {

class GameHost {
public:
    virtual ~GameHost() = default;
    // Lets the message queue run once: every pending event of every window is
    // handled before this returns; a finished frame is shown.
    virtual void DoEvents() = 0;
    // Waits about ms milliseconds without handling any event.
    virtual void Sleep(std::uint32_t ms) = 0;
    // True once the program is ending (the game window was closed): a running
    // loop returns at once.
    virtual bool ProgramEnding() = 0;

    // Window switching; a host that has no such window does nothing.
    virtual void ShowEditor() {}
    virtual void ShowBriefing() {}
    virtual void ShowCampaign() {}
    virtual void HideGameWindow() {}
};

// For tests and tools: events are a callback, waiting does nothing.
class NullGameHost : public GameHost {
public:
    void DoEvents() override {}
    void Sleep(std::uint32_t) override {}
    bool ProgramEnding() override { return false; }
};

}  // namespace game
