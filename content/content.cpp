#include "content/content.h"

#include "content/currency_templates.h"
#include "content/popup_templates.h"
#include "content/scenes.h"

namespace content {

void RegisterContent() {
    RegisterCurrencyTemplates();
    RegisterPopupTemplates();
    RegisterScenes();
}

}  // namespace content
