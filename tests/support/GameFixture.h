#pragma once
// A game window's logic over blank pictures of the designed sizes (black
// pictures, white masks) in a temporary application folder, with sounds
// recorded instead of played. Tests paint their own small fixtures into the
// store before constructing the game when pixels matter.
#include <memory>

#include "TestSupport.h"
#include "game/FrmSprite.h"
#include "game/SpriteStore.h"
#include "platform/Ticks.h"

namespace testing_support {

struct GameFixture {
    TempAppFolder folder;
    RecordingSoundDevice sound;
    platform::ScopedSoundDevice soundScope{sound};
    platform::FakeTickSource ticks{0};
    platform::ScopedTickSource tickScope{ticks};
    game::SpriteStore store = game::SpriteStore::Blank();
    game::NullGameHost host;
    std::unique_ptr<game::FrmSprite> game;

    // Writes LEVEL101.ini (when level is not null) and runs Form_Load.
    game::FrmSprite& Load(const char* level = "") {
        if (level) folder.Write("LEVEL101.ini", level);
        game = std::make_unique<game::FrmSprite>(store, host);
        game->Form_Load();
        return *game;
    }
};

}  // namespace testing_support
