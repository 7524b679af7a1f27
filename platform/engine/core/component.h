#pragma once
// Components: behaviour attached to a scene object, driven by the frame loop's hooks.

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// The per-frame hooks. The frame loop visits a component only in those its type overrides.
enum class FrameHook { FixedUpdate, Update, LateUpdate, Count };

class Component : public Object {
  public:
    Component() = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    std::string name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    // A disabled component keeps its object but gets no per-frame hooks.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Hooks of one phase run sorted by this order, then by creation.
    virtual int ExecutionOrder() const { return 0; }

    // A small number per dynamic type, the same for every component of that type.
    int typeIndex() const;

    // Creation order across all components.
    uint64_t creationSequence() const { return sequence_; }
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

  private:
    friend class GameObject;
    friend class World;
    friend struct EngineAccess;

    GameObject* gameObject_ = nullptr;
    mutable int typeIndex_ = -1;  // taken on first use, once the dynamic type is complete
    uint64_t sequence_ = 0;
    uint8_t frameHooks_ = 0;  // a bit per FrameHook its type overrides
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableState_ = false;  // OnEnable delivered and not yet undone by OnDisable
    bool destroyQueued_ = false;
};

// The component as a T (a component class or an interface), or null. Whether a dynamic type is a
// T is worked out once per pair of types, so a miss costs no dynamic_cast after the first.
template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    // Per dynamic type index: 0 not known yet, 1 is a T, 2 is not.
    static std::vector<uint8_t> isA;
    auto index = static_cast<size_t>(c->typeIndex());
    if (index >= isA.size()) isA.resize(index + 1, 0);
    if (isA[index] == 0) isA[index] = dynamic_cast<T*>(c) ? 1 : 2;
    if (isA[index] == 2) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(c);
    else
        return dynamic_cast<T*>(c);
}
template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

// The FrameHook bits of the hooks T or one of its bases overrides.
template <class T>
constexpr uint8_t OverriddenFrameHooks() {
    static_assert(std::is_base_of_v<Component, T>);
    // &T::Update names the nearest class that declares Update.
    constexpr bool fixedUpdate =
        !std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>;
    constexpr bool update = !std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>;
    constexpr bool lateUpdate =
        !std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>;
    return (fixedUpdate ? 1u << static_cast<int>(FrameHook::FixedUpdate) : 0u) |
           (update ? 1u << static_cast<int>(FrameHook::Update) : 0u) |
           (lateUpdate ? 1u << static_cast<int>(FrameHook::LateUpdate) : 0u);
}

}  // namespace engine
