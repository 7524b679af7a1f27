/*
 * Changes a saved amount and announces the difference. Each setter goes through Store, which reads
 * the old amount, writes the new one and returns the change for the event. No copy is held in
 * memory, so reads come from the save store.
 */
#include "presentation/lumo_currency.h"

#include <algorithm>
#include <cmath>

#include "core/save_service.h"
#include "engine/core/log.h"

namespace Lumoworks::CurrencySystem {

namespace {
constexpr const char* kSaveKeyPrefix = "Lumo.CurrencyService.Currencies.";
}

// The key is built from the member, as the parameter has been moved from; this needs definition
// declared before saveKey.
LumoCurrency::LumoCurrency(std::shared_ptr<const CurrencyScriptable> definition)
    : definition(std::move(definition)),
      saveKey(kSaveKeyPrefix + (this->definition ? this->definition->key : std::string())) {}

double LumoCurrency::Currency() const {
    return SaveSystem::SaveService::Get<double>(saveKey, 0.0);
}

double LumoCurrency::Store(double amount) {
    double old = Currency();
    // std::max would let NaN or positive infinity through into the save.
    if (!std::isfinite(amount)) {
        engine::Log::ErrorF("Currency {}: {} is no amount; it stays at {}", saveKey, amount, old);
        return 0;
    }
    // With 30 stored, an amount of -20 stores 0 and returns -30, not -50.
    SaveSystem::SaveService::Set<double>(saveKey, std::max(amount, 0.0));
    return Currency() - old;
}

double LumoCurrency::SetCurrency(double amount, bool isAnimated) {
    double delta = Store(amount);
    OnVisibleCurrencyUpdate.Invoke(delta, isAnimated);
    return Currency();
}

double LumoCurrency::SetCurrency(double amount, engine::Vector2 senderPos,
                                 std::function<void()> onComplete, uint32_t lumoFlowOverride) {
    double delta = Store(amount);
    if (OnCurrencyUpdateLumoFlow.HasListeners()) {
        OnCurrencyUpdateLumoFlow.Invoke(delta, senderPos, std::move(onComplete), lumoFlowOverride);
    } else if (onComplete) {
        onComplete();
    }
    return Currency();
}

double LumoCurrency::AddCurrency(double amount, bool isAnimated) {
    return SetCurrency(Currency() + amount, isAnimated);
}

double LumoCurrency::AddCurrency(double amount, engine::Vector2 senderPos,
                                 std::function<void()> onComplete, uint32_t lumoFlowOverride) {
    return SetCurrency(Currency() + amount, senderPos, std::move(onComplete), lumoFlowOverride);
}

}  // namespace Lumoworks::CurrencySystem
