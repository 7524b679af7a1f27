#pragma once
// The game with its own content, played by the bot frame by frame, and the publisher framework's
// calls recorded.

#include <functional>

#include "core/lumo.h"
#include "engine/core/world.h"
#include "flow/game_service.h"
#include "game_content_fixture.h"
#include "support/recording_framework_handler.h"
#include "tools/game_bot.h"

namespace testsupport {

class BotGameTest : public GameContentTest {
  protected:
    static Lumoworks::GameSystem::GameState State() {
        using Lumoworks::Lumo;
        using Lumoworks::GameSystem::GameService;
        return Lumo::HasService<GameService>() ? Lumo::GetService<GameService>()->CurrentGameState()
                                               : Lumoworks::GameSystem::GameState::Ready;
    }
    // Frames with the bot playing until the condition holds (by default at most two minutes).
    bool PlayUntil(const std::function<bool()>& condition, int maxFrames = 7200) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (condition()) return true;
            bot.Update();
            engine::World::Step();
        }
        return condition();
    }

    RecordingFrameworkHandler framework;
    tools::GameBot bot;
};

}  // namespace testsupport
