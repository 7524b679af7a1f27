#pragma once
// The record of every SDK call, in order: one JSON object per line in "sdk_record.jsonl" in the
// persistent data folder ({"time": unscaled seconds, "sdk": ..., "call": ..., and the call's own
// fields}), streamed as it goes; nothing of it stays in memory. Any thread may write. Secrets
// (keys, tokens) are never written: a stand-in records that a secret was given, not its value.
// The file holds this run's calls: a run sets the last run's file aside as "sdk_record.1.jsonl"
// (replacing the one before), and so does a file that grows past kMaxBytes.

#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sdk {

class Record {
  public:
    static constexpr const char* kFileName = "sdk_record.jsonl";
    static constexpr const char* kPreviousFileName = "sdk_record.1.jsonl";
    static constexpr std::uintmax_t kMaxBytes = 16u << 20;

    static void Write(const std::string& sdk, const std::string& call,
                      nlohmann::json fields = nlohmann::json::object());
    // The lines written since the last world reset or Clear, read back from the file.
    static std::vector<nlohmann::json> Lines();
    // The calls of that SDK, in order.
    static std::vector<std::string> Calls(const std::string& sdk);
    static void Clear();
};

}  // namespace sdk
