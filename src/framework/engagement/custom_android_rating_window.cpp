/*
 * Fills in the prompt's dialog interface with empty methods; the dismiss callback is only stored,
 * in a public member that code holding the window can call.
 */
#include "framework/engagement/custom_android_rating_window.h"

namespace Lumoworks::Framework {

void CustomAndroidRatingWindow::SetDismissCallback(
    std::function<void(sdk::RatingChoice)> callback) {
    onDismiss = std::move(callback);
}

void CustomAndroidRatingWindow::Show(const sdk::RatingPromptTexts& /*texts*/) {}

void CustomAndroidRatingWindow::Dismiss() {}

void CustomAndroidRatingWindow::HandleEvent(sdk::RatingChoice /*choice*/) {}

}  // namespace Lumoworks::Framework
