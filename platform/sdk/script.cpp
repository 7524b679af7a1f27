/*
 * Holds the current world's script as one JSON object, which Load and Set replace and Section
 * hands out piece by piece to the typed readers. What is stored is kept an object, so looking up a
 * key needs no check of its own.
 */
#include "sdk/script.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/world_context.h"
#include "engine/io/files.h"

namespace sdk {

namespace {

struct State {
    nlohmann::json script = nlohmann::json::object();
};

// A fresh world (a new test) starts without a script.
nlohmann::json& Current() {
    return engine::WorldContext::Get<State>().script;
}

}  // namespace

bool Script::Load(const std::string& path) {
    // Cleared first, so that a failed load leaves an empty script and not the previous one.
    Clear();
    auto text = engine::files::Read(path);
    if (!text) {
        engine::Log::Error("The SDK script " + path + " cannot be read; the SDKs use defaults");
        return false;
    }
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::Error("The SDK script " + path +
                           " is not a JSON object; the SDKs use defaults");
        return false;
    }
    Current() = std::move(doc);
    return true;
}

void Script::Set(nlohmann::json script) {
    Current() = script.is_object() ? std::move(script) : nlohmann::json::object();
}

void Script::Clear() {
    Current() = nlohmann::json::object();
}

const nlohmann::json& Script::Section(const std::string& sdk) {
    // Static because a reference to it is returned. A section that is not an object is treated as
    // absent.
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = Current().find(sdk);
    return it != Current().end() && it->is_object() ? *it : empty;
}

uint32_t Script::Seed() {
    // The type of the default makes the reader ask for a uint32_t.
    return ValueIn(Current(), "", "seed", uint32_t{1});
}

void Script::Refuse(const std::string& where, const std::string& key, const nlohmann::json& value) {
    engine::Log::Warning(
        fmt::format("SDK script: {}{} = {} is of another kind or out of range; the default is used",
                    where.empty() ? "" : where + ".", key, value.dump()));
}

}  // namespace sdk
