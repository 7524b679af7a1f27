#pragma once
// The service registry: services register by type and are found by type. A service asked for
// before it registered is found in the loaded scenes and started on the spot.

#include <memory>
#include <string>
#include <type_traits>

#include "core/iservice.h"
#include "core/lumo_settings.h"
#include "core/type_names.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/core/world_context.h"

namespace Lumoworks {

class Lumo {
  public:
    // Registers the service under T: its own type or an interface it implements.
    template <class T, class S = T>
    static void AddService(S* service) {
        Entry<T>& entry = Registered<T>();
        if (entry.alive()) {
            engine::Log::Warning(FullTypeName<T>() + " service is already registered.");
            return;
        }
        entry = Entry<T>{engine::Ref<engine::Object>(service), static_cast<T*>(service)};
    }

    template <class T>
    static T* GetService() {
        if (T* found = Lookup<T>()) return found;
        T* candidate = engine::FindObjectOfType<T>();
        if (!candidate) {
            engine::Log::Warning("There is no service like : " + FullTypeName<T>());
            return nullptr;
        }
        if constexpr (std::is_base_of_v<IService, T>)
            candidate->Init();
        else if (auto* service = dynamic_cast<IService*>(candidate))
            service->Init();
        return Lookup<T>();
    }

    template <class T>
    static bool HasService() {
        return Lookup<T>() != nullptr;
    }

    // Removes the entry of T when it is this very service; a refused duplicate leaves the
    // registered one in place.
    template <class T, class S = T>
    static void RemoveService(S* service) {
        Entry<T>& entry = Registered<T>();
        if (entry.service == static_cast<T*>(service)) entry = {};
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
