#pragma once
// What a mini-game's round reports to, built from the game's content: the menus (the won and the
// failed menu among them) under a menu service, and a popup service that makes the second-chance
// popup. For test targets that link the content.

#include "content/menus.h"
#include "content/popup_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect_transform.h"
#include "presentation/game_fail_menu.h"
#include "presentation/game_won_menu.h"
#include "presentation/menu_service.h"
#include "presentation/panel_service.h"
#include "presentation/popup_service.h"
#include "presentation/reveal_popup.h"

namespace testsupport {

struct RoundMenus {
    Lumoworks::MenuSystem::GameWonMenu* wonMenu = nullptr;
    Lumoworks::MenuSystem::GameFailMenu* failMenu = nullptr;
    Lumoworks::PopupSystem::PopupService* popups = nullptr;
    engine::GameObject* menuCanvas = nullptr;
    engine::GameObject* popupCanvas = nullptr;
};

inline RoundMenus BuildRoundMenus() {
    using engine::GameObject;
    RoundMenus built;
    GameObject* menuCanvas = built.menuCanvas =
        GameObject::CreateWith<engine::RectTransform>("MenuCanvas");
    menuCanvas->AddComponent<engine::Canvas>();
    menuCanvas->AddComponent<Lumoworks::PanelSystem::PanelService>();
    menuCanvas->AddComponent<Lumoworks::MenuSystem::MenuService>();
    content::BuildMenus(menuCanvas->transform());
    built.wonMenu = menuCanvas->GetComponentInChildren<Lumoworks::MenuSystem::GameWonMenu>(true);
    built.failMenu = menuCanvas->GetComponentInChildren<Lumoworks::MenuSystem::GameFailMenu>(true);

    built.popupCanvas = GameObject::CreateWith<engine::RectTransform>("PopupCanvas");
    built.popupCanvas->AddComponent<engine::Canvas>();
    built.popups = built.popupCanvas->AddComponent<Lumoworks::PopupSystem::PopupService>();
    built.popups->popupPrefabs = {
        Lumoworks::PanelSystem::PanelTemplate::Of<Lumoworks::PopupSystem::RevealPopup>(
            engine::Templates::Find(content::kRevealPopupTemplate))};
    return built;
}

}  // namespace testsupport
