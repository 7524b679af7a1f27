#pragma once
// The popup that stops start-up when the store has a newer version: its text names the product,
// the newer version and the store, and its button opens the store page in the in-app browser.
// The template wires its button to UpdateApp().

#include "engine/ui/ui_text.h"
#include "framework/lumo_platform_specific.h"
#include "framework/popups/lumo_popup.h"

namespace Lumoworks::Framework {

class UpdatePopup : public LumoPopup {
  public:
    static constexpr const char* kTag = "UpdatePopup";

    // Its text is the format: {0} the product name, {1} the newer version, {2} the store text.
    engine::Ref<engine::Text> content;
    // The store's name as the text shows it.
    LumoPlatformSpecificString storeText;
    // The store pages, built when the popup starts.
    LumoPlatformSpecificString storeUrl;

    // Opens the store page of the running platform.
    void UpdateApp();

  protected:
    void Init() override;
};

}  // namespace Lumoworks::Framework
