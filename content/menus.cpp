/*
 * Builds one full-screen menu per game state on the canvas it is given. A shared template function
 * makes the common frame, and the body of BuildMenus adds the labels, images and buttons and fills
 * in the fields through which a menu reaches them. Clicks wired here go through OnClick, which
 * ties the handler to an owner's lifetime; the home menu's buttons are instead handed over as
 * fields. The won menu also gets a money counter, if a currency is configured.
 */
#include "content/menus.h"

#include "content/ui_builders.h"
#include "core/lumo.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_group.h"
#include "presentation/currency_panel_handler.h"
#include "presentation/fade_panel_extension.h"
#include "presentation/game_fail_menu.h"
#include "presentation/game_won_menu.h"
#include "presentation/home_menu.h"
#include "presentation/level_indicator_handler.h"
#include "presentation/lumo_flow_handler.h"
#include "presentation/settings_button_handler.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using Lumoworks::GameSystem::GameState;

// With an alpha of 0.72 a backdrop in this colour darkens the level and still lets it show
// through.
const Color kPanel{0.06f, 0.05f, 0.1f, 0.72f};
const Color kGreen{0.2f, 0.75f, 0.35f, 1};
const Color kGrey{0.45f, 0.45f, 0.5f, 1};

// A full-screen menu that fades in and out.
template <class M>
M* Menu(const char* name, engine::Transform* canvas, GameState state) {
    engine::RectTransform* root = ui::Stretched(name, canvas);
    GameObject* go = root->gameObject();
    // The canvas starts disabled, so the menu stays undrawn until something enables it.
    go->AddComponent<engine::Canvas>()->SetEnabled(false);
    go->AddComponent<engine::CanvasGroup>();
    go->AddComponent<Lumoworks::PanelSystem::FadePanelExtension>();
    // The menu component is added after the canvas, the canvas group and the fade, so these are
    // already on the object when it arrives.
    M* menu = go->AddComponent<M>();
    menu->gameState = state;
    return menu;
}

// The handler lives as long as the owner. The callers below pass as owner the same object that
// their lambda captures by raw pointer, so the subscription does not outlast the pointer.
void OnClick(engine::Button* button, const engine::Component& owner, std::function<void()> f) {
    button->onClick().Subscribe(owner.lifetime(), std::move(f));
}

// The money counter, shown with the menu it is a part of.
void MoneyCounter(Lumoworks::PanelSystem::BasePanel& menu) {
    engine::Transform* parent = menu.transform();
    auto settings = Lumoworks::Lumo::Settings();
    // Without settings or with an empty currency list the menu simply has no counter. The check
    // also guards the front() call below, which must not run on an empty list.
    if (!settings || settings->CurrencyScriptables().empty()) return;
    engine::Image* background =
        ui::CentredImage("MoneyCounter", parent, {320, 96}, kPanel, {0, 760});
    GameObject* go = background->gameObject();
    auto* flow = go->AddComponent<Lumoworks::LumoFlow::LumoFlowHandler>();
    // The cast relies on the menu's object having a rect transform, which holds for menus made by
    // Menu(), since their root comes from ui::Stretched.
    flow->rootRect = static_cast<engine::RectTransform*>(parent);
    auto* counter = go->AddComponent<Lumoworks::CurrencySystem::CurrencyPanelHandler>();
    // The counter shows the first configured currency only, so the order of that list matters.
    counter->currencyScriptable = settings->CurrencyScriptables().front();
    counter->backgroundRect = static_cast<engine::RectTransform*>(go->transform());
    counter->currencyIcon =
        ui::CentredImage("Icon", go->transform(), {72, 72}, {1, 0.84f, 0.2f, 1}, {-110, 0});
    counter->currencyText = ui::Label("Amount", go->transform(), "0", 48, {200, 80}, {30, 0});
    // Being a child of the menu is not enough: this entry in the panels list is what makes the
    // menu aware of the counter.
    menu.panels.emplace_back(counter);
}

}  // namespace

void BuildMenus(engine::Transform* canvas) {
    auto* home = Menu<Lumoworks::MenuSystem::HomeMenu>("HomeMenu", canvas, GameState::Ready);
    // The player taps to play, over the level that has loaded behind the menu.
    home->autoStartGame = false;
    // The image is added first, and the button is then made on the same object, which covers the
    // whole screen.
    home->backgroundButton = ui::GameButton(*ui::Stretched("Background", home->transform())
                                                 ->gameObject()
                                                 ->AddComponent<engine::Image>()
                                                 ->gameObject());
    // Fully transparent, so the level behind the menu stays visible through the full-screen
    // button.
    home->backgroundButton->GetComponent<engine::Image>()->SetColor(Color::clear());
    home->tapToPlayButton = ui::LabelledButton("TapToPlay", home->transform(), "TAP TO PLAY",
                                               {560, 140}, {0, -600}, kGreen);

    auto* playing =
        Menu<Lumoworks::MenuSystem::GamePlayMenu>("GamePlayMenu", canvas, GameState::Playing);
    // The label's left edge is at -370 - 160 = -530, 10 units inside the reference canvas, whose
    // half width is 540. The settings button ends at 390 + 120 = 510 on the other side.
    engine::Text* level = ui::Label("Level", playing->transform(), "", 56, {320, 90}, {-370, 820});
    level->gameObject()->AddComponent<Lumoworks::UISystem::LevelIndicatorHandler>()->levelText =
        level;
    engine::Button* settings = ui::LabelledButton("Settings", playing->transform(), "SETTINGS",
                                                  {240, 90}, {390, 820}, kGrey);
    auto* opener =
        settings->gameObject()->AddComponent<Lumoworks::UISystem::SettingsButtonHandler>();
    // The handler component is the owner here, not the menu, because it is what the lambda calls.
    OnClick(settings, *opener, [opener] { opener->OnSettingsButtonClick(); });

    auto* pause = Menu<Lumoworks::MenuSystem::PauseMenu>("PauseMenu", canvas, GameState::Paused);
    ui::CentredImage("Backdrop", pause->transform(), {1080, 1920}, kPanel);
    ui::Label("Title", pause->transform(), "PAUSED", 96, {800, 140});

    auto* won = Menu<Lumoworks::MenuSystem::GameWonMenu>("GameWonMenu", canvas, GameState::Won);
    ui::CentredImage("Backdrop", won->transform(), {1080, 1920}, kPanel);
    ui::Label("Title", won->transform(), "LEVEL COMPLETE", 88, {1000, 140}, {0, 420});
    // The text starts empty; the menu gets the label through this field and can write the
    // multiplier into it.
    won->multiplierText = ui::Label("Multiplier", won->transform(), "", 72, {400, 110}, {0, 250});
    won->emojiImage =
        ui::CentredImage("Emoji", won->transform(), {220, 220}, Color::white(), {0, 40});
    OnClick(
        ui::LabelledButton("Continue", won->transform(), "CONTINUE", {560, 140}, {0, -520}, kGreen),
        *won, [won] { won->OnPlayButtonClick(); });
    MoneyCounter(*won);

    auto* failed =
        Menu<Lumoworks::MenuSystem::GameFailMenu>("GameFailMenu", canvas, GameState::Failed);
    ui::CentredImage("Backdrop", failed->transform(), {1080, 1920}, kPanel);
    ui::Label("Title", failed->transform(), "LEVEL FAILED", 88, {1000, 140}, {0, 420});
    failed->multiplierText =
        ui::Label("Multiplier", failed->transform(), "", 72, {400, 110}, {0, 250});
    OnClick(
        ui::LabelledButton("Retry", failed->transform(), "RETRY", {560, 140}, {0, -420}, kGreen),
        *failed, [failed] { failed->OnRetryButtonTap(); });
    // The skip button leads to OnNoThanksButtonPressed, a different path from retry. Its top edge
    // is at -600 + 55 = -545 and retry's bottom edge at -420 - 70 = -490, which leaves 55 units
    // between the two.
    OnClick(
        ui::LabelledButton("Skip", failed->transform(), "SKIP LEVEL", {400, 110}, {0, -600}, kGrey),
        *failed, [failed] { failed->OnNoThanksButtonPressed(); });
}

}  // namespace content
