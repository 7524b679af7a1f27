/*
 * Builds one currency object for each non-null definition in the settings and hands out shared
 * pointers to them. Initialize has to run first: with an empty list every lookup returns null.
 */
#include "presentation/currency_service.h"

#include "engine/core/log.h"

namespace Lumoworks::CurrencySystem {

void CurrencyService::Initialize() {
    BaseService::Initialize();
    // Emptied first so that a second call does not double the list. Pointers handed out earlier
    // keep the old objects alive, apart from the new ones.
    currencies.clear();
    if (!Settings()) {
        engine::Log::Error("CurrencyService: LumoSettings is missing; there are no currencies");
        return;
    }
    // Null definitions are skipped and leave no gap: if the second of three is null, index 1 is
    // the third.
    for (const auto& definition : Settings()->CurrencyScriptables())
        if (definition) currencies.push_back(std::make_shared<LumoCurrency>(definition));
}

std::shared_ptr<LumoCurrency> CurrencyService::GetCurrency(int index) const {
    if (currencies.empty()) return nullptr;
    if (index < 0 || index >= static_cast<int>(currencies.size())) {
        engine::Log::ErrorF("CurrencyService: no currency at index {} of {}", index,
                            currencies.size());
        return nullptr;
    }
    return currencies[static_cast<size_t>(index)];
}

std::shared_ptr<LumoCurrency> CurrencyService::GetCurrency(const std::string& key) const {
    for (const auto& currency : currencies)
        if (currency->currencyScriptable()->key == key) return currency;
    return nullptr;
}

std::shared_ptr<LumoCurrency> CurrencyService::GetCurrency(
    const std::shared_ptr<const CurrencyScriptable>& scriptable) const {
    if (!scriptable) return nullptr;
    for (const auto& currency : currencies) {
        const auto& own = currency->currencyScriptable();
        // An unnamed definition matches only as the same object; otherwise any two unnamed ones
        // would count as equal.
        if (own == scriptable || (!own->name.empty() && own->name == scriptable->name))
            return currency;
    }
    return nullptr;
}

}  // namespace Lumoworks::CurrencySystem
