/*
 * Creates containers, injects whole hierarchies and closes the binding stage. A template copy is
 * injected inside a build scope, before its components wake. Finishing runs the post-resolve hooks
 * first and the initialisers after them, and the stage field makes a second call do nothing but
 * log.
 */
#include "di/container.h"

#include <unordered_set>

namespace di {

std::shared_ptr<Container> Container::Create() {
    // The constructor is private, which std::make_shared could not reach.
    return std::shared_ptr<Container>(new Container());
}

void Container::Inject(IInjectable& target, const std::string& typeName) {
    detail::Guarded("Container: injecting " + typeName, [&] { target.Inject(*this); });
}

void Container::LogCycle(const std::string& typeName) const {
    std::string chain;
    // When A needs B and B needs A again, the log reads "A -> B -> A".
    for (const auto& name : making_)
        chain += name + " -> ";
    engine::Log::ErrorF("Container: circular dependency: {}{}", chain, typeName);
}

void Container::InjectGameObject(engine::GameObject* root) {
    if (!root) return;
    // Handles, because an injection may destroy other components of the hierarchy.
    std::vector<engine::Ref<engine::Component>> components;
    for (engine::Component* c : root->GetComponentsInChildren<engine::Component>(true))
        components.emplace_back(c);
    for (auto& ref : components) {
        engine::Component* c = ref.get();
        // The cast of a null pointer gives null, so an emptied handle is skipped just like a
        // component that takes no injection.
        if (auto* target = dynamic_cast<IInjectable*>(c)) Inject(*target, c->typeName());
    }
}

engine::GameObject* Container::InstantiateTemplate(const engine::TemplateRef& templ) {
    engine::World::BuildScope scope;  // the copy wakes when this ends
    engine::GameObject* root = engine::Instantiate(templ);
    InjectGameObject(root);
    return root;
}

void Container::AddPostResolve(std::function<void(Container&)> hook) {
    // Hooks are still accepted while the hooks are running, since that loop checks the size again
    // on each step.
    if (stage_ == Stage::Finished) {
        engine::Log::Warning("Container: resolved already; the post-resolve hook will not run");
        return;
    }
    if (hook) postResolve_.push_back(std::move(hook));
}

void Container::FinishResolve() {
    if (stage_ != Stage::Binding) {
        engine::Log::Warning("Container: resolved already");
        return;
    }
    stage_ = Stage::PostResolve;
    // Hooks and initialisers may add bindings and hooks of their own: walk by index.
    for (size_t i = 0; i < postResolve_.size(); ++i) {
        // Copied, because a hook that adds another may make the vector reallocate while this one
        // is running.
        auto hook = postResolve_[i];
        detail::Guarded("Container: a post-resolve hook", [&] { hook(*this); });
    }
    postResolve_.clear();
    // Set before the initialisers run, so a hook added by one of them is refused with a warning.
    stage_ = Stage::Finished;
    std::unordered_set<IInitializable*> initialized;
    for (size_t i = 0; i < order_.size(); ++i) {
        auto initializable = order_[i]->initializable;
        if (!initializable) continue;
        std::string name = order_[i]->typeName;
        // This resolves the binding, so an initialisable service that nobody has asked for yet is
        // made now.
        IInitializable* target = initializable(*this);
        if (target && initialized.insert(target).second)
            detail::Guarded("Container: initialising " + name, [&] { target->Initialize(); });
    }
}

}  // namespace di
