#pragma once
// A rating-prompt dialog that draws nothing: attached to the rating prompt, it takes the place of
// the prompt's own dialog and keeps the dismiss callback it is given; showing, dismissing and its
// button events do nothing.

#include <functional>

#include "engine/core/component.h"
#include "sdk/rating_prompt.h"

namespace Lumoworks::Framework {

class CustomAndroidRatingWindow : public engine::Component, public sdk::IRatingAlertAdapter {
  public:
    std::function<void(sdk::RatingChoice)> onDismiss;

    void SetDismissCallback(std::function<void(sdk::RatingChoice)> callback) override;
    void Show(const sdk::RatingPromptTexts& texts) override;
    void Dismiss() override;
    void HandleEvent(sdk::RatingChoice choice) override;
};

}  // namespace Lumoworks::Framework
