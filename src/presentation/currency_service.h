#pragma once
// The currencies of the game: one LumoCurrency per definition listed in LumoSettings, and the
// amount a won level pays.

#include <memory>
#include <string>
#include <vector>

#include "core/base_service.h"
#include "core/currency_scriptable.h"
#include "presentation/lumo_currency.h"

namespace Lumoworks::CurrencySystem {

class CurrencyService : public BaseService<CurrencyService> {
  public:
    // Editor-set.
    int levelCompleteCurrency = 0;

    int LevelCompleteCurrency() const { return levelCompleteCurrency; }

    // The currency at that position; none when the list is empty or the index lies outside it
    // (logged).
    std::shared_ptr<LumoCurrency> GetCurrency(int index) const;
    // The first currency whose definition has that key (exact comparison), or none.
    std::shared_ptr<LumoCurrency> GetCurrency(const std::string& key) const;
    // The first currency made from that asset (the same object, or one loaded from the same
    // asset name), or none.
    std::shared_ptr<LumoCurrency> GetCurrency(
        const std::shared_ptr<const CurrencyScriptable>& scriptable) const;

    void Initialize() override;

  private:
    std::vector<std::shared_ptr<LumoCurrency>> currencies;
};

}  // namespace Lumoworks::CurrencySystem
