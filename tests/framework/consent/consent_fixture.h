/*
 * Assembles consent popups in code and opens them through a real popup handler. The free functions
 * build from the bottom up: UIChild makes the objects, MakeCustomToggle the switches and
 * ConsentPopupTemplate the whole popup. ConsentTest passes that template to the handler, finds the
 * opened popups through it and works them by the engine's toggle and button events, so the popup's
 * own listeners do the rest.
 */
#pragma once
// Consent popups for tests: a small consent popup template with its two switches, the popup
// handler that shows it, and the signal bus they share.

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_toggle.h"
#include "framework/consent/custom_ui_toggle.h"
#include "framework/consent/popup_gdpr.h"
#include "framework/engagement/engagement_fixture.h"
#include "framework/popups/lumo_popup_factory.h"
#include "framework/popups/lumo_popup_handler.h"

namespace testsupport {

// With a null parent the object stands alone, as the handler's "Popups" object does.
inline engine::GameObject* UIChild(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
}

// A switch: the engine's toggle with the animated look over it.
inline Lumoworks::Framework::Consent::CustomUIToggle* MakeCustomToggle(const std::string& name,
                                                                       engine::Transform* parent) {
    engine::GameObject* object = UIChild(name, parent);
    // Toggle and CustomUIToggle have to share one object: Tap and the switch tests find the
    // engine's toggle by GetComponent on the custom one.
    object->AddComponent<engine::Toggle>();
    auto* toggle = object->AddComponent<Lumoworks::Framework::Consent::CustomUIToggle>();
    toggle->background = UIChild("Background", object->transform())->AddComponent<engine::Image>();
    toggle->midground = UIChild("Midground", object->transform())->AddComponent<engine::Image>();
    toggle->onSprite = engine::Resources::LoadSprite("SwitchOn");
    toggle->offSprite = engine::Resources::LoadSprite("SwitchOff");
    return toggle;
}

// The lambda captures nothing, so the popup it builds depends only on the root it is given.
// References are wired by hand here; a new one in PopupGDPR that a test relies on needs its own
// line.
inline engine::TemplateRef ConsentPopupTemplate(const std::string& name = "Consent") {
    return engine::MakeUITemplate(name, [](engine::GameObject& root) {
        using Lumoworks::Framework::Consent::PopupGDPR;
        auto* popup = root.AddComponent<PopupGDPR>();
        engine::Transform* t = root.transform();
        popup->headerText = UIChild("Header", t)->AddComponent<engine::Text>();
        popup->headerText->SetText("Welcome to {0}!");
        popup->contentText = UIChild("Content", t)->AddComponent<engine::Text>();
        popup->contentText->SetText("To play {0}, confirm both.");
        engine::GameObject* ok = UIChild("OK", t);
        ok->AddComponent<engine::Image>();
        popup->okButton = ok->AddComponent<engine::Button>();
        popup->overFifteenToggle = MakeCustomToggle("OverFifteen", t);
        popup->consentConfirmToggle = MakeCustomToggle("ConsentConfirm", t);
        // The object itself, with no text component on it.
        popup->warningText = UIChild("Warning", t);
        popup->buttonEnabledSprite = engine::Resources::LoadSprite("ButtonEnabled");
        popup->buttonDisabledSprite = engine::Resources::LoadSprite("ButtonDisabled");
    });
}

class ConsentTest : public EngagementTest {
  protected:
    void SetUp() override {
        EngagementTest::SetUp();
        // Handler and factory get this same bus; with two, a signal sent on one would not be heard
        // on the other.
        bus = std::make_shared<Lumoworks::Framework::LumoPopupSignalBus>();
        engine::GameObject* parent = UIChild("Popups", nullptr);
        popupHandler = std::make_shared<Lumoworks::Framework::LumoPopupHandler>(
            bus,
            Lumoworks::Framework::LumoPopupHandler::Settings{
                parent->transform(),
                {Lumoworks::Framework::LumoPopupTemplate::Of<
                    Lumoworks::Framework::Consent::PopupGDPR>(ConsentPopupTemplate())}},
            std::make_shared<Lumoworks::Framework::LumoPopupFactory>(bus, nullptr, nullptr,
                                                                     nullptr));
    }
    void TearDown() override {
        // The reverse of SetUp: the fixture lets go of the handler before the base fixture tears
        // down.
        popupHandler.reset();
        EngagementTest::TearDown();
    }

    // The open consent popups, in opening order.
    std::vector<Lumoworks::Framework::Consent::PopupGDPR*> OpenConsentPopups() const {
        std::vector<Lumoworks::Framework::Consent::PopupGDPR*> open;
        // Popups of another type give null in the cast and are left out.
        for (auto* popup : popupHandler->activePopups())
            if (auto* gdpr = dynamic_cast<Lumoworks::Framework::Consent::PopupGDPR*>(popup))
                open.push_back(gdpr);
        return open;
    }

    // Taps a switch of the popup, as the user does.
    static void Tap(Lumoworks::Framework::Consent::CustomUIToggle* toggle) {
        // Setting the engine's toggle raises the change as a user's tap would, whereas
        // CustomUIToggle::Initialize sets state and look silently. The value is flipped, so a
        // second tap turns the switch off again.
        auto* engineToggle = toggle->GetComponent<engine::Toggle>();
        engineToggle->SetIsOn(!engineToggle->isOn());
    }
    static void TapOk(Lumoworks::Framework::Consent::PopupGDPR* popup) {
        popup->okButton->onClick().Invoke();
    }
    // Both switches on and OK.
    static void Consent(Lumoworks::Framework::Consent::PopupGDPR* popup) {
        // Taps flip, so both switches have to be off beforehand; one already on would be turned
        // off.
        Tap(popup->overFifteenToggle.get());
        Tap(popup->consentConfirmToggle.get());
        TapOk(popup);
    }

    std::shared_ptr<Lumoworks::Framework::LumoPopupSignalBus> bus;
    std::shared_ptr<Lumoworks::Framework::LumoPopupHandler> popupHandler;
};

}  // namespace testsupport
