#include "content/currency_templates.h"

#include "content/ui_builders.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/io/resources.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_template.h"
#include "presentation/lumo_flow_piece.h"

namespace content {

namespace {

// A round image that taps go through.
void MakeRound(engine::Image* image) {
    image->SetSprite(engine::Resources::LoadSprite("MoneyIcon"));
    image->SetRaycastTarget(false);
}

// A coin that flies to the money counter: a darker rim around a gold face with an upright mark.
void BuildMoneyPiece(engine::GameObject& root) {
    static_cast<engine::RectTransform*>(root.transform())->SetSizeDelta({72, 72});
    auto* rim = root.AddComponent<engine::Image>();
    rim->SetColor(kCoinRim);
    rim->SetPreserveAspect(true);
    MakeRound(rim);
    MakeRound(ui::CentredImage("Face", root.transform(), {56, 56}, kCoinFace));
    // Not square, so drawn as a pill.
    MakeRound(ui::CentredImage("Mark", root.transform(), {14, 34}, kCoinRim));
    root.AddComponent<Lumoworks::LumoFlow::LumoFlowPiece>();
}

}  // namespace

void RegisterCurrencyTemplates() {
    engine::Templates::Register(engine::MakeUITemplate(kMoneyPieceTemplate, BuildMoneyPiece));
}

}  // namespace content
