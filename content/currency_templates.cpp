#include "content/currency_templates.h"

#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/io/resources.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_template.h"
#include "presentation/lumo_flow_piece.h"

namespace content {

namespace {

// A coin that flies to the money counter; taps go through it.
void BuildMoneyPiece(engine::GameObject& root) {
    static_cast<engine::RectTransform*>(root.transform())->SetSizeDelta({72, 72});
    auto* image = root.AddComponent<engine::Image>();
    image->SetSprite(engine::Resources::LoadSprite("MoneyIcon"));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    root.AddComponent<Lumoworks::LumoFlow::LumoFlowPiece>();
}

}  // namespace

void RegisterCurrencyTemplates() {
    engine::Templates::Register(engine::MakeUITemplate("MoneyPiece", BuildMoneyPiece));
}

}  // namespace content
