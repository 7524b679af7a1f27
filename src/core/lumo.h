#pragma once
// The service registry: services register by type and are found by type. A service asked for
// before it registered is found in the loaded scenes and started on the spot.

#include <memory>
#include <string>

#include "core/lumo_settings.h"
#include "core/type_names.h"
#include "engine/component.h"
#include "engine/log.h"
#include "engine/world.h"
#include "engine/world_context.h"

namespace Lumoworks {

class Lumo {
  public:
    template <class T>
    static void AddService(T* service) {
        Entry<T>& entry = Registered<T>();
        if (entry.alive()) {
            engine::Log::Warning(FullTypeName<T>() + " service is already registered.");
            return;
        }
        entry = Entry<T>{engine::Ref<engine::Object>(service), service};
    }

    template <class T>
    static T* GetService() {
        if (T* found = Lookup<T>()) return found;
        T* candidate = engine::FindObjectOfType<T>();
        if (!candidate) {
            engine::Log::Warning("There is no service like : " + FullTypeName<T>());
            return nullptr;
        }
        candidate->Init();
        return Lookup<T>();
    }

    template <class T>
    static bool HasService() {
        return Lookup<T>() != nullptr;
    }

    // Removes the entry of T when it is this very service; a refused duplicate leaves the
    // registered one in place.
    template <class T>
    static void RemoveService(T* service) {
        Entry<T>& entry = Registered<T>();
        if (entry.service == service) entry = {};
    }

    // The settings asset "LumoSettings", loaded on first use; tried again while missing.
    static std::shared_ptr<LumoSettings> Settings();

  private:
    // The world's registration of the service type T.
    template <class T>
    struct Entry {
        engine::Ref<engine::Object> object;
        T* service = nullptr;
        bool alive() const { return static_cast<bool>(object); }
    };
    template <class T>
    static Entry<T>& Registered() {
        return engine::WorldContext::Get<Entry<T>>();
    }

    template <class T>
    static T* Lookup() {
        Entry<T>& entry = Registered<T>();
        if (!entry.alive()) {
            entry = {};
            return nullptr;
        }
        return entry.service;
    }
};

}  // namespace Lumoworks
