/*
 * Sets the product's identity, then registers the shared templates and, last of all, the scenes,
 * so that a scene being built can find the templates it looks up by key.
 */
#include "content/content.h"

#include "content/currency_templates.h"
#include "content/feedback_templates.h"
#include "content/popup_templates.h"
#include "content/scenes.h"
#include "content/tutorial_templates.h"
#include "engine/core/application.h"

namespace content {

void RegisterContent() {
    engine::Application::SetProductInfo("Party Rush", "1.0.0", "com.lumoworks.partyrush",
                                        "Lumoworks");
    RegisterCurrencyTemplates();
    RegisterPopupTemplates();
    RegisterTutorialTemplates();
    RegisterFeedbackTemplates();
    RegisterBootstrapTemplates();
    RegisterScenes();
}

}  // namespace content
