/*
 * Builds the common base of a mini-game's HUD. MiniGameCanvas makes the scaled canvas and returns
 * its transform, which is then the parent to pass to LevelTimer and Label. The timer component
 * sits on the canvas object itself and writes to a child label.
 */
#include "content/mini_game_hud.h"

#include "content/ui_builders.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_canvas_scaler.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_text.h"
#include "flow/count_down_for_game.h"
#include "flow/mini_game_canvas_handler.h"

namespace content::hud {

engine::Text* Label(const char* name, engine::Transform* parent, const std::string& text,
                    float fontSize, engine::Vector2 size, engine::Vector2 offset) {
    engine::Text* label = ui::Label(name, parent, text, fontSize, size, offset);
    label->SetColor(engine::Color::white());
    return label;
}

engine::Transform* MiniGameCanvas(engine::Transform* handler) {
    auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("MiniGameCanvas", handler);
    // Below the game canvas, which has 10, so menus and popups sort above the HUD.
    canvas->AddComponent<engine::Canvas>()->SetSortingOrder(5);
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);
    canvas->AddComponent<engine::CanvasGroup>();
    canvas->AddComponent<Lumoworks::MiniGames::MiniGameCanvasHandler>();
    return canvas->transform();
}

Lumoworks::MiniGames::CountDownForGame* LevelTimer(engine::Transform* canvas) {
    auto* timer = canvas->gameObject()->AddComponent<Lumoworks::MiniGames::CountDownForGame>();
    // The top edge is at 860 + 50 = 910, 50 units under the reference canvas's top at 960. "00:00"
    // stands until the timer sets its own text.
    timer->timerText = Label("Timer", canvas, "00:00", 80, {400, 100}, {0, 860});
    return timer;
}

}  // namespace content::hud
