/*
 * Serves configuration values as text from three maps: the defaults, the values last read from the
 * file, and the active ones. Fetch fills the second, Activate copies it over the third, and
 * GetValue looks in the active map and then in the defaults, so fetched values stay unseen until
 * an activation. Fetch and Activate first wait out their delay on the main thread and then work on
 * the background thread, so one mutex guards the maps. The text is turned into a bool or a number
 * only when a reader asks for it.
 */
#include "sdk/remote_config.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "sdk/record.h"
#include "sdk/scheduler.h"
#include "sdk/script.h"
#include "sdk/stand_in_slot.h"

namespace sdk {

namespace {

constexpr const char* kName = "remoteConfig";

using Values = std::map<std::string, std::string>;

// Strings skip dump(), which would put quotes around them. A null becomes empty text, yet its key
// still counts as present and so hides a default once active.
std::string TextOf(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "";
    return value.dump();
}

Values ValuesOf(const nlohmann::json& object) {
    Values values;
    for (auto it = object.begin(); it != object.end(); ++it)
        values[it.key()] = TextOf(it.value());
    return values;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    // For " 42 " the first kept index is 1 and the last is 2, so 2 - 1 + 1 = 2 characters are
    // taken.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The text of a number without the spaces around it and without a leading "+", which the
// locale-free reader does not take.
std::string NumberText(const std::string& text) {
    std::string number = Trimmed(text);
    // "+5" becomes "5", but "+-5" keeps its plus, so that the reader refuses it instead of taking
    // it as -5.
    if (number.size() > 1 && number[0] == '+' && number[1] != '-') number.erase(0, 1);
    return number;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The values file read for a fetch; nothing when it cannot be used.
std::optional<Values> ReadValuesFile(const std::string& path) {
    // An empty map, unlike nullopt, counts as a successful read: it replaces the values fetched
    // earlier and can be activated.
    if (path.empty()) return Values{};
    auto text = engine::files::Read(path);
    if (!text) {
        engine::Log::Error("remoteConfig: the values file " + path + " cannot be read");
        return std::nullopt;
    }
    // With exceptions off, malformed text gives a discarded value, which is no object either, so
    // the check below catches both cases.
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        engine::Log::Error("remoteConfig: the values file " + path + " is not a JSON object");
        return std::nullopt;
    }
    return ValuesOf(document);
}

class RemoteConfigStandIn final : public RemoteConfig {
  public:
    void SetDefaults(const nlohmann::json& defaults) override {
        // Anything but an object clears the defaults. The conversion is done before the lock is
        // taken, which then covers only the move.
        Values values = defaults.is_object() ? ValuesOf(defaults) : Values{};
        Record::Write(kName, "SetDefaults", {{"keys", values.size()}});
        std::lock_guard<std::mutex> lock(mutex_);
        defaults_ = std::move(values);
    }

    void Fetch(double cacheExpirySeconds, std::function<void(bool success)> onDone) override {
        Record::Write(kName, "Fetch", {{"cacheExpiry", cacheExpirySeconds}});
        Scheduler::After(Script::Value(kName, "fetchDelay", 0.5),
                         [this, cacheExpirySeconds, onDone = std::move(onDone)] {
                             // The clock and the script are read here on the main thread and
                             // handed to the background work by value, because the engine's clock
                             // is not for other threads to read.
                             const double now = engine::Time::unscaledTimeAsDouble();
                             const bool fails = Script::Value(kName, "fetchFails", false);
                             std::string path;
                             bool fresh;
                             {
                                 std::lock_guard<std::mutex> lock(mutex_);
                                 path = file_;
                                 // With a last read at 100 and an expiry of 60, a fetch at 159 is
                                 // answered from the cache and one at 160 reads the file. Before
                                 // the first successful read nothing is fresh.
                                 fresh = lastFetch_ && now - *lastFetch_ < cacheExpirySeconds;
                             }
                             Scheduler::InBackground([this, now, fails, fresh, path, onDone] {
                                 std::optional<Values> values;
                                 if (!fails && !fresh) values = ReadValuesFile(path);
                                 // A scripted failure wins even over a fresh cache. Otherwise
                                 // missing values mean a failed read only when the cache was not
                                 // fresh, since a fresh one skips the read.
                                 const bool success = !fails && (fresh || values);
                                 size_t count;
                                 {
                                     std::lock_guard<std::mutex> lock(mutex_);
                                     // A failed or cached fetch changes nothing here, so the
                                     // earlier values stay and the expiry still counts from the
                                     // last real read.
                                     if (values) {
                                         fetched_ = std::move(*values);
                                         fetchedIsNew_ = true;
                                         lastFetch_ = now;
                                     }
                                     count = fetched_.size();
                                 }
                                 Record::Write(kName, "FetchComplete",
                                               {{"success", success},
                                                {"fromCache", success && fresh},
                                                {"values", success ? count : 0}});
                                 // Called after the lock is released: the mutex is not recursive,
                                 // and a callback that calls GetValue would otherwise deadlock.
                                 if (onDone) onDone(success);
                             });
                         });
    }

    void Activate(std::function<void(bool activated)> onDone) override {
        Record::Write(kName, "Activate");
        Scheduler::After(Script::Value(kName, "activateDelay", 0.0),
                         [this, onDone = std::move(onDone)] {
                             Scheduler::InBackground([this, onDone] {
                                 bool activated;
                                 {
                                     std::lock_guard<std::mutex> lock(mutex_);
                                     activated = fetchedIsNew_;
                                     // Copied, not moved, because a later fetch from the cache
                                     // still counts fetched_. The whole map is replaced, so a key
                                     // gone from the new values falls back to its default.
                                     if (activated) active_ = fetched_;
                                     fetchedIsNew_ = false;
                                 }
                                 Record::Write(kName, "Activated", {{"activated", activated}});
                                 if (onDone) onDone(activated);
                             });
                         });
    }

    RemoteConfigValue GetValue(const std::string& key) override {
        RemoteConfigValue value;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // A remote value wins even when its text is empty. A key in neither map leaves the
            // value as constructed, with source None.
            if (auto it = active_.find(key); it != active_.end())
                value = {it->second, ValueSource::Remote};
            else if (auto d = defaults_.find(key); d != defaults_.end())
                value = {d->second, ValueSource::Default};
        }
        Record::Write(kName, "GetValue", {{"key", key}, {"source", ToString(value.Source())}});
        return value;
    }

    // A fetch picks the path up when its delay ends, so a path set during the delay still applies
    // to it.
    void SetFile(std::string path) {
        std::lock_guard<std::mutex> lock(mutex_);
        file_ = std::move(path);
    }

  private:
    std::mutex mutex_;
    std::string file_;
    Values defaults_;
    Values fetched_;
    Values active_;
    bool fetchedIsNew_ = false;
    std::optional<double> lastFetch_;  // unscaled time of the last successful file read
};

using Slot = StandInSlot<RemoteConfig, RemoteConfigStandIn>;

}  // namespace

const char* ToString(ValueSource source) {
    switch (source) {
        case ValueSource::None:
            return "None";
        case ValueSource::Default:
            return "Default";
        case ValueSource::Remote:
            return "Remote";
    }
    return "None";
}

RemoteConfigValue::RemoteConfigValue(std::string text, ValueSource source)
    : text_(std::move(text)), source_(source) {}

// The text is not trimmed here, unlike for numbers: "TRUE" reads as true, but " true" gives
// nothing.
std::optional<bool> RemoteConfigValue::BooleanValue() const {
    const std::string text = Lower(text_);
    for (const char* t : {"1", "true", "t", "yes", "y", "on"})
        if (text == t) return true;
    for (const char* f : {"0", "false", "f", "no", "n", "off", ""})
        if (text == f) return false;
    return std::nullopt;
}

std::optional<int64_t> RemoteConfigValue::LongValue() const {
    const std::string text = NumberText(text_);
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The reader stops at the first character it cannot use, so comparing ptr with end refuses
    // "12px" and "1.5"; a number beyond 64 bits comes back as an error.
    if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<double> RemoteConfigValue::DoubleValue() const {
    const std::string text = NumberText(text_);
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The finite check is needed because from_chars accepts "inf" and "nan" as doubles.
    if (text.empty() || error != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void RemoteConfig::SetValuesFile(std::string path) {
    Slot::standIn().SetFile(std::move(path));
}

RemoteConfig& RemoteConfig::Get() {
    return Slot::Get();
}

void RemoteConfig::Use(RemoteConfig* sdk) {
    Slot::Use(sdk);
}

}  // namespace sdk
