#pragma once
// A test component that writes its hooks ("label.Hook") to a shared list and runs an optional
// action per hook.

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace ptest {

using CallLog = std::vector<std::string>;

class Recorder : public engine::Component {
  public:
    Recorder(CallLog& log, std::string label, int order = 0)
        : log_(log), label_(std::move(label)), order_(order) {}

    int ExecutionOrder() const override { return order_; }

    void Awake() override { Hook("Awake"); }
    void OnEnable() override { Hook("OnEnable"); }
    void Start() override { Hook("Start"); }
    void Update() override { Hook("Update"); }
    void LateUpdate() override { Hook("LateUpdate"); }
    void FixedUpdate() override { Hook("FixedUpdate"); }
    void OnDisable() override { Hook("OnDisable"); }
    void OnDestroy() override { Hook("OnDestroy"); }
    void OnApplicationPause(bool paused) override {
        Hook(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)");
    }
    void OnApplicationQuit() override { Hook("OnApplicationQuit"); }

    // Runs after the hook of that name is recorded.
    std::map<std::string, std::function<void()>> on;
    // Hooks not written to the log; fixed steps only when a test clears this.
    std::vector<std::string> quiet{"FixedUpdate"};

  private:
    void Hook(const std::string& hook) {
        if (std::find(quiet.begin(), quiet.end(), hook) == quiet.end())
            log_.push_back(label_ + "." + hook);
        if (auto it = on.find(hook); it != on.end() && it->second) {
            auto action = it->second;  // a copy: the action may replace itself
            action();
        }
    }

    CallLog& log_;
    std::string label_;
    int order_;
};

// The entries that start with the prefix.
inline CallLog Only(const CallLog& log, const std::string& prefix) {
    CallLog out;
    for (auto& e : log)
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

// The entries that end with ".hook".
inline CallLog OfHook(const CallLog& log, const std::string& hook) {
    CallLog out;
    std::string suffix = "." + hook;
    for (auto& e : log)
        if (e.size() >= suffix.size() &&
            e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(e);
    return out;
}

}  // namespace ptest
