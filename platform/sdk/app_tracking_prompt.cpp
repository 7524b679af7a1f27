/*
 * Plays the tracking prompts from the script: a call is recorded, its answer text is chosen, and a
 * scheduled callback records and delivers that text. Both prompts first pass Available, which
 * turns the call away on platforms other than iPhone. Two pieces of state outlive a call: the
 * count of dialogs shown, which walks through the scripted answers, and the decided status, which
 * lets later authorization requests skip the prompt.
 */
#include "sdk/app_tracking_prompt.h"

#include <optional>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "sdk/record.h"
#include "sdk/scheduler.h"
#include "sdk/script.h"
#include "sdk/stand_in_slot.h"

namespace sdk {

namespace {

constexpr const char* kSdk = "appTracking";

// A scripted answer as the native side would send it: a text, or a number written as text. Any
// other value is refused and the default is used.
std::string AsText(const nlohmann::json& value, const char* key, const char* defaultValue) {
    if (value.is_string()) return value.get<std::string>();
    // dump() keeps the number's JSON form: 2 becomes "2", but 2.0 becomes "2.0", which IsDecision
    // does not accept.
    if (value.is_number()) return value.dump();
    Script::Refuse(kSdk, key, value);
    return defaultValue;
}

// "0" and any text outside these three settle nothing, so after such an answer the next request
// prompts again.
bool IsDecision(const std::string& status) {
    return status == "1" || status == "2" || status == "3";
}

class AppTrackingPromptStandIn : public IAppTrackingPrompt {
  public:
    bool IsAvailable() override {
        return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
    }

    void ShowDialog(const TrackingDialogTexts& texts, Answer onAnswer) override {
        if (!Available("ShowDialog")) return;
        Record::Write(kSdk, "ShowDialog",
                      {{"title", texts.title},
                       {"message", texts.message},
                       {"granted", texts.grantedButton},
                       {"denied", texts.deniedButton}});
        // Chosen when the dialog is shown, not when it is answered, so overlapping dialogs take
        // the scripted answers in the order they were shown.
        const std::string answer = NextDialogAnswer();
        Scheduler::After(Latency(), [answer, onAnswer = std::move(onAnswer)] {
            Record::Write(kSdk, "DialogAnswered", {{"answer", answer}});
            if (onAnswer) onAnswer(answer);
        });
    }

    void RequestAuthorization(Answer onAnswer) override {
        if (!Available("RequestAuthorization")) return;
        Record::Write(kSdk, "RequestAuthorization");
        // A settled status skips the script and the latency but still goes through the scheduler,
        // so the caller gets it by the same route as after a prompt.
        if (decided_) {
            const std::string status = *decided_;
            Scheduler::After(0, [status, onAnswer = std::move(onAnswer)] {
                Record::Write(kSdk, "AuthorizationAnswered",
                              {{"status", status}, {"prompted", false}});
                if (onAnswer) onAnswer(status);
            });
            return;
        }
        const nlohmann::json& section = Script::Section(kSdk);
        auto it = section.find("status");
        const std::string status =
            it != section.end() ? AsText(*it, "status", kDefaultStatus) : kDefaultStatus;
        Scheduler::After(Latency(), [this, status, onAnswer = std::move(onAnswer)] {
            // Stored only when the answer arrives: a second request made while the first is still
            // waiting finds nothing decided and prompts as well.
            if (IsDecision(status)) decided_ = status;
            Record::Write(kSdk, "AuthorizationAnswered", {{"status", status}, {"prompted", true}});
            if (onAnswer) onAnswer(status);
        });
    }

  private:
    static constexpr const char* kDefaultStatus = "3";
    static constexpr const char* kDefaultDialogAnswer = "0";

    // When this gives false the caller returns at once, and its callback is dropped without
    // running.
    bool Available(const char* call) {
        if (IsAvailable()) return true;
        engine::Log::Warning(std::string("appTracking: no tracking prompt on ") +
                             engine::ToString(engine::Application::platform()) + "; " + call +
                             " shows nothing");
        Record::Write(kSdk, "Unavailable", {{"asked", call}});
        return false;
    }

    static double Latency() { return Script::Value(kSdk, "latency", 1.0); }

    std::string NextDialogAnswer() {
        const nlohmann::json& section = Script::Section(kSdk);
        auto it = section.find("dialogAnswers");
        // Counted before the early returns, so a dialog that falls back to the default answer also
        // uses up its position.
        const int index = dialogsShown_++;
        if (it == section.end()) return kDefaultDialogAnswer;
        if (!it->is_array()) {
            Script::Refuse(kSdk, "dialogAnswers", *it);
            return kDefaultDialogAnswer;
        }
        if (it->empty()) return kDefaultDialogAnswer;
        const size_t last = it->size() - 1;
        // Stops at the last entry. With ["1", "0"], last is 1: the first dialog picks entry 0
        // ("1"), the second entry 1 ("0"), and the third, with index 2, entry 1 again.
        const size_t pick = static_cast<size_t>(index) < last ? static_cast<size_t>(index) : last;
        return AsText((*it)[pick], "dialogAnswers", kDefaultDialogAnswer);
    }

    int dialogsShown_ = 0;
    // The status the user decided on in the system prompt.
    std::optional<std::string> decided_;
};

using Slot = StandInSlot<IAppTrackingPrompt, AppTrackingPromptStandIn>;

}  // namespace

IAppTrackingPrompt& AppTrackingPrompt::Get() {
    return Slot::Get();
}

void AppTrackingPrompt::Use(IAppTrackingPrompt* prompt) {
    Slot::Use(prompt);
}

}  // namespace sdk
