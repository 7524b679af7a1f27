/*
 * Builds the arena's HUD under the handler's transform and stores the touch zone, the status
 * controller and the countdown in the handler's fields. Each part is a child of one canvas, and
 * the order of building is the order of drawing, so the touch zone comes first and lies beneath
 * the rest. Nothing here updates the display; that is left to the components added along the way.
 */
#include "content/minigames/survival_arena/survival_arena_hud.h"

#include "character/touch_zone.h"
#include "content/mini_game_hud.h"
#include "content/palette.h"
#include "content/ui_builders.h"
#include "engine/core/game_object.h"
#include "engine/io/resources.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_layout_group.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_text.h"
#include "minigames/survival_arena/count_down_ui_handler.h"
#include "minigames/survival_arena/cycle_ui_handler.h"
#include "minigames/survival_arena/players_left_ui_handler.h"
#include "minigames/survival_arena/survival_arena_mini_game_handler.h"
#include "minigames/survival_arena/ui_controller.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace arena = Lumoworks::MiniGames::SurvivalArena;

// The drag, in canvas units, that reads as full deflection.
constexpr float kTouchZoneRadius = 150;
constexpr float kPipSize = 56;

const Color kPipEmpty{0, 0, 0, 0.4f};
const Color kPipCurrent{1, 1, 1, 1};

engine::Image* PipImage(const char* name, engine::Transform* pip, Color color) {
    engine::Image* image = ui::CentredImage(name, pip, {kPipSize, kPipSize}, color);
    image->SetSprite(engine::Resources::LoadSprite("CycleDot"));
    // Otherwise a drag that starts on a pip would be caught by the image and not reach the touch
    // zone under it.
    image->SetRaycastTarget(false);
    return image;
}

// The three images lie on top of one another at the same size; the handler gets all three so that
// it can choose between them.
void BuildPip(GameObject& root) {
    root.GetComponent<engine::RectTransform>()->SetSizeDelta({kPipSize, kPipSize});
    auto* pip = root.AddComponent<arena::CycleUIHandler>();
    pip->completeImage = PipImage("Complete", root.transform(), kGoGreen);
    pip->currentImage = PipImage("Current", root.transform(), kPipCurrent);
    pip->emptyImage = PipImage("Empty", root.transform(), kPipEmpty);
}

void BuildTouchZone(arena::SurvivalArenaMiniGameHandler& handler, engine::Transform* canvas) {
    engine::RectTransform* area = ui::Stretched("TouchZone", canvas);
    // The invisible image is there to be hit: a UI object without a graphic receives no touches.
    area->gameObject()->AddComponent<engine::Image>()->SetColor(Color::clear());
    auto* zone = area->gameObject()->AddComponent<character::TouchZone>();
    zone->SetRadius(kTouchZoneRadius);
    handler._uiVirtualTouchZone = zone;
}

void BuildStatus(arena::SurvivalArenaMiniGameHandler& handler, engine::Transform* canvas) {
    engine::RectTransform* status = ui::Stretched("ArenaStatus", canvas);
    auto* controller = status->gameObject()->AddComponent<arena::UIController>();

    // With 56 wide pips and gaps of 28, n pips take 84n - 28 units: 11 need 896 and fit the 900,
    // 12 would need 980.
    engine::RectTransform* pips = ui::Centred("CyclePips", status, {900, kPipSize}, {0, 700});
    auto* row = pips->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(28);
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    controller->cycleUIHandlersParent = pips;
    // Only the template is made here, so the number of pips is not fixed by the HUD.
    controller->cycleUIHandlerPrefab = engine::MakeUITemplate("ArenaCyclePip", BuildPip);

    engine::RectTransform* playersLeft = ui::Centred("PlayersLeft", status, {600, 70}, {0, 620});
    controller->playersLeftUIHandler =
        playersLeft->gameObject()
            ->AddComponent<Lumoworks::MiniGames::SnatchHelmet::PlayersLeftUIHandler>();
    hud::Label("Text", playersLeft, "", 52, {600, 70}, {0, 0});
    handler._uiController = controller;
}

void BuildCountDown(arena::SurvivalArenaMiniGameHandler& handler, engine::Transform* canvas) {
    engine::RectTransform* area = ui::Centred("CountDown", canvas, {600, 300}, {0, 250});
    auto* countDown = area->gameObject()->AddComponent<arena::CountDownUIHandler>();
    // The order matters, as the labels are appended in it: index 0 is "3" and index 3 is "GO". All
    // four share one place and would overlap if shown together.
    for (const char* count : {"3", "2", "1", "GO"}) {
        engine::Text* label = hud::Label(count, area, count, 220, {600, 300}, {0, 0});
        countDown->countDownImages.emplace_back(label->GetComponent<engine::RectTransform>());
    }
    handler._countDownUIHandler = countDown;
}

}  // namespace

void BuildSurvivalArenaHud(arena::SurvivalArenaMiniGameHandler& handler) {
    engine::Transform* canvas = hud::MiniGameCanvas(handler.transform());
    BuildTouchZone(handler, canvas);
    BuildStatus(handler, canvas);
    BuildCountDown(handler, canvas);
}

}  // namespace content
