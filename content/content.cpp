#include "content/content.h"

#include "content/currency_templates.h"
#include "content/popup_templates.h"
#include "content/scenes.h"
#include "content/tutorial_templates.h"

namespace content {

void RegisterContent() {
    RegisterCurrencyTemplates();
    RegisterPopupTemplates();
    RegisterTutorialTemplates();
    RegisterBootstrapTemplates();
    RegisterScenes();
}

}  // namespace content
