#pragma once
// Engine objects and weak handles to them.

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/event.h"

namespace engine {

// The readable C++ name of a type ("ns::Class").
std::string DemangledName(const std::type_info& type);
template <class T>
std::string TypeName() {
    return DemangledName(typeid(T));
}

struct EngineAccess;

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Stable for the object's life; unique within the process.
    int GetInstanceID() const { return instanceId_; }
    virtual std::string name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    // The dynamic type's name, for logs.
    std::string typeName() const { return DemangledName(typeid(*this)); }

    // False once destroyed (marked); the memory lives until the end of the frame.
    bool alive() const { return life_->alive; }
    LifeToken lifetime() const { return life_; }
    const std::shared_ptr<LifeState>& lifeState() const { return life_; }

    // Raised once, when the object is destroyed (at the moment it is marked).
    Event<>& destroyed() { return destroyed_; }

  private:
    friend struct EngineAccess;
    // Marks the object as gone and raises destroyed(); idempotent.
    void MarkDestroyed();

    int instanceId_;
    std::string name_;
    std::shared_ptr<LifeState> life_;
    Event<> destroyed_;
};

// A weak handle: reads as null once its target is destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                                           // NOLINT
    Ref(T* target) : ptr_(target), life_(target ? target->lifeState() : nullptr) {}  // NOLINT
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}  // NOLINT

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeState> life_;
};

template <class T>
Ref<T> MakeRef(T* target) {
    return Ref<T>(target);
}

}  // namespace engine
