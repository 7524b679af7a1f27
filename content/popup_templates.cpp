// The game scene's popups: a dimmed backdrop, a card in the middle of a 1080 x 1920 screen and
// large buttons; each fades in and out over 0.25 s.

#include "content/popup_templates.h"

#include <string>

#include "content/palette.h"
#include "content/toggle_switch.h"
#include "content/ui_builders.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_text.h"
#include "presentation/fade_panel_extension.h"
#include "presentation/no_internet_popup.h"
#include "presentation/reveal_popup.h"
#include "presentation/service_toggle_buttons.h"
#include "presentation/settings_popup.h"
#include "presentation/sound_type.h"
#include "presentation/ui_sound.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Lumoworks::PopupSystem::BasePopup;

const Color kBackdrop{0, 0, 0, 0.75f};
const Color kTrack{0.26f, 0.25f, 0.33f, 1};
const Color kInk{1, 1, 1, 1};
const Color kOrange{1, 0.62f, 0.16f, 1};

// A label in the ink colour (or another).
engine::Text* Text(const char* name, engine::Transform* parent, const std::string& text,
                   float fontSize, Vector2 size, Vector2 offset, Color color = kInk) {
    // ui::Label leaves the colour alone, so it is set here; callers that pass none get white ink.
    engine::Text* label = ui::Label(name, parent, text, fontSize, size, offset);
    label->SetColor(color);
    return label;
}

// The root (its own canvas, group and fade, a sound as it appears), the backdrop over the whole
// screen and the card.
template <class P>
P* PopupFrame(GameObject& root, Vector2 cardSize, RectTransform*& card) {
    // The cast is unchecked, so the root must already have a RectTransform when a builder gets it.
    auto* rect = static_cast<RectTransform*>(root.transform());
    // Anchors at opposite corners with a zero size delta make the root exactly as large as its
    // parent, whatever the screen size.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<Lumoworks::PanelSystem::FadePanelExtension>();
    auto* popup = root.AddComponent<P>();
    // Tied to the popup's lifetime, as are the button handlers below, so that a subscription does
    // not outlast the popup it serves.
    popup->OnPreAppear().Subscribe(popup->lifetime(), [] {
        Lumoworks::UISystem::PlayUISound(Lumoworks::SoundSystem::SoundType::Common::PopupAppear);
    });

    // The backdrop is created before the card, so the card is the later sibling and shows on top
    // of it.
    popup->background =
        ui::Stretched("Background", rect)->gameObject()->AddComponent<engine::Image>();
    popup->background->SetColor(kBackdrop);
    card = ui::CentredImage("Card", rect, cardSize, kCard)->rectTransform();
    return popup;
}

// The backdrop closes the popup when tapped.
void CloseOnBackdrop(BasePopup* popup) {
    // The popup's background must exist by now, so this comes after PopupFrame. No tap handler is
    // subscribed here: the popup receives the button through backgroundButton.
    engine::Button* button = ui::GameButton(*popup->background->gameObject());
    // Without a transition the dimmed backdrop keeps its colour while it is pressed.
    button->SetTransition(engine::Selectable::Transition::None);
    popup->backgroundButton = button;
}

// PopupFrame fills in the card pointer, which every later element needs as its parent. Offsets
// count from the card's centre with y upwards: the title at 250, 120 high, spans 190 to 310 on a
// card that reaches 380.
void BuildNoInternetPopup(GameObject& root) {
    RectTransform* card = nullptr;
    auto* popup = PopupFrame<Lumoworks::PopupSystem::NoInternetPopup>(root, {860, 760}, card);
    CloseOnBackdrop(popup);
    Text("Title", card, "No Internet", 76, {760, 120}, {0, 250});
    Text("Message", card,
         "Please check your connection.\nThe game goes on as soon as you are back online.", 42,
         {720, 260}, {0, 40}, kMutedInk);
    auto* retry =
        ui::LabelledButton("TryAgain", card, "Try Again", {520, 150}, {0, -240}, kGoGreen);
    // The button only reports a close to the popup; no connection check is started here.
    retry->onClick().Subscribe(popup->lifetime(), [popup] { popup->OnCloseButtonPressed(); });
}

// The rows run down the card from its centre: title at 440, message at 330, timer at 70, Revive at
// -260 and the refusal at -440. Revive is 170 high and ends at -345, the refusal is 110 high and
// starts at -385, which leaves 40 units between the two; keep that gap when resizing either.
void BuildRevealPopup(GameObject& root) {
    RectTransform* card = nullptr;
    auto* popup = PopupFrame<Lumoworks::PopupSystem::RevealPopup>(root, {860, 1160}, card);
    // The title doubles as the popup's multiplierText, so the popup can rewrite it.
    popup->multiplierText = Text("Title", card, "Second Chance!", 76, {760, 120}, {0, 440});
    Text("Message", card, "Watch a video to keep playing", 42, {720, 100}, {0, 330}, kMutedInk);

    // The timer is a stack of three images: the track, the orange fill of the same size and an
    // inner one in the card's colour. The inner one covers the middle, so a border of (340 - 260)
    // / 2 = 40 units stays visible. The creation order matters, as a later sibling covers an
    // earlier one.
    engine::Transform* timer =
        ui::CentredImage("Timer", card, {340, 340}, kTrack, {0, 70})->transform();
    engine::Image* ring = ui::CentredImage("Fill", timer, {340, 340}, kOrange);
    // The fill method and origin count only for an image of the Filled type.
    ring->SetType(engine::Image::Type::Filled);
    ring->SetFillMethod(engine::Image::FillMethod::Radial360);
    ring->SetFillOrigin(2);  // from the top
    popup->countDownImage = ring;
    ui::CentredImage("Inner", timer, {260, 260}, kCard);
    // The first number comes from the popup's own countDownTimer, so the label agrees with the
    // countdown if that default changes. It is created last, to lie above the inner image.
    popup->countDownText =
        Text("Count", timer, std::to_string(popup->countDownTimer), 150, {260, 200}, {0, 0});

    popup->rewardedButton =
        ui::LabelledButton("Revive", card, "Revive", {600, 170}, {0, -260}, kGoGreen);
    popup->rewardedButton->onClick().Subscribe(popup->lifetime(),
                                               [popup] { popup->OnRetryButtonTap(); });
    // The button's image is fully transparent, so only its label shows.
    auto* noThanks =
        ui::LabelledButton("NoThanks", card, "No, thanks", {420, 110}, {0, -440}, {0, 0, 0, 0});
    noThanks->transform()->SetLocalScale({0, 0, 0});  // grows in during the countdown
    noThanks->onClick().Subscribe(popup->lifetime(), [popup] { popup->OnNoThanksButtonPressed(); });
    popup->noThanksButton = noThanks;
}

// Each row pairs a label with a switch at the same height, and rows are 160 units apart: 200, 40
// and -120. A label spans -330 to 30 and a switch 100 to 300, inside the card's half width of 380.
// A further row needs a taller card or a lower Close button.
void BuildSettingsPopup(GameObject& root) {
    using namespace Lumoworks::UISystem;
    RectTransform* card = nullptr;
    auto* popup = PopupFrame<Lumoworks::PopupSystem::SettingsPopup>(root, {760, 980}, card);
    CloseOnBackdrop(popup);
    Text("Title", card, "Settings", 76, {660, 120}, {0, 380});
    Text("SoundLabel", card, "Sound", 52, {360, 90}, {-150, 200});
    ui::ToggleSwitch<ToggleSoundButton>("SoundToggle", card, {200, 200});
    Text("MusicLabel", card, "Music", 52, {360, 90}, {-150, 40});
    ui::ToggleSwitch<ToggleMusicButton>("MusicToggle", card, {200, 40});
    Text("HapticLabel", card, "Vibration", 52, {360, 90}, {-150, -120});
    ui::ToggleSwitch<ToggleHapticButton>("HapticToggle", card, {200, -120});
    auto* close = ui::LabelledButton("Close", card, "Close", {460, 150}, {0, -340}, kGoGreen);
    close->onClick().Subscribe(popup->lifetime(), [popup] { popup->Disappear(); });
}

}  // namespace

// Call this before a popup is requested by name; the names are the header's constants.
void RegisterPopupTemplates() {
    engine::Templates::Register(
        engine::MakeUITemplate(kNoInternetPopupTemplate, BuildNoInternetPopup));
    engine::Templates::Register(engine::MakeUITemplate(kRevealPopupTemplate, BuildRevealPopup));
    engine::Templates::Register(engine::MakeUITemplate(kSettingsPopupTemplate, BuildSettingsPopup));
}

}  // namespace content
