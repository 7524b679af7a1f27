#pragma once
// The app-tracking prompts of the platforms that have them (iPhone): the system's
// tracking-permission prompt and a native two-button dialog. Both answer later, on the main
// thread, with a text as the native side sends it: the dialog the index of the pressed button
// ("0" the first, "1" the second), the system prompt the authorization status as a number ("0" not
// determined, "1" restricted, "2" denied, "3" authorized). Once the system prompt has been
// answered with a decision ("1" to "3"), later requests answer that status without a prompt, as
// the system does. On other platforms nothing is shown and nothing answers (logged). A world
// reset puts it back to its start state.
//
// Script section "appTracking":
//   "dialogAnswers"  array       the dialog's answers, one per dialog shown, in order; the last
//                                repeats; texts or numbers (default ["0"])
//   "status"         text/number the system prompt's answer (default "3")
//   "latency"        number      seconds until the user answers either prompt (default 1)
//
// Recorded calls (sdk "appTracking"): ShowDialog {title, message, granted, denied},
// DialogAnswered {answer}, RequestAuthorization, AuthorizationAnswered {status, prompted},
// Unavailable {asked}.

#include <functional>
#include <string>

namespace sdk {

struct TrackingDialogTexts {
    std::string title;
    std::string message;
    // The first button (index 0).
    std::string grantedButton;
    // The second button (index 1).
    std::string deniedButton;
};

class IAppTrackingPrompt {
  public:
    using Answer = std::function<void(const std::string& text)>;

    virtual ~IAppTrackingPrompt() = default;
    // Whether the running platform has the prompts.
    virtual bool IsAvailable() = 0;
    // Shows the two-button dialog; the answer is the pressed button's index.
    virtual void ShowDialog(const TrackingDialogTexts& texts, Answer onAnswer) = 0;
    // Asks the system for tracking permission; the answer is the status number.
    virtual void RequestAuthorization(Answer onAnswer) = 0;
};

class AppTrackingPrompt {
  public:
    // The one in use: the stand-in, or the one given to Use().
    static IAppTrackingPrompt& Get();
    // Puts another implementation in place until the next world reset (nothing: the stand-in).
    static void Use(IAppTrackingPrompt* prompt);
};

}  // namespace sdk
