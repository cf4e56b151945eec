#pragma once
// A game window's logic over blank pictures of the designed sizes (black
// pictures, white masks) in a temporary application folder, with sounds
// recorded instead of played. Tests paint their own small fixtures into the
// store before constructing the game when pixels matter.
#include <functional>
#include <memory>

#include "TestSupport.h"
#include "game/FrmSprite.h"
#include "game/SpriteStore.h"
#include "platform/Ticks.h"

namespace testing_support {

// A host that stands in for the running program: waiting advances the fake
// clock, the message queue runs a test's script, and the program ends after
// a chosen number of frames so that a loop returns.
class ScriptedGameHost : public game::NullGameHost {
public:
    explicit ScriptedGameHost(platform::FakeTickSource& ticks) : ticks_(ticks) {}
    void DoEvents() override {
        ++pumps;
        if (onEvents) onEvents(pumps);
    }
    void Sleep(std::uint32_t ms) override {
        slept += ms;
        ticks_.Advance(ms);
    }
    bool ProgramEnding() override { return endAfterPumps >= 0 && pumps >= endAfterPumps; }
    // The window-switching keys reach whatever a test wires here.
    void ShowBriefing() override { if (showBriefing) showBriefing(); }
    void HideGameWindow() override { if (hideGameWindow) hideGameWindow(); }
    void ShowCampaign() override { if (showCampaign) showCampaign(); }

    int pumps = 0;                  // times the message queue ran
    long long slept = 0;            // milliseconds waited in all
    int endAfterPumps = -1;         // -1: never ends
    std::function<void(int)> onEvents;  // called with the pump count
    std::function<void()> showBriefing, hideGameWindow;
    std::function<void()> showCampaign;

private:
    platform::FakeTickSource& ticks_;
};

struct GameFixture {
    TempAppFolder folder;
    RecordingSoundDevice sound;
    platform::ScopedSoundDevice soundScope{sound};
    platform::FakeTickSource ticks{0};
    platform::ScopedTickSource tickScope{ticks};
    game::SpriteStore store = game::SpriteStore::Blank();
    ScriptedGameHost host{ticks};
    std::unique_ptr<game::FrmSprite> game;

    // Writes LEVEL101.ini (when level is not null) and runs Form_Load.
    game::FrmSprite& Load(const char* level = "") {
        if (level) folder.Write("LEVEL101.ini", level);
        game = std::make_unique<game::FrmSprite>(store, host);
        game->Form_Load();
        return *game;
    }

    // Loads, then empties the enemy table, so that only what a test sets up acts.
    game::FrmSprite& LoadQuiet(const char* level = "") {
        Load(level);
        for (Sprite& e : game->Enemies) e.X = game::FrmSprite::kRemoved;
        return *game;
    }
};

}  // namespace testing_support
