#pragma once
// The service registry: services register by type and are found by type. A service asked for
// before it registered is found in the loaded scenes and started on the spot. A service may also
// register under an interface it implements, so that a lower layer finds it without naming it.

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "core/iservice.h"
#include "core/lumo_settings.h"
#include "core/type_names.h"
#include "engine/component.h"
#include "engine/log.h"
#include "engine/world.h"

namespace Lumoworks {

class Lumo {
  public:
    // Registers the service under T: its own type or an interface it implements.
    template <class T, class S = T>
    static void AddService(S* service) {
        auto& map = Services();
        auto it = map.find(typeid(T));
        if (it != map.end() && it->second.alive()) {
            engine::Log::Warning(FullTypeName<T>() + " service is already registered.");
            return;
        }
        map[typeid(T)] = Entry{engine::Ref<engine::Object>(service), static_cast<T*>(service)};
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
        auto& map = Services();
        auto it = map.find(typeid(T));
        if (it != map.end() && it->second.typed == static_cast<void*>(static_cast<T*>(service)))
            map.erase(it);
    }

    // The settings asset "LumoSettings", loaded on first use; tried again while missing.
    static std::shared_ptr<LumoSettings> Settings();

  private:
    struct Entry {
        engine::Ref<engine::Object> object;
        void* typed = nullptr;
        bool alive() const { return static_cast<bool>(object); }
    };

    template <class T>
    static T* Lookup() {
        auto& map = Services();
        auto it = map.find(typeid(T));
        if (it == map.end()) return nullptr;
        if (!it->second.alive()) {
            map.erase(it);
            return nullptr;
        }
        return static_cast<T*>(it->second.typed);
    }

    static std::unordered_map<std::type_index, Entry>& Services();
};

}  // namespace Lumoworks
