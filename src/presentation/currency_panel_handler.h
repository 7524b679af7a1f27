#pragma once
// The counter of one currency: shows its amount, counts up to a change or jumps to it, and is
// the target of the currency's reward flow (the LumoFlowHandler on the same object).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/currency_scriptable.h"
#include "engine/core/math.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_text.h"
#include "presentation/base_panel.h"
#include "presentation/lumo_currency.h"
#include "presentation/lumo_flow_handler.h"
#include "tasks/routine.h"
#include "tasks/task.h"

namespace Lumoworks::CurrencySystem {

class CurrencyPanelHandler : public PanelSystem::BasePanel {
  public:
    // Editor-set.
    std::shared_ptr<const CurrencyScriptable> currencyScriptable;
    engine::Ref<engine::Text> currencyText;
    // Also where the pieces fly to.
    engine::Ref<engine::Image> currencyIcon;
    // Resized to the text's width plus backgroundWidthModifier.
    engine::Ref<engine::RectTransform> backgroundRect;
    float backgroundWidthModifier = 0;

    // Writes the amount in the definition's format.
    void OnCurrencyUpdate(double currency);
    // Counts up to the change over one second, or jumps when isInstant or hidden.
    void OnVisibleCurrencyUpdate(double currency, bool isInstant);
    // Sends the change as flying pieces; a non-zero override is the number of pieces.
    void OnCurrencyUpdateLumoFlow(double currency, engine::Vector2 from,
                                  std::function<void()> onComplete, uint32_t lumoAmountOverride);
    // A piece arrived: every counter of the currency jumps by its value.
    void OnLumoReach(double amount);

    void OnEnable() override;
    void OnDisable() override;

  protected:
    void PreAppear() override;
    void PreDisappear() override;

  private:
    LumoFlow::LumoFlowHandler* FlowHandler();
    // Drops the subscriptions and settles a running count-up.
    void Release();
    void FinishCountUp();
    tasks::Task<> CountUp(double delta);
    tasks::Task<> FitBackground();

    engine::Ref<LumoFlow::LumoFlowHandler> flowHandler;
    std::optional<tasks::Routine> currentRoutine;
    double shownCurrency = 0;
    double animatingCurrency = 0;
    std::weak_ptr<LumoCurrency> currency;
    bool isInitialized = false;
    bool warnedSpecialFormat = false;
    engine::EventToken visibleToken = 0;
    engine::EventToken flowToken = 0;
    engine::EventToken reachToken = 0;
};

}  // namespace Lumoworks::CurrencySystem
