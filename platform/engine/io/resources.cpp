/*
 * Finds named assets, first among documents registered in memory and then as files in the search
 * folders, in the order these were added. LoadJson keeps what it parsed from files in a cache;
 * LoadSprite builds on it, while LoadText reads its file on every call. All of them share one
 * static state.
 */
#include "engine/io/resources.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json_number.h"

namespace engine {

namespace {

struct ResourceState {
    std::vector<std::string> paths;
    std::map<std::string, nlohmann::json> registered;
    std::map<std::string, nlohmann::json> cache;  // documents read from files
};

ResourceState& S() {
    static ResourceState state;
    return state;
}

// Refuses names that could lead out of a search folder once joined: "../x", or "/x", which would
// replace the folder. Two dots are refused anywhere, so "a..b" fails too.
bool SafeName(const std::string& name) {
    return !name.empty() && name.find("..") == std::string::npos && name.front() != '/';
}

// An outline: an array of [x, y] pairs of numbers that fit a float.
std::optional<std::vector<Vector2>> ReadPhysicsShape(const nlohmann::json& shape) {
    if (!shape.is_array()) return std::nullopt;
    std::vector<Vector2> points;
    for (const auto& point : shape) {
        // One bad point rejects the whole outline, since dropping it would change the shape. An
        // empty array passes as an outline without points.
        if (!point.is_array() || point.size() != 2) return std::nullopt;
        auto x = json_number::Float(point[0]);
        auto y = json_number::Float(point[1]);
        if (!x || !y) return std::nullopt;
        points.emplace_back(*x, *y);
    }
    return points;
}

}  // namespace

void Resources::AddSearchPath(std::string folder) {
    // The cache can stay: a cached name came from an earlier folder, which still comes first, and
    // misses are not cached.
    S().paths.push_back(std::move(folder));
}
void Resources::ClearSearchPaths() {
    S().paths.clear();
    // The cached documents came from the folders just removed.
    S().cache.clear();
}
void Resources::UnloadUnusedAssets() {
    // Empties the whole cache, so the next load reads the files again. Registered documents stay,
    // and callers hold copies.
    S().cache.clear();
}
void Resources::Register(const std::string& name, nlohmann::json document) {
    S().registered[name] = std::move(document);
}
void Resources::Unregister(const std::string& name) {
    S().registered.erase(name);
}
void Resources::ClearRegistered() {
    S().registered.clear();
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& name) {
    // Registered names are looked up before the name check because they never become paths.
    if (auto it = S().registered.find(name); it != S().registered.end()) return it->second;
    if (!SafeName(name)) return std::nullopt;
    if (auto it = S().cache.find(name); it != S().cache.end()) return it->second;
    for (const auto& folder : S().paths) {
        std::string path = files::Join(folder, name + ".json");
        if (!files::Exists(path)) continue;
        auto text = files::Read(path);
        // An unreadable file lets the search go on to the next folder, but invalid JSON below ends
        // it, so the broken file is not hidden by a later one.
        if (!text) continue;
        auto doc = nlohmann::json::parse(*text, nullptr, false);
        if (doc.is_discarded()) {
            Log::Error("Asset " + name + " is not valid JSON: " + path);
            return std::nullopt;
        }
        S().cache[name] = doc;
        return doc;
    }
    return std::nullopt;
}

TextAssetRef Resources::LoadText(const std::string& name) {
    // Only a registered string counts as text; a document of another type is passed over and the
    // files are searched.
    if (auto it = S().registered.find(name); it != S().registered.end() && it->second.is_string())
        return std::make_shared<TextAsset>(TextAsset{name, it->second.get<std::string>()});
    if (!SafeName(name)) return nullptr;
    for (const auto& folder : S().paths) {
        // Unlike in LoadJson, the name carries its own extension.
        std::string path = files::Join(folder, name);
        if (!files::Exists(path)) continue;
        if (auto text = files::Read(path))
            return std::make_shared<TextAsset>(TextAsset{name, *text});
    }
    return nullptr;
}

SpriteRef Resources::LoadSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    // A sprite is returned for any name that is not empty. Without a document, or where a field is
    // missing or malformed, the defaults of Sprite remain.
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    if (auto doc = LoadJson(name); doc && doc->is_object()) {
        auto readPair = [&](const char* key, Vector2& out) {
            auto it = doc->find(key);
            if (it == doc->end() || !it->is_array() || it->size() != 2) return;
            auto x = json_number::Float((*it)[0]);
            auto y = json_number::Float((*it)[1]);
            // Both numbers must be good, so a pair is never half replaced.
            if (x && y) out = {*x, *y};
        };
        readPair("size", sprite->size);
        readPair("pivot", sprite->pivot);
        if (auto it = doc->find("border"); it != doc->end() && it->is_array() && it->size() == 4) {
            float sides[4];
            bool valid = true;
            for (size_t i = 0; i < 4 && valid; ++i) {
                auto side = json_number::Float((*it)[i]);
                // The loop stops at the first missing or negative side; sides is then only partly
                // filled and is not used.
                valid = side && *side >= 0;
                if (valid) sides[i] = *side;
            }
            if (valid) sprite->border = {sides[0], sides[1], sides[2], sides[3]};
        }
        if (auto shapes = doc->find("physicsShapes"); shapes != doc->end() && shapes->is_array())
            for (size_t i = 0; i < shapes->size(); ++i) {
                if (auto shape = ReadPhysicsShape((*shapes)[i]))
                    sprite->physicsShapes.push_back(std::move(*shape));
                else
                    Log::WarningF("Sprite {}: physicsShapes[{}] is left out", name, i);
            }
    }
    return sprite;
}

}  // namespace engine
