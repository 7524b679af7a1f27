/*
 * Keeps typed preferences in one in-memory JSON object shared by all calls. Getters and setters go
 * through Values(), which loads the file on first use and subscribes Save to the quit event.
 * Changes only mark the state dirty; Save writes the whole object when it is both loaded and
 * dirty.
 */
#include "engine/io/prefs.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/io/files.h"

namespace engine {

namespace {

struct PrefsState {
    std::optional<nlohmann::json> values;  // {"key": {"int": 1}} / {"float": 0.5} / {"string": ""}
    bool dirty = false;
    EventToken quitToken = 0;  // saves when the application quits, while loaded
};

PrefsState& S() {
    static PrefsState state;
    return state;
}

// Loads once and then returns the same object. The reference is valid until Unload.
nlohmann::json& Values() {
    auto& s = S();
    if (s.values) return *s.values;
    s.quitToken = Application::quitting().Subscribe([] { PlayerPrefs::Save(); });
    // Set before the file is read, so each early return below leaves an empty but loaded store,
    // and a missing or unreadable file is not tried again on every call.
    s.values = nlohmann::json::object();
    std::string path = PlayerPrefs::filePath();
    if (!files::Exists(path)) return *s.values;
    std::string error;
    auto text = files::Read(path, &error);
    // Without exceptions, bad JSON gives a discarded value, which is not an object, so one test
    // covers both cases.
    auto doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!text || !doc.is_object()) {
        Log::Error("The preference store could not be read: " +
                   (text ? "not a JSON object" : error));
        // The next Save may overwrite the file, so its contents are copied first.
        files::KeepAside(path);
        return *s.values;
    }
    for (auto& [key, entry] : doc.items()) {
        // One entry holds exactly one kind. A skipped entry is not in memory and so is missing
        // from the file after the next write.
        bool valid = entry.is_object() && entry.size() == 1 &&
                     ((entry.contains("int") && entry["int"].is_number_integer()) ||
                      (entry.contains("float") && entry["float"].is_number()) ||
                      (entry.contains("string") && entry["string"].is_string()));
        if (valid)
            (*s.values)[key] = entry;
        else
            Log::Warning("Preference entry skipped (unknown kind): " + key);
    }
    return *s.values;
}

template <class T>
std::optional<T> Get(const std::string& key, const char* kind) {
    auto& v = Values();
    auto it = v.find(key);
    // The kind must match: after SetInt("a", 1), GetFloat("a") returns its default.
    if (it == v.end() || !it->contains(kind)) return std::nullopt;
    return (*it)[kind].get<T>();
}

template <class T>
void Set(const std::string& key, const char* kind, const T& value) {
    // Replaces the entire entry, so a key changes kind when set through another setter.
    Values()[key] = nlohmann::json{{kind, value}};
    S().dirty = true;
}

}  // namespace

std::string PlayerPrefs::filePath() {
    return files::Join(Application::persistentDataPath(), "prefs.json");
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Get<int>(key, "int").value_or(defaultValue);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Get<float>(key, "float").value_or(defaultValue);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, "string").value_or(defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
    Set(key, "int", value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Set(key, "float", value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Set(key, "string", value);
}
bool PlayerPrefs::HasKey(const std::string& key) {
    return Values().contains(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    // Deleting an absent key does not cause a write.
    if (Values().erase(key) > 0) S().dirty = true;
}
void PlayerPrefs::DeleteAll() {
    Values() = nlohmann::json::object();
    S().dirty = true;
}

void PlayerPrefs::Save() {
    auto& s = S();
    // A store that was never used is not loaded just to be saved.
    if (!s.values || !s.dirty) return;
    std::string error;
    // dirty is cleared only on success, so a later Save tries again.
    if (files::WriteAtomic(filePath(), s.values->dump(2), &error))
        s.dirty = false;
    else
        Log::Error("The preference store could not be written: " + error);
}

void PlayerPrefs::Unload() {
    // The next load subscribes again; without this, subscriptions would pile up. Changes not yet
    // saved are dropped.
    Application::quitting().Unsubscribe(S().quitToken);
    S().quitToken = 0;
    S().values.reset();
    S().dirty = false;
}

}  // namespace engine
