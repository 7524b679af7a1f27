#pragma once
// The lazy per-type singleton component: found in the loaded scenes or created on first use;
// a second one removes itself.

#include <mutex>
#include <string>

#include "core/type_names.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/world.h"

namespace Lumoworks::Utilities {

template <class T>
class SingletonComponent : public engine::Component {
  public:
    static T* Instance() {
        if (isShuttingDown) {
            engine::Log::Warning("[Singleton] Instance '" + FullTypeName<T>() +
                                 "' already destroyed. Returning null.");
            return nullptr;
        }
        std::lock_guard guard(Lock());
        HookReset();
        if (!instance || !instance->alive()) {
            instance = nullptr;
            if (T* found = engine::FindObjectOfType<T>()) {
                instance = found;
                if (!isInitialized) {
                    isInitialized = true;
                    found->Init();
                }
            } else {
                T* created = engine::GameObject::Create(ShortTypeName<T>() + " (Singleton)")
                                 ->template AddComponent<T>();
                // Inside a scene build the new component wakes later; it is the instance now.
                if (!instance) instance = created;
            }
        }
        return instance;
    }

    static bool IsInitialized() { return isInitialized; }
    static bool IsShuttingDown() { return isShuttingDown; }
    static bool HasInstance() { return instance && instance->alive() && !isShuttingDown; }

    static T* Instantiate(bool dontDestroyOnLoad) {
        if (dontDestroyOnLoad) {
            if (T* t = Instance()) engine::DontDestroyOnLoad(t->gameObject());
        }
        return Instance();
    }

    void Awake() override {
        HookReset();
        if (!instance || !instance->alive()) {
            instance = static_cast<T*>(this);
        } else if (instance != this) {
            engine::Log::Error("Another instance of " + ShortTypeName<T>() +
                               " already exists! Destroying self...");
            engine::Destroy(this);
            return;
        }
        if (!isInitialized) {
            isInitialized = true;
            instance->Init();
        }
    }

    // Only the instance's own destruction shuts the singleton down.
    void OnDestroy() override {
        if (instance != this) return;
        isShuttingDown = true;
        isInitialized = false;
        T* current = instance;
        current->DeInit();
        instance = nullptr;
    }

    void OnApplicationQuit() override {
        isShuttingDown = true;
        isInitialized = false;
    }

    virtual void Init() {}
    virtual void DeInit() {}

  private:
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }
    // A fresh world starts the singleton afresh.
    static void HookReset() {
        static bool hooked = false;
        if (hooked) return;
        hooked = true;
        engine::World::resetting().Subscribe([] {
            instance = nullptr;
            isInitialized = false;
            isShuttingDown = false;
        });
    }

    static inline T* instance = nullptr;
    static inline bool isInitialized = false;
    static inline bool isShuttingDown = false;
};

}  // namespace Lumoworks::Utilities
