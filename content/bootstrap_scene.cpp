// The bootstrap scene "LumoMainScene": the framework's injector with its scene context and
// installers, the loading screen, and the parent of the framework's popups (the update popup and
// the consent popup).

#include "content/loading_view.h"
#include "content/palette.h"
#include "content/scenes.h"
#include "content/ui_builders.h"
#include "di/scene_context.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/io/resources.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_canvas_scaler.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_toggle.h"
#include "framework/consent/custom_ui_toggle.h"
#include "framework/consent/popup_gdpr.h"
#include "framework/loading/ui_handler.h"
#include "framework/popups/update_popup.h"
#include "framework/startup/lumo_framework_handler_installer.h"
#include "framework/startup/lumo_framework_injector.h"
#include "framework/startup/lumo_framework_injector_installer.h"
#include "framework/startup/lumo_popup_handler_installer.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace fw = Lumoworks::Framework;

const Color kSwitchOff{0.24f, 0.23f, 0.3f, 1};

// Makes a canvas laid out in 1080 x 1920 units, whatever the screen's size. A null parent puts it
// at the root of the scene.
engine::Canvas* FullCanvas(const char* name, engine::Transform* parent, int order) {
    auto* go = GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(order);
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    // Weighs width and height equally. On a 540 x 960 screen both ratios are 0.5, so the weight
    // matters only when the screen's proportions differ from the reference.
    scaler->SetMatchWidthOrHeight(0.5f);
    return canvas;
}

// The popup's backdrop and card, which the popup scales in.
engine::RectTransform* PopupCard(GameObject& root, fw::LumoPopup& popup, Vector2 size) {
    // The backdrop is the card's sibling, not its parent, so scaling the card in leaves the
    // dimming at full size. What the callers add goes under the returned card and scales with it.
    popup.background =
        ui::CentredImage("Background", root.transform(), {1080, 1920}, {0, 0, 0, 0.75f});
    engine::Image* card = ui::CentredImage("Content", root.transform(), size, kCard);
    popup.popupContent = card->gameObject();
    return card->rectTransform();
}

void BuildUpdatePopup(GameObject& root) {
    auto* popup = root.AddComponent<fw::UpdatePopup>();
    engine::RectTransform* card = PopupCard(root, *popup, {860, 700});
    ui::Label("Title", card, "Update available", 72, {760, 120}, {0, 220});
    // The numbered placeholders stay in the text here; the popup keeps the label so that they can
    // be filled in later. The store names below are given for both platforms.
    popup->content = ui::Label(
        "Text", card, "A new version of {0} ({1}) is ready on {2}. Update to keep playing.", 42,
        {760, 260}, {0, 40});
    popup->content->SetColor(kMutedInk);
    popup->storeText.iOS = "the App Store";
    popup->storeText.android = "Google Play";
    engine::Button* update =
        ui::LabelledButton("Update", card, "UPDATE", {520, 140}, {0, -220}, kGoGreen);
    // The handler captures the raw popup pointer, so the subscription is tied to the popup's
    // lifetime and must not outlast it.
    update->onClick().Subscribe(popup->lifetime(), [popup] { popup->UpdateApp(); });
}

// Builds the frame, then the Toggle, then the CustomUIToggle on the same object, so the Toggle is
// already there when the custom one is added. The caller stores the returned component in its
// popup.
fw::Consent::CustomUIToggle* Switch(const char* name, engine::Transform* parent, Vector2 offset) {
    engine::Image* frame = ui::CentredImage(name, parent, {140, 70}, kSwitchOff, offset);
    frame->gameObject()->AddComponent<engine::Toggle>();
    auto* toggle = frame->gameObject()->AddComponent<fw::Consent::CustomUIToggle>();
    toggle->background = frame;
    // On and off read apart: green behind the knob when on, grey when off.
    toggle->onBG = kGoGreen;
    // The same colour the frame was created with, so the switch already looks off before its state
    // is first applied.
    toggle->offBG = kSwitchOff;
    // A 60 unit knob in a frame 70 high leaves a margin of 5 above and below.
    toggle->midground = ui::CentredImage("Knob", frame->transform(), {60, 60}, Color::white());
    toggle->onSprite = engine::Resources::LoadSprite("SwitchOn");
    toggle->offSprite = engine::Resources::LoadSprite("SwitchOff");
    return toggle;
}

// Builds the card and hands the popup each part it has to read or change: texts, switches, warning
// and button. In each switch row the label spans -370 to 190 and the switch 230 to 370, which
// leaves a gap of 40 and stays inside the card's half width of 450.
void BuildConsentPopup(GameObject& root) {
    auto* popup = root.AddComponent<fw::Consent::PopupGDPR>();
    engine::RectTransform* card = PopupCard(root, *popup, {900, 1100});
    popup->headerText = ui::Label("Header", card, "Welcome to {0}!", 64, {800, 120}, {0, 420});
    popup->contentText = ui::Label(
        "Content", card, "To play {0} we ask for your consent to personalised ads and analytics.",
        40, {800, 220}, {0, 240});
    popup->contentText->SetColor(kMutedInk);
    ui::Label("OverFifteenLabel", card, "I am over 15 years old", 40, {560, 80}, {-90, 40});
    popup->overFifteenToggle = Switch("OverFifteen", card, {300, 40});
    ui::Label("ConsentLabel", card, "I agree to the terms", 40, {560, 80}, {-90, -80});
    popup->consentConfirmToggle = Switch("ConsentConfirm", card, {300, -80});
    popup->warningText =
        ui::Label("Warning", card, "Please confirm both to continue.", 36, {760, 70}, {0, -200})
            ->gameObject();
    engine::Button* ok = ui::LabelledButton("OK", card, "OK", {480, 140}, {0, -380}, kGoGreen);
    // No tap handler is attached here, unlike the update popup's button: the popup receives the
    // button itself, with a sprite for each of its two states.
    popup->okButton = ok;
    popup->buttonEnabledSprite = engine::Resources::LoadSprite("ButtonEnabled");
    popup->buttonDisabledSprite = engine::Resources::LoadSprite("ButtonDisabled");
}

// Creates the visuals and hands them to the UIHandler on the canvas's own object, which therefore
// needs every field below assigned.
void BuildLoadingScreen() {
    engine::Canvas* canvas = FullCanvas("LoadingScreen", nullptr, 100);
    auto* handler = canvas->gameObject()->AddComponent<fw::UIHandler>();
    handler->introCanvasRoot = canvas->transform();
    handler->backgroundImage = ui::Stretched("Background", canvas->transform())
                                   ->gameObject()
                                   ->AddComponent<engine::Image>();
    engine::RectTransform* logo = ui::Centred("Logo", canvas->transform(), {600, 300}, {0, 300});
    // The group sits on the logo's parent object, so it covers the logo image beneath it. The
    // company element hangs directly from the canvas and is outside this group.
    handler->logoGroup = logo->gameObject()->AddComponent<engine::CanvasGroup>();
    handler->lumoElement.root = logo->gameObject();
    handler->lumoElement.image = ui::CentredImage("LumoLogo", logo, {300, 300}, Color::white());
    handler->companyElement.root =
        ui::Centred("Company", canvas->transform(), {400, 100}, {0, -800})->gameObject();
    handler->companyElement.image = ui::CentredImage(
        "CompanyLogo", handler->companyElement.root->transform(), {400, 100}, Color::white());

    const LoadingView loading = BuildLoadingView(canvas->transform());
    // A group of its own lets the loading view fade independently of the logo.
    handler->loadingGroup = loading.root->gameObject()->AddComponent<engine::CanvasGroup>();
    handler->loadingImagePlaceholder = loading.dot;
}

}  // namespace

// Must run before BuildBootstrapScene, which looks these templates up by the same keys.
void RegisterBootstrapTemplates() {
    engine::Templates::Register(engine::MakeUITemplate(kUpdatePopupTemplate, BuildUpdatePopup));
    engine::Templates::Register(engine::MakeUITemplate(kConsentPopupTemplate, BuildConsentPopup));
    // The framework handler's object; the handler is made (and injected) by its factory.
    engine::Templates::Register(engine::MakeTemplate(kFrameworkTemplate, [](GameObject& root) {
        root.AddComponent<fw::LumoFrameworkHandler>();
    }));
    // The progression SDK's object holds nothing here: its settings live in the SDK.
    engine::Templates::Register(engine::MakeTemplate(kProgressionAnalyticsTemplate, nullptr));
}

void BuildBootstrapScene(engine::Scene&) {
    BuildLoadingScreen();
    // Order 200 against the loading screen's 100 puts the popups on top of it, so that they can be
    // seen during loading.
    engine::Canvas* popups = FullCanvas("Popups", nullptr, 200);
    // The popups of start-up (update, tracking, consent) take the player's taps.
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    auto* framework = GameObject::Create("LumoFramework");
    // The object stays inactive while its components are added and their settings filled in, so
    // that none of them starts half wired. Activating it has to remain the last step.
    framework->SetActive(false);
    framework->AddComponent<fw::LumoFrameworkInjector>();
    // Turned off so that the context does not run by itself once the object becomes active.
    framework->AddComponent<di::SceneContext>()->SetAutoRun(false);
    auto* handlerInstaller = framework->AddComponent<fw::LumoFrameworkHandlerInstaller>();
    handlerInstaller->settings = {engine::Templates::Find(kFrameworkTemplate),
                                  engine::Templates::Find(kProgressionAnalyticsTemplate)};
    auto* popupInstaller = framework->AddComponent<fw::LumoPopupHandlerInstaller>();
    // Popups are parented to the popup canvas, from which they take their scaling and sorting
    // order.
    popupInstaller->popupHandlerSettings.transform = popups->transform();
    // Each entry pairs a popup type with a template, and the type must be the component that the
    // template's builder adds: UpdatePopup with BuildUpdatePopup, PopupGDPR with
    // BuildConsentPopup.
    popupInstaller->popupHandlerSettings.popupTemplates = {
        fw::LumoPopupTemplate::Of<fw::UpdatePopup>(engine::Templates::Find(kUpdatePopupTemplate)),
        fw::LumoPopupTemplate::Of<fw::Consent::PopupGDPR>(
            engine::Templates::Find(kConsentPopupTemplate))};
    framework->AddComponent<fw::LumoFrameworkInjectorInstaller>();
    framework->SetActive(true);
}

}  // namespace content
