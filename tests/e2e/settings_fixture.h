#pragma once
// The game from its main scene with the bot at the menus, and a finger of the test's own for the
// settings: the playing menu's settings button, the settings popup and its switches.

#include <functional>
#include <string>

#include "content/scenes.h"
#include "core/lumo.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect_transform.h"
#include "flow/game_service.h"
#include "game_content_fixture.h"
#include "presentation/base_menu.h"
#include "presentation/menu_service.h"
#include "presentation/popup_service.h"
#include "presentation/settings_popup.h"
#include "support/recording_framework_handler.h"
#include "tools/finger.h"
#include "tools/game_bot.h"

namespace testsupport {

class SettingsTest : public GameContentTest {
  protected:
    static bool InState(Lumoworks::GameSystem::GameState state) {
        using Lumoworks::Lumo;
        using Lumoworks::GameSystem::GameService;
        return Lumo::HasService<GameService>() &&
               Lumo::GetService<GameService>()->CurrentGameState() == state;
    }
    // A frame with the bot at the menus (and in the level) while `withBot`.
    void Frame() {
        finger.Update();
        if (withBot) bot.Update();
        step();
    }
    bool RunUntil(const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames && !condition(); ++i)
            Frame();
        return condition();
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            Frame();
    }
    // Taps the element and runs until the release has gone in.
    void Tap(const engine::Component& element) {
        finger.Tap(*static_cast<const engine::RectTransform*>(element.transform()));
        RunFrames(2);
    }
    // Into the first level, with the bot's tap on the home menu.
    bool StartPlaying() {
        StartFrom(content::kMainScenePath);
        return RunUntil([] { return InState(Lumoworks::GameSystem::GameState::Playing); }, 3000);
    }
    static engine::Component* SettingsButton() {
        auto* menus = Lumoworks::Lumo::GetService<Lumoworks::MenuSystem::MenuService>();
        auto* playing = menus ? menus->Get<Lumoworks::MenuSystem::GamePlayMenu>() : nullptr;
        return playing ? playing->transform()->Find("Settings") : nullptr;
    }
    // The settings popup once it is on screen and done appearing.
    Lumoworks::PopupSystem::SettingsPopup* OpenSettings() {
        engine::Component* button = SettingsButton();
        if (!button) return nullptr;
        Tap(*button);
        auto* popups = Lumoworks::Lumo::GetService<Lumoworks::PopupSystem::PopupService>();
        auto* popup = popups->Get<Lumoworks::PopupSystem::SettingsPopup>();
        if (!popup) return nullptr;
        RunUntil([popup] { return popup->IsVisible() && !popup->IsAppearing(); }, 120);
        return popup;
    }

    RecordingFrameworkHandler framework;
    tools::GameBot bot;
    bool withBot = true;
    tools::BotFinger finger{5};
    std::function<void()> step = [] { engine::World::Step(); };
};

}  // namespace testsupport
