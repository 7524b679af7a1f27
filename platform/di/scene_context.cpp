/*
 * Fills a scene's container in a fixed order: installers add bindings, the scene's components are
 * injected from them, then the resolve is finished.
 */
#include "di/scene_context.h"

#include "di/guard.h"
#include "di/scene_loader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace di {

void SceneContext::Awake() {
    if (autoRun_) Run();
}

void SceneContext::Run() {
    if (ran_) {
        engine::Log::WarningF("SceneContext: {} has run already", name());
        return;
    }
    // Set before the work, so a Run called from an installer is turned away.
    ran_ = true;
    container_->Bind<SceneLoader>().AsSingle();
    // The list may change while installing (an installer destroyed by another): walk a copy.
    auto installers = installers_;
    // Each ref is checked at its turn, and an installer that throws is logged without stopping the
    // rest.
    for (auto& ref : installers)
        if (MonoInstaller* installer = ref.get())
            detail::Guarded("SceneContext: installing " + installer->typeName(),
                            [&] { installer->InstallBindings(*container_); });
    // Injection waits for the whole list, so a component can resolve what any installer bound.
    if (engine::Scene* scene = gameObject()->scene())
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if (root->alive()) container_->InjectGameObject(root);
    container_->FinishResolve();
}

}  // namespace di
