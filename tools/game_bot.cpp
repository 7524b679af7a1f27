/*
 * Each frame the bot first finishes a pending tap, then answers whatever screen is up, and only
 * with no screen up and the game in play does it let a strategy steer. Screens are tapped with one
 * finger and the mini-game is played with another, so the run finger is lifted whenever a screen
 * or a state other than Playing takes over. Strategies come from a registry shared by all bots,
 * but each bot owns the instances it makes.
 */
#include "tools/game_bot.h"

#include "core/lumo.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect_transform.h"
#include "flow/game_service.h"
#include "flow/level.h"
#include "flow/level_service.h"
#include "framework/consent/popup_gdpr.h"
#include "presentation/game_fail_menu.h"
#include "presentation/game_won_menu.h"
#include "presentation/home_menu.h"
#include "presentation/menu_service.h"
#include "presentation/popup_service.h"
#include "presentation/reveal_popup.h"

namespace tools {

namespace {

using Lumoworks::GameSystem::GameState;

std::map<std::string, StrategyFactory>& Factories() {
    // Built on the first call, so a registration made during another file's static initialisation
    // still finds a constructed map.
    static std::map<std::string, StrategyFactory> factories;
    return factories;
}

template <class T>
T* Service() {
    return Lumoworks::Lumo::HasService<T>() ? Lumoworks::Lumo::GetService<T>() : nullptr;
}

GameState State() {
    auto* game = Service<Lumoworks::GameSystem::GameService>();
    // With no game service the state reads as Ready, which keeps Update from starting a strategy.
    return game ? game->CurrentGameState() : GameState::Ready;
}

// The menu when it is on screen and done appearing; kept while it lives.
template <class Menu>
Menu* ShownMenu(engine::Ref<Menu>& kept) {
    if (!kept)
        if (auto* menus = Service<Lumoworks::MenuSystem::MenuService>()) kept = menus->Get<Menu>();
    Menu* menu = kept.get();
    // A menu still appearing counts as not shown, so its button's reading time can't start until
    // the appearance is over.
    return menu && menu->IsVisible() && !menu->IsAppearing() ? menu : nullptr;
}

const engine::Component* Child(const engine::Component& parent, const char* name) {
    return parent.transform()->Find(name);
}

}  // namespace

void GameBot::Update() {
    // Comes before anything below can start a tap, so a press made in this call stays down until
    // the next one.
    tapFinger_.Update();
    if (AnswerScreens()) {
        runFinger_.Lift();
        return;
    }
    if (State() != GameState::Playing) {
        runFinger_.Lift();
        return;
    }
    MiniGameStrategy* strategy = CurrentStrategy();
    if (!strategy) return runFinger_.Lift();
    strategy->Play(runFinger_);
}

void GameBot::RegisterStrategy(const std::string& levelKind, StrategyFactory factory) {
    Factories()[levelKind] = factory;
}

MiniGameStrategy* GameBot::CurrentStrategy() {
    auto* levels = Service<Lumoworks::LevelSystem::LevelService>();
    auto level = levels ? levels->CurrentLevel() : nullptr;
    auto* asset = dynamic_cast<const Lumoworks::LevelSystem::BaseLevel*>(level.get());
    if (!asset) return nullptr;
    // The slot may already hold a strategy made through strategy(), whose options then apply here.
    // For a kind without a factory it stays empty, and the factory is looked up again on the next
    // call.
    auto& slot = strategies_[asset->Kind()];
    if (!slot) {
        auto factory = Factories().find(asset->Kind());
        if (factory != Factories().end()) slot = factory->second();
    }
    return slot.get();
}

void GameBot::TapWhenRead(const engine::Component& element) {
    const int id = element.GetInstanceID();
    // Only the last tapped id is remembered, so the same element can be tapped again once another
    // has been tapped in between.
    if (tappedId_ == id || tapFinger_.IsTapping()) return;
    // Unscaled time keeps the reading time running even when the game's time scale is zero.
    const double now = engine::Time::unscaledTimeAsDouble();
    // A different element restarts the wait: first seen at 10.0 with a reading time of 0.8, it is
    // tapped in the first frame at or after 10.8.
    if (seenId_ != id) {
        seenId_ = id;
        seenAt_ = now;
        return;
    }
    if (now - seenAt_ < options_.readingTime) return;
    auto* rect = dynamic_cast<const engine::RectTransform*>(element.transform());
    if (!rect) return;
    tapFinger_.Tap(*rect);
    tappedId_ = id;
}

bool GameBot::AnswerConsent() {
    using Lumoworks::Framework::Consent::PopupGDPR;
    // Start-up asks for consent before the game scene, and so before the game's services.
    if (!consent_ && !Service<Lumoworks::GameSystem::GameService>())
        consent_ = engine::FindObjectOfType<PopupGDPR>();
    PopupGDPR* popup = consent_.get();
    if (!popup) return false;
    const engine::Component* next = popup->okButton.get();
    // One target a frame: the age switch, then the consent switch, then OK. The next is chosen
    // only once the popup's own flag has changed, and each gets its own reading time.
    if (!popup->isOverFifteen)
        next = popup->overFifteenToggle.get();
    else if (!popup->isConsentGiven)
        next = popup->consentConfirmToggle.get();
    if (next) TapWhenRead(*next);
    return true;
}

bool GameBot::AnswerScreens() {
    if (AnswerConsent()) return true;
    if (!popup_)
        if (auto* popups = Service<Lumoworks::PopupSystem::PopupService>())
            popup_ = popups->Get<Lumoworks::PopupSystem::RevealPopup>();
    if (auto* popup = popup_.get()) {
        engine::Button* button =
            options_.watchVideos ? popup->rewardedButton.get() : popup->noThanksButton.get();
        // The no-thanks button grows in during the countdown.
        if (button && button->transform()->localScale().x > 0.9f) TapWhenRead(*button);
        // True even while the button is too small to tap, so no strategy plays behind the popup.
        return true;
    }
    if (auto* home = ShownMenu(homeMenu_)) {
        if (home->tapToPlayButton) TapWhenRead(*home->tapToPlayButton);
        return true;
    }
    if (auto* won = ShownMenu(wonMenu_)) {
        if (const engine::Component* button = Child(*won, "Continue")) TapWhenRead(*button);
        return true;
    }
    if (auto* failed = ShownMenu(failMenu_)) {
        if (const engine::Component* button =
                Child(*failed, options_.retryFailed ? "Retry" : "Skip"))
            TapWhenRead(*button);
        return true;
    }
    return false;
}

}  // namespace tools
