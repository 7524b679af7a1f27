#pragma once
// The dependency-injection container: bindings by type, made on the first resolve, and copies
// of templates injected before they wake.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "di/guard.h"
#include "di/initializable.h"
#include "di/injectable.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/core/world.h"

namespace di {

class Container;

namespace detail {

struct BindingBase {
    virtual ~BindingBase() = default;
    std::string typeName;
    // Set for initialisable types: the instance, made on demand.
    std::function<IInitializable*(Container&)> initializable;
};

template <class T>
struct Binding : BindingBase {
    std::function<std::shared_ptr<T>(Container&)> make;  // empty for instance bindings
    std::shared_ptr<T> instance;
    bool making = false;
};

}  // namespace detail

// Completes a binding of T; binding a type twice keeps the first binding (logged).
template <class T>
class Binder {
  public:
    // One instance, default-constructed on the first resolve, then injected.
    void AsSingle() requires std::is_default_constructible_v<T>;
    // The given instance, shared with the container; it is not injected.
    void FromInstance(std::shared_ptr<T> instance);
    // An instance the caller keeps alive as long as the container; it is not injected.
    void FromInstance(T& instance);
    // The method's result, made on the first resolve and kept, then injected.
    void FromMethod(std::function<std::shared_ptr<T>(Container&)> method);

  private:
    friend class Container;
    explicit Binder(Container& container) : container_(container) {}
    Container& container_;
};

class Container : public std::enable_shared_from_this<Container> {
  public:
    // Always shared: factories hold their container weakly.
    static std::shared_ptr<Container> Create();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    template <class T>
    [[nodiscard]] Binder<T> Bind() {
        return Binder<T>(*this);
    }
    // Binds the factory F, made once as F(this container, args...).
    template <class F, class... Args>
    void BindFactory(Args... args) {
        Bind<F>().FromMethod(
            [args...](Container& c) { return std::make_shared<F>(c.weak_from_this(), args...); });
    }

    template <class T>
    bool HasBinding() const {
        return bindings_.count(typeid(T)) > 0;
    }
    // The bound instance, made now when it is not yet; null, logged, when T is unbound or
    // cannot be made (a circular dependency while making it, or nothing made).
    template <class T>
    std::shared_ptr<T> Resolve() {
        return Lookup<T>(true);
    }
    // The same without the log line when T is unbound.
    template <class T>
    std::shared_ptr<T> TryResolve() {
        return Lookup<T>(false);
    }

    // Runs the plain installer I(args...) on this container.
    template <class I, class... Args>
    void Install(Args&&... args) {
        I installer(std::forward<Args>(args)...);
        installer.InstallBindings(*this);
    }

    // Injects every component of the hierarchy, inactive ones too, in hierarchy order.
    void InjectGameObject(engine::GameObject* root);
    // A new copy of the template whose components are injected before they wake; null when the
    // template is missing.
    engine::GameObject* InstantiateTemplate(const engine::TemplateRef& templ);
    // The first T of a new injected copy, from its root down. Null, logged, when the copy has
    // none; null when the T destroyed itself as it woke.
    template <class T>
    T* InstantiateTemplateForComponent(const engine::TemplateRef& templ);

    // Hooks run by FinishResolve, in the order added (those added by a hook too).
    void AddPostResolve(std::function<void(Container&)> hook);
    // Once: the post-resolve hooks, then Initialize on every initialisable binding in binding
    // order (an instance bound twice is initialised once).
    void FinishResolve();

  private:
    template <class T>
    friend class Binder;

    Container() = default;

    template <class T>
    void Add(std::function<std::shared_ptr<T>(Container&)> make, std::shared_ptr<T> instance);
    template <class T>
    std::shared_ptr<T> Lookup(bool required);
    template <class T>
    std::shared_ptr<T> Make(detail::Binding<T>& binding);
    void Inject(IInjectable& target, const std::string& typeName);
    void LogCycle(const std::string& typeName) const;

    std::vector<std::unique_ptr<detail::BindingBase>> order_;
    std::unordered_map<std::type_index, detail::BindingBase*> bindings_;
    std::vector<std::string> making_;  // the types being made, outermost first
    std::vector<std::function<void(Container&)>> postResolve_;
    enum class Stage { Binding, PostResolve, Finished } stage_ = Stage::Binding;
};

template <class T>
void Binder<T>::AsSingle() requires std::is_default_constructible_v<T> {
    container_.Add<T>([](Container&) { return std::make_shared<T>(); }, nullptr);
}

template <class T>
void Binder<T>::FromInstance(std::shared_ptr<T> instance) {
    if (!instance) {
        engine::Log::ErrorF("Container: no instance given for {}; not bound",
                            engine::TypeName<T>());
        return;
    }
    container_.Add<T>(nullptr, std::move(instance));
}

template <class T>
void Binder<T>::FromInstance(T& instance) {
    // Aliases the instance without owning it.
    container_.Add<T>(nullptr, std::shared_ptr<T>(std::shared_ptr<T>(), &instance));
}

template <class T>
void Binder<T>::FromMethod(std::function<std::shared_ptr<T>(Container&)> method) {
    if (!method) {
        engine::Log::ErrorF("Container: no method given for {}; not bound", engine::TypeName<T>());
        return;
    }
    container_.Add<T>(std::move(method), nullptr);
}

template <class T>
void Container::Add(std::function<std::shared_ptr<T>(Container&)> make,
                    std::shared_ptr<T> instance) {
    std::string name = engine::TypeName<T>();
    if (HasBinding<T>()) {
        engine::Log::ErrorF("Container: {} is bound already; the new binding is ignored", name);
        return;
    }
    auto binding = std::make_unique<detail::Binding<T>>();
    binding->typeName = name;
    binding->make = std::move(make);
    binding->instance = std::move(instance);
    if constexpr (std::is_base_of_v<IInitializable, T>)
        binding->initializable = [](Container& c) -> IInitializable* {
            return c.Resolve<T>().get();
        };
    bindings_[typeid(T)] = binding.get();
    order_.push_back(std::move(binding));
}

template <class T>
std::shared_ptr<T> Container::Lookup(bool required) {
    auto it = bindings_.find(typeid(T));
    if (it == bindings_.end()) {
        if (required)
            engine::Log::ErrorF("Container: nothing is bound to {}", engine::TypeName<T>());
        return nullptr;
    }
    return Make(static_cast<detail::Binding<T>&>(*it->second));
}

template <class T>
std::shared_ptr<T> Container::Make(detail::Binding<T>& binding) {
    if (binding.instance || !binding.make) return binding.instance;
    if (binding.making) {
        LogCycle(binding.typeName);
        return nullptr;
    }
    binding.making = true;
    making_.push_back(binding.typeName);
    std::shared_ptr<T> made;
    detail::Guarded("Container: making " + binding.typeName, [&] { made = binding.make(*this); });
    making_.pop_back();
    binding.making = false;
    if (!made) {
        engine::Log::ErrorF("Container: nothing was made for {}", binding.typeName);
        return nullptr;
    }
    // Kept before injection, so that services injected into each other find one another.
    binding.instance = made;
    if constexpr (std::is_base_of_v<IInjectable, T>) Inject(*made, binding.typeName);
    return made;
}

template <class T>
T* Container::InstantiateTemplateForComponent(const engine::TemplateRef& templ) {
    T* found = nullptr;
    {
        engine::World::BuildScope scope;  // the copy wakes when this ends
        engine::GameObject* root = InstantiateTemplate(templ);
        if (!root) return nullptr;
        found = root->GetComponentInChildren<T>(true);
        if (!found)
            engine::Log::ErrorF("Container: the copy of {} has no {}", templ->name,
                                engine::TypeName<T>());
    }
    return found && found->alive() ? found : nullptr;
}

}  // namespace di
