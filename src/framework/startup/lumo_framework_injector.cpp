/*
 * Settles which dependency-injection context resolves the scene and runs it by hand. Awake lets
 * ValidateScene repair duplicates first, then asks Context() for the one to run. With a live
 * handler, a context on another object runs as it is; without one, the context first gets the
 * injector's installers, and is made from the template if the scene has none. ValidateScene and
 * Context() share the context field, so their order matters.
 */
#include "framework/startup/lumo_framework_injector.h"

#include <algorithm>
#include <vector>

#include "di/mono_installer.h"
#include "di/scene_context.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "framework/startup/lumo_framework_handler.h"
#include "framework/startup/lumo_popup_handler_installer.h"

namespace Lumoworks::Framework {

namespace {

// An object that belongs to no scene gives an empty name.
std::string SceneName(const engine::Component& component) {
    engine::Scene* scene = component.gameObject()->scene();
    return scene ? engine::SceneManager::NameFromPath(scene->path()) : "";
}

}  // namespace

bool LumoFrameworkInjector::ValidateScene() {
    auto popupInstallers = engine::FindObjectsOfType<LumoPopupHandlerInstaller>(true);
    // One installer on the injector and one elsewhere count as two: the injector's goes, and the
    // other keeps its popup settings.
    if (popupInstallers.size() > 1) {
        engine::Log::Warning("LumoPopupHandlerInstaller detected. Disabling injector's installer.");
        if (auto* own = GetComponent<LumoPopupHandlerInstaller>()) engine::Destroy(own);
    }
    auto contexts = engine::FindObjectsOfType<di::SceneContext>(true);
    const std::string scene = SceneName(*this);
    if (contexts.size() == 2) {
        engine::Log::Warning("There are more than one SceneContext in active scene (" + scene +
                             "). Disabling Injector's context.");
        di::SceneContext* own = GetComponent<di::SceneContext>();
        for (di::SceneContext* other : contexts)
            if (other != own) {
                // Awake runs the kept context itself; left on auto-run, it could run before the
                // injector's installers are added.
                other->SetAutoRun(false);
                context = other;
            }
        if (own) engine::Destroy(own);
    } else if (contexts.size() > 2) {
        engine::Log::Error("There are more than two SceneContext in active scene (" + scene +
                           "). Can not fix issues. Destroying injector...");
        engine::Destroy(gameObject());
        return false;
    }
    return true;
}

di::SceneContext* LumoFrameworkInjector::Context() {
    const std::string scene = SceneName(*this);
    // ValidateScene stores a context without comparing scenes, so one from another scene is
    // dropped here and searched for again.
    if (context && SceneName(*context) != scene) context = nullptr;
    if (!context)
        for (di::SceneContext* found : engine::FindObjectsOfType<di::SceneContext>(true)) {
            if (!found->alive() || SceneName(*found) != scene) continue;
            context = found;
            found->SetAutoRun(false);
            engine::Log::Info("LumoFrameworkInjector runs the context on " +
                              found->gameObject()->name() + " by hand");
            break;
        }
    return context.get();
}

void LumoFrameworkInjector::Awake() {
    if (!ValidateScene()) return;
    di::SceneContext* managed = Context();
    if (LumoFrameworkHandler::HasInstance()) {
        if (!managed || managed->gameObject() == gameObject()) return;
        managed->Run();
        return;
    }
    engine::Log::Info("Scene does not have a LumoFramework.");
    engine::Log::Info("Adding additional installers");
    if (!managed) {
        // Made inactive, so that it does not run by itself before it has the installers.
        engine::GameObject* made =
            engine::Instantiate(emptySceneContextTemplate, transform()->root(), false);
        managed = made ? made->GetComponent<di::SceneContext>() : nullptr;
        if (!managed) {
            engine::Log::Error("LumoFrameworkInjector: no scene context can be made");
            if (made) engine::Destroy(made);
            return;
        }
        // Auto-run goes off before SetActive(true), because activation would otherwise let the
        // context run with its installers not yet set.
        managed->SetAutoRun(false);
        made->transform()->SetParent(nullptr, true);
        made->SetActive(true);
        context = managed;
    }
    // Merged list, injector's installers first; null entries and repeats are skipped. With A and B
    // on the injector and B and C on the context, the result is A, B, C. Order counts, as some
    // installers bind only what is not bound yet.
    std::vector<engine::Ref<di::MonoInstaller>> installers;
    auto add = [&installers](di::MonoInstaller* installer) {
        if (installer && std::find(installers.begin(), installers.end(),
                                   engine::Ref<di::MonoInstaller>(installer)) == installers.end())
            installers.emplace_back(installer);
    };
    for (di::MonoInstaller* installer : GetComponents<di::MonoInstaller>())
        add(installer);
    for (const auto& installer : managed->installers())
        add(installer.get());
    // The list is set as a whole, which is why the context's own installers were gathered into it
    // first.
    managed->SetInstallers(std::move(installers));
    managed->Run();
}

}  // namespace Lumoworks::Framework
