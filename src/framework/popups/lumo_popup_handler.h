#pragma once
// Shows the publisher framework's popups by type: a copy of the popup's template under one
// parent, opened after a delay, and the list of the open ones in opening order.

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "framework/popups/lumo_popup.h"
#include "framework/popups/lumo_popup_factory.h"

namespace Lumoworks::Framework {

// A popup template and the exact type of the popup it builds.
struct LumoPopupTemplate {
    engine::TemplateRef templ;
    std::type_index type = typeid(void);

    template <class P>
    static LumoPopupTemplate Of(engine::TemplateRef templ) {
        return {std::move(templ), typeid(P)};
    }
};

class LumoPopupHandler {
  public:
    static constexpr const char* kTag = "LumoPopupHandler";
    static constexpr float kOpenAnimationDuration = 0.25f;

    struct Settings {
        // The parent of shown popups.
        engine::Ref<engine::Transform> transform;
        std::vector<LumoPopupTemplate> popupTemplates;
    };

    // Listens to the close signal once, for as long as the handler lives.
    LumoPopupHandler(std::shared_ptr<LumoPopupSignalBus> signalBus, Settings settings,
                     std::shared_ptr<LumoPopup::Factory> factory);
    ~LumoPopupHandler();
    LumoPopupHandler(const LumoPopupHandler&) = delete;
    LumoPopupHandler& operator=(const LumoPopupHandler&) = delete;

    // Shows the first template whose popup is exactly a T; nothing (logged) without one.
    template <class T>
    void Show(float delay) {
        for (const auto& entry : settings.popupTemplates)
            if (entry.type == typeid(T)) return Show(entry.templ, delay);
        LogMissingTemplate();
    }
    // Creates the popup now and opens it after the delay (scaled game time).
    void Show(const engine::TemplateRef& templ, float delay);

    // Closes the first open popup that is exactly a T; false when none is open.
    template <class T>
    bool Hide() {
        for (LumoPopup* popup : activePopups())
            if (typeid(*popup) == typeid(T)) {
                popup->Close();
                return true;
            }
        return false;
    }
    // Closes every open popup, the last opened first.
    void CloseAllPopups();

    // The open popups, in opening order.
    std::vector<LumoPopup*> activePopups() const;

  private:
    void OnPopupClosed(const LumoPopupOnCloseSignal& signal);
    static void LogMissingTemplate();

    std::shared_ptr<LumoPopupSignalBus> signalBus;
    Settings settings;
    std::shared_ptr<LumoPopup::Factory> factory;
    std::vector<engine::Ref<LumoPopup>> _activePopups;
    engine::EventToken closeSubscription = 0;
};

}  // namespace Lumoworks::Framework
