#pragma once
// One persistent currency: its amount lives in the save store, never below 0, and every change
// is announced for the counters that show it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/currency_scriptable.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace Lumoworks::CurrencySystem {

class LumoCurrency {
  public:
    explicit LumoCurrency(std::shared_ptr<const CurrencyScriptable> definition);

    const std::shared_ptr<const CurrencyScriptable>& currencyScriptable() const {
        return definition;
    }

    // The stored amount; 0 until something is stored.
    double Currency() const;

    // Stores the amount (at least 0) and announces the change on OnVisibleCurrencyUpdate with
    // the flag as given: true makes a counter jump, false makes it count up. Returns the stored
    // amount.
    double SetCurrency(double amount, bool isAnimated);
    // The same, announced on OnCurrencyUpdateLumoFlow instead: pieces fly from senderPos (a
    // canvas position) and onComplete runs when the last one has arrived; a non-zero override
    // is the number of pieces. With no listener nothing flies and onComplete runs at once.
    double SetCurrency(double amount, engine::Vector2 senderPos, std::function<void()> onComplete,
                       uint32_t lumoFlowOverride);
    double AddCurrency(double amount, bool isAnimated);
    double AddCurrency(double amount, engine::Vector2 senderPos, std::function<void()> onComplete,
                       uint32_t lumoFlowOverride);

    // The change actually stored (new amount minus old) and the flag.
    engine::Event<double, bool> OnVisibleCurrencyUpdate;
    // The change actually stored, the sender position, the completion and the piece override.
    engine::Event<double, engine::Vector2, std::function<void()>, uint32_t>
        OnCurrencyUpdateLumoFlow;

  private:
    // Stores max(amount, 0) and returns the change; a non-finite amount is refused (logged).
    double Store(double amount);

    std::shared_ptr<const CurrencyScriptable> definition;
    std::string saveKey;
};

}  // namespace Lumoworks::CurrencySystem
