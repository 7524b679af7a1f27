/*
 * Opens a settings popup through the popup service on a click, and does nothing when that service
 * is missing.
 */
#include "presentation/settings_button_handler.h"

#include "core/lumo.h"
#include "presentation/popup_service.h"
#include "presentation/settings_popup.h"

namespace Lumoworks::UISystem {

void SettingsButtonHandler::OnSettingsButtonClick() {
    if (auto* popups = Lumo::GetService<PopupSystem::PopupService>())
        popups->Show<PopupSystem::SettingsPopup>();
}

}  // namespace Lumoworks::UISystem
