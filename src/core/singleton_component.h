#pragma once
// The lazy per-type singleton component: found in the loaded scenes or created on first use;
// a second one removes itself.

#include <mutex>
#include <string>

#include "core/type_names.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/core/world_value.h"

namespace Lumoworks::Utilities {

template <class T>
class SingletonComponent : public engine::Component {
  public:
    static T* Instance() {
        // Destroyed: shut down, or marked and waiting for the end of the frame.
        if (isShuttingDown || Dying()) {
            engine::Log::Warning("[Singleton] Instance '" + FullTypeName<T>() +
                                 "' already destroyed. Returning null.");
            return nullptr;
        }
        std::lock_guard guard(Lock());
        if (!instance) {
            if (T* found = engine::FindObjectOfType<T>()) {
                SetInstance(found);
                if (!isInitialized) {
                    isInitialized = true;
                    found->Init();
                }
            } else {
                T* created = engine::GameObject::Create(ShortTypeName<T>() + " (Singleton)")
                                 ->template AddComponent<T>();
                // Inside a scene build the new component wakes later; it is the instance now.
                if (!instance) SetInstance(created);
            }
        }
        return instance;
    }

    static bool IsInitialized() { return isInitialized; }
    static bool IsShuttingDown() { return isShuttingDown; }
    static bool HasInstance() { return instance && !Dying() && !isShuttingDown; }

    static T* Instantiate(bool dontDestroyOnLoad) {
        if (dontDestroyOnLoad) {
            if (T* t = Instance()) engine::DontDestroyOnLoad(t->gameObject());
        }
        return Instance();
    }

    void Awake() override {
        if (!instance) {
            SetInstance(static_cast<T*>(this));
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
        SetInstance(nullptr);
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
    static void SetInstance(T* t) {
        instance = t;
        instanceLife = t ? t->lifetime() : nullptr;
    }
    // The instance is set but destroyed; its destruction hook has not run yet.
    static bool Dying() {
        const engine::LifeToken& life = instanceLife;
        return instance && !(life && life->alive);
    }

    // The world's: a fresh world starts the singleton afresh.
    struct Statics {
        T* instance = nullptr;
        engine::LifeToken instanceLife;
        bool isInitialized = false;
        bool isShuttingDown = false;
    };
    static inline engine::WorldValue<&Statics::instance> instance;
    static inline engine::WorldValue<&Statics::instanceLife> instanceLife;
    static inline engine::WorldValue<&Statics::isInitialized> isInitialized;
    static inline engine::WorldValue<&Statics::isShuttingDown> isShuttingDown;
};

}  // namespace Lumoworks::Utilities
