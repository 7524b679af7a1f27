/*
 * Keeps the save values in memory, one set per world, and stores them in a JSON file that maps
 * each key to a type tag and a value. Initialize subscribes to pause and quit, which both run
 * Write, and then loads. Read calls Write when there is no file, while Write and DeleteSave call
 * Read when nothing is loaded yet. Serialize and ReadEntry are the two halves of the format and
 * must change together.
 */
#include "core/save_service.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/application_tracker.h"
#include "engine/core/application.h"
#include "engine/core/world_context.h"
#include "engine/io/files.h"
#include "engine/io/json_number.h"

namespace Lumoworks::SaveSystem {

using nlohmann::json;

namespace {

const std::string SaveFileName = "Save";
const std::string SaveExtension = ".dat";

// The optional tells "not loaded yet" from "loaded, but with no values"; Write and DeleteSave rely
// on that difference.
struct SaveState {
    std::optional<SaveService::SaveData> data;
    // To the tracker's pause and quit.
    engine::EventToken pause = 0;
    engine::EventToken quit = 0;
};

SaveState& S() {
    return engine::WorldContext::Get<SaveState>();
}

// JSON has no NaN or infinity and the library would dump them as null, so they are stored as the
// texts ReadNumber understands.
json NumberOrText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return v;
}

// Whole numbers count as well: 3 reads as 3.0. Other texts and other JSON types give nothing.
std::optional<double> ReadNumber(const json& v) {
    if (v.is_number()) return v.get<double>();
    if (v == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (v == "Infinity") return std::numeric_limits<double>::infinity();
    if (v == "-Infinity") return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

// A number within the float range, or one of the texts above.
std::optional<float> ReadFloat(const json& v) {
    if (v.is_number()) return engine::json_number::Float(v);
    // Only the three texts can yield a value here, so the cast never meets a finite number beyond
    // the float range.
    if (auto d = ReadNumber(v)) return static_cast<float>(*d);
    return std::nullopt;
}

json Serialize(const SaveService::SaveData& data) {
    json doc = json::object();
    for (const auto& [key, value] : data.values) {
        json entry;
        std::visit(
            [&](auto v) {
                using T = decltype(v);
                // The exact stored type picks the tag, which is how a 1 comes back as the int,
                // float or double it was.
                if constexpr (std::is_same_v<T, bool>)
                    entry = {{"$type", "bool"}, {"value", v}};
                else if constexpr (std::is_same_v<T, int32_t>)
                    entry = {{"$type", "int"}, {"value", v}};
                else if constexpr (std::is_same_v<T, float>)
                    entry = {{"$type", "float"}, {"value", NumberOrText(v)}};
                else
                    entry = {{"$type", "double"}, {"value", NumberOrText(v)}};
            },
            value);
        doc[key] = entry;
    }
    return doc;
}

// One entry of the file; nothing (logged) when its tag is not one of the four kinds or its
// value does not fit the tag.
std::optional<SaveService::Value> ReadEntry(const std::string& key, const json& entry) {
    if (!entry.is_object() || !entry.contains("$type") || !entry["$type"].is_string() ||
        !entry.contains("value")) {
        engine::Log::Error("Save entry " + key + " skipped: not a typed value");
        return std::nullopt;
    }
    const std::string tag = entry["$type"].get<std::string>();
    const json& v = entry["value"];
    if (tag == "bool" && v.is_boolean()) return SaveService::Value(v.get<bool>());
    if (tag == "int")
        if (auto n = engine::json_number::Integer<int32_t>(v)) return SaveService::Value(*n);
    if (tag == "float")
        if (auto f = ReadFloat(v)) return SaveService::Value(*f);
    if (tag == "double")
        if (auto d = ReadNumber(v)) return SaveService::Value(*d);
    // Reached by an unknown tag and also by a known one whose value didn't fit, such as "int" with
    // the value "abc".
    engine::Log::Error("Save entry " + key + " skipped: unknown kind '" + tag + "'");
    return std::nullopt;
}

}  // namespace

std::string SaveService::SaveFullPath() {
    return engine::files::Join(engine::Application::persistentDataPath(),
                               SaveFileName + SaveExtension);
}

std::optional<SaveService::SaveData>& SaveService::Data() {
    return S().data;
}

void SaveService::Initialize() {
    auto& subs = S();
    auto& pause = ApplicationSystem::ApplicationTracker::OnPause();
    auto& quit = ApplicationSystem::ApplicationTracker::OnQuit();
    // The old tokens are dropped before subscribing again, so a repeated Initialize in one world
    // doesn't make each event write twice.
    pause.Unsubscribe(subs.pause);
    quit.Unsubscribe(subs.quit);
    subs.pause = pause.Subscribe(OnPause);
    subs.quit = quit.Subscribe(OnQuit);
    Read();
}

void SaveService::Read() {
    auto& saveData = Data();
    // Set before anything can return, so the data counts as loaded on every path. Without it, the
    // Write below for a missing file would call Read again without end.
    saveData = SaveData{};
    const std::string path = SaveFullPath();
    if (!engine::files::Exists(path)) {
        engine::Log::Info("App is running for the first time...");
        Write();
        return;
    }
    std::string error;
    auto text = engine::files::Read(path, &error);
    // With exceptions off, broken text becomes a discarded value, which is not an object and ends
    // in the error branch below.
    json doc = text ? json::parse(*text, nullptr, false) : json();
    if (!text || !doc.is_object()) {
        engine::Log::Error("Reading error: " +
                           (text ? std::string("the file is not a save map") : error));
        // The values in memory are empty now and the next Write goes to this same path, so the
        // unreadable file is handed over first.
        engine::files::KeepAside(path);
        return;
    }
    bool skipped = false;
    for (const auto& [key, entry] : doc.items()) {
        if (auto value = ReadEntry(key, entry))
            saveData->values[key] = *value;
        else
            skipped = true;
    }
    // Skipped entries are not in memory, so the next Write will leave them out of the file.
    if (skipped) engine::files::KeepAside(path);
    engine::Log::Info("Reading save data from disk...");
}

void SaveService::Write() {
    auto& saveData = Data();
    // Loading first keeps a Write before any Read from replacing the stored values with an empty
    // map.
    if (!saveData) Read();
    std::string error;
    if (engine::files::WriteAtomic(SaveFullPath(), Serialize(*saveData).dump(2), &error))
        engine::Log::Info("Writing save data to disk...");
    else
        engine::Log::Error("Writing error: " + error);
}

void SaveService::OnPause() {
    Write();
}
void SaveService::OnQuit() {
    Write();
}

bool SaveService::HasSave() {
    return engine::files::Exists(SaveFullPath());
}

void SaveService::DeleteSave(bool loggingEnabled) {
    auto& saveData = Data();
    if (!saveData) Read();
    // The map is emptied but still counts as loaded, so a later Write, for instance on pause,
    // creates the file again as an empty object.
    saveData->values.clear();
    const std::string path = SaveFullPath();
    if (!engine::files::Exists(path)) {
        engine::Log::Info("There is no save data to delete!");
        return;
    }
    std::string error;
    if (!engine::files::Remove(path, &error))
        engine::Log::Error("Deleting error: " + path + " - " + error);
    // Success is judged by the file being gone. The flag silences this message only, not the error
    // above.
    if (!engine::files::Exists(path) && loggingEnabled)
        engine::Log::Info("Save deleted successfully: " + path);
}

// The indexes follow the order of the alternatives in Value, and the names match the tags
// Serialize writes, so a new kind has to be added in each place.
std::string SaveService::KindName(const Value& v) {
    switch (v.index()) {
        case 0:
            return "bool";
        case 1:
            return "int";
        case 2:
            return "float";
        default:
            return "double";
    }
}

}  // namespace Lumoworks::SaveSystem
