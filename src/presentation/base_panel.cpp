/*
 * Shows and hides a panel through two coroutines, each of which calls the panel's hook, raises the
 * matching event, passes the call on to sub-panels and extensions and then waits until none of
 * them is busy. Awake gathers those parts once, before any routine needs them. The busy flags tell
 * callers and parent panels what runs, while routineGeneration lets a routine notice that a newer
 * call has taken its place. The canvas is enabled first on a show and disabled last on a hide, so
 * everything between happens on a drawn panel.
 */
#include "presentation/base_panel.h"

#include <algorithm>

#include "core/lumo.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_rect_transform.h"
#include "presentation/base_panel_extension.h"
#include "presentation/panel_service.h"
#include "tasks/awaitables.h"

namespace Lumoworks::PanelSystem {

std::vector<IPanel*> BasePanel::Panels() const {
    std::vector<IPanel*> out;
    for (const auto& p : subPanels)
        if (p) out.push_back(p.get());
    return out;
}

// extensionList and extensionLives are parallel: entry i of one belongs to entry i of the other.
// The token is checked first, so the raw pointer of a destroyed extension is never handed out.
std::vector<IPanelExtension*> BasePanel::Extensions() const {
    std::vector<IPanelExtension*> out;
    for (size_t i = 0; i < extensionList.size(); ++i)
        if (extensionLives[i]->alive) out.push_back(extensionList[i]);
    return out;
}

// Runs its body once. The flag is set last, so IsInitialized() is still false inside the
// extensions' Initialize and the panel's own Initialize hook.
void BasePanel::InternalInitialize() {
    if (isInitialized) return;
    canvas = GetComponent<engine::Canvas>();
    canvasGroup = GetComponent<engine::CanvasGroup>();
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    // A copy is taken, so changes to the public panels list after this point have no effect on
    // showing or hiding.
    subPanels = panels;
    extensionList.clear();
    extensionLives.clear();
    auto add = [this](engine::Component* c) {
        if (auto* e = dynamic_cast<IPanelExtension*>(c)) {
            extensionList.push_back(e);
            extensionLives.push_back(c->lifetime());
        }
    };
    for (auto* c : GetComponents<engine::Component>())
        add(c);
    for (const auto& e : extensions)
        if (e) add(e.get());
    // Extensions are set up before the panel's own hook, which can therefore already use them.
    for (auto* e : Extensions())
        e->Initialize(this);
    if (centerOnCamera && rectTransform) rectTransform->SetAnchoredPosition({0, 0});
    Initialize();
    isInitialized = true;
}

void BasePanel::Awake() {
    InternalInitialize();
    if (auto* service = Lumo::GetService<PanelService>()) service->Add(this);
}

void BasePanel::OnDestroy() {
    if (Lumo::HasService<PanelService>()) Lumo::GetService<PanelService>()->Remove(this);
}

// A routine that was stopped cannot lower its own flag. If isAppearing stayed true, the next
// Appear would return at its first check and a parent panel would keep waiting for this one.
void BasePanel::OnDisable() {
    // Deactivating the object stops both routines; the busy flags go with them.
    if (!gameObject()->activeInHierarchy()) isAppearing = isDisappearing = false;
}

// Asks one flag getter of each live extension; an empty list gives false. The list is gathered
// anew on each call, so an extension destroyed during a wait no longer holds the panel up.
bool BasePanel::AnyExtension(bool (IPanelExtension::*flag)() const) const {
    auto list = Extensions();
    return std::any_of(list.begin(), list.end(),
                       [flag](IPanelExtension* e) { return (e->*flag)(); });
}

bool BasePanel::AnyPanel(bool (IPanel::*flag)() const) const {
    auto list = Panels();
    return std::any_of(list.begin(), list.end(), [flag](IPanel* p) { return (p->*flag)(); });
}

// Does nothing if a show is already running. Empty delay or duration values are passed down as
// they are.
void BasePanel::Appear(std::optional<float> delay, std::optional<float> duration) {
    if (isAppearing) return;
    if (!gameObject()->activeInHierarchy()) {
        engine::Log::Warning(name() + " is inactive and cannot be shown");
        return;
    }
    // The stopped hide never reaches the line that lowers its flag, so it is lowered here. This
    // covers a hide past its opening hooks; one still inside them has not raised the flag yet and
    // is caught by the generation check.
    if (isDisappearing) {
        disappearRoutine.Stop();
        isDisappearing = false;
    }
    // Example: this show gets generation 1 and its PreAppear hook calls Disappear, which takes 2.
    // Back in the show, 1 differs from 2 and it ends before raising isAppearing.
    appearRoutine = tasks::StartRoutine(*this, AppearRoutine(++routineGeneration, delay, duration));
}

void BasePanel::Disappear(std::optional<float> delay, std::optional<float> duration) {
    if (isDisappearing) return;
    if (!gameObject()->activeInHierarchy()) {
        engine::Log::Warning(name() + " is inactive and cannot be hidden");
        return;
    }
    if (isAppearing) {
        appearRoutine.Stop();
        isAppearing = false;
    }
    disappearRoutine =
        tasks::StartRoutine(*this, DisappearRoutine(++routineGeneration, delay, duration));
}

// A newer show or hide (also one started from this routine's own hooks and events) overtakes
// the running one: it stops before its next write.
tasks::Task<> BasePanel::AppearRoutine(unsigned generation, std::optional<float> delay,
                                       std::optional<float> duration) {
    auto overtaken = [this, generation] { return generation != routineGeneration; };
    SetCanvasState(true);
    PreAppear();
    if (overtaken()) co_return;
    onPreAppear.Invoke();
    if (overtaken()) co_return;
    isAppearing = true;
    // Sub-panels and extensions are all started before any wait, so they run side by side: one of
    // 0.25 s and one of 0.4 s hold the show for about 0.4 s, not 0.65 s.
    for (auto* p : Panels())
        p->Appear(delay, duration);
    for (auto* e : Extensions())
        e->Appear(delay, duration);
    if (overtaken()) co_return;
    co_await tasks::NextFrame();
    co_await CRAppearProgress();
    co_await tasks::WaitWhile([this] { return AnyExtension(&IPanelExtension::IsAppearing); });
    co_await tasks::WaitWhile([this] { return AnyPanel(&IPanel::IsAppearing); });
    if (overtaken()) co_return;
    SetBlocksRaycasts(true);
    // Both flags are final before the event is raised, so a subscriber that calls Disappear at
    // once finds a finished show.
    isVisible = true;
    isAppearing = false;
    onPostAppear.Invoke();
    if (overtaken()) co_return;
    PostAppear();
}

tasks::Task<> BasePanel::DisappearRoutine(unsigned generation, std::optional<float> delay,
                                          std::optional<float> duration) {
    auto overtaken = [this, generation] { return generation != routineGeneration; };
    PreDisappear();
    if (overtaken()) co_return;
    onPreDisappear.Invoke();
    if (overtaken()) co_return;
    isDisappearing = true;
    for (auto* p : Panels())
        p->Disappear(delay, duration);
    for (auto* e : Extensions())
        e->Disappear(delay, duration);
    if (overtaken()) co_return;
    // Input is cut as soon as the hide is under way, not when it ends, so a panel on its way out
    // takes no more taps.
    SetBlocksRaycasts(false);
    co_await tasks::NextFrame();
    co_await CRDisappearProgress();
    co_await tasks::WaitWhile([this] { return AnyExtension(&IPanelExtension::IsDisappearing); });
    co_await tasks::WaitWhile([this] { return AnyPanel(&IPanel::IsDisappearing); });
    if (overtaken()) co_return;
    isDisappearing = false;
    isVisible = false;
    onPostDisappear.Invoke();
    if (overtaken()) co_return;
    PostDisappear();
    // If PostDisappear or the event before it started a new show, that show has enabled the
    // canvas, and the line below would blank it.
    if (overtaken()) co_return;
    SetCanvasState(false);
}

// The default progress lasts one frame. An override is awaited to its end, so it lengthens the
// show.
tasks::Task<> BasePanel::CRAppearProgress() {
    co_await tasks::NextFrame();
}
tasks::Task<> BasePanel::CRDisappearProgress() {
    co_await tasks::NextFrame();
}

void BasePanel::SetActive(bool isActive) {
    gameObject()->SetActive(isActive);
}

void BasePanel::SetInteractable(bool isInteractable) {
    if (canvasGroup) canvasGroup->SetInteractable(isInteractable);
}

void BasePanel::SetCanvasState(bool isEnabled) {
    if (canvas) canvas->SetEnabled(isEnabled);
}

void BasePanel::SetBlocksRaycasts(bool blocksRaycasts) {
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(blocksRaycasts);
}

}  // namespace Lumoworks::PanelSystem
