#pragma once
// The product-analytics SDK's remote configuration: defaults, a fetch that answers from a local
// JSON file (the game's --remote-config FILE) or from its cache while that is fresh, activation
// of the fetched values, and typed readings of a value with its source.
//
// The values file is one JSON object: key -> value. Strings are taken as they are; numbers and
// booleans as their JSON text; objects and arrays as their JSON text. No file: the fetch
// succeeds with no remote values. A file that cannot be read, or is not an object: the fetch
// fails (logged).
//
// Script section "remoteConfig":
//   "fetchDelay"     (seconds, 0.5)  unscaled time until the fetch ends
//   "fetchFails"     (bool, false)   the fetch ends unsuccessfully
//   "activateDelay"  (seconds, 0)    unscaled time until the activation ends
// Record "remoteConfig": "SetDefaults" {keys}, "Fetch" {cacheExpiry}, "FetchComplete" {success,
// fromCache, values}, "Activate", "Activated" {activated}, "GetValue" {key, source}.

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace sdk {

// None: neither fetched nor a default (the text is empty).
enum class ValueSource { None, Default, Remote };

const char* ToString(ValueSource source);

class RemoteConfigValue {
  public:
    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, ValueSource source);

    const std::string& StringValue() const { return text_; }
    ValueSource Source() const { return source_; }
    // Case-insensitive "1", "true", "t", "yes", "y", "on" are true; "0", "false", "f", "no",
    // "n", "off" and "" are false; anything else cannot be read.
    std::optional<bool> BooleanValue() const;
    // The whole text (spaces around it allowed) as a decimal integer that fits 64 bits; read
    // the same in every locale.
    std::optional<int64_t> LongValue() const;
    // The whole text as a finite decimal number, read the same in every locale.
    std::optional<double> DoubleValue() const;

  private:
    std::string text_;
    ValueSource source_ = ValueSource::None;
};

class RemoteConfig {
  public:
    virtual ~RemoteConfig() = default;

    // defaults: a JSON object, key -> value (converted to text like the values file). Applied
    // at once; it replaces earlier defaults.
    virtual void SetDefaults(const nlohmann::json& defaults) = 0;
    // onDone runs on the SDK's background thread. Within cacheExpirySeconds of the last
    // successful fetch the cached values are the answer and the file is not read.
    virtual void Fetch(double cacheExpirySeconds, std::function<void(bool success)> onDone) = 0;
    // Makes the last fetched values the active ones. onDone runs on the SDK's background thread;
    // activated is false when there was nothing new to activate.
    virtual void Activate(std::function<void(bool activated)> onDone) = 0;
    // The active value of the key, else its default, else an empty static value.
    virtual RemoteConfigValue GetValue(const std::string& key) = 0;

    // The values file; "" for none. A world reset forgets it.
    static void SetValuesFile(std::string path);

    // The SDK in use: the stand-in, unless another was set.
    static RemoteConfig& Get();
    // nullptr: the stand-in again. A world reset also goes back to the stand-in.
    static void Use(RemoteConfig* sdk);
};

}  // namespace sdk
