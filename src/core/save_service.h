#pragma once
// The game framework's one persistent key/value store: kept in memory, written as one JSON file
// ("Save.dat" in the persistent data folder) on the first run, on pause and on quit.

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/log.h"

namespace Lumoworks::SaveSystem {

class SaveService {
  public:
    // The four kinds a value may have; a value keeps its kind.
    using Value = std::variant<bool, int32_t, float, double>;
    struct SaveData {
        std::map<std::string, Value> values;
    };

    template <class T>
    static constexpr bool IsStorable = std::is_same_v<T, bool> || std::is_same_v<T, int32_t> ||
                                       std::is_same_v<T, float> || std::is_same_v<T, double>;

    // Before the first scene: subscribes to the tracker's pause and quit, then reads the file.
    static void Initialize();
    static void Read();
    static void Write();
    static void OnPause();
    static void OnQuit();

    template <class T>
    requires IsStorable<T>
    static T Get(const std::string& key, T defaultValue) {
        if (!Data()) Read();
        if (key.empty()) return defaultValue;
        const auto& values = Data()->values;
        auto it = values.find(key);
        if (it == values.end()) return defaultValue;
        if (const T* v = std::get_if<T>(&it->second)) return *v;
        engine::Log::Error("Save value under " + key + " is a " + KindName(it->second) +
                           ", not a " + KindName(Value(T{})) + "; the default is used");
        return defaultValue;
    }

    template <class T>
    requires IsStorable<T>
    static void Set(const std::string& key, T value) {
        if (key.empty()) {
            engine::Log::Error("Key is null or empty");
            return;
        }
        if (!Data()) Read();
        Data()->values[key] = value;
    }

    static bool HasSave();
    static void DeleteSave(bool loggingEnabled);

    static std::string SaveFullPath();

  private:
    static std::string KindName(const Value& v);
    // The store in memory, the world's: a fresh world reads the file again on its next use.
    static std::optional<SaveData>& Data();
};

}  // namespace Lumoworks::SaveSystem
