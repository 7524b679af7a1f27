// The app-tracking step: an answer at once at start-up, and the prompt flow on a platform with
// the prompts (terms dialog, system prompt, the stored decision).

#include "framework/consent/app_tracking_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/prefs.h"
#include "framework/consent/app_tracking_popup.h"
#include "framework/consent/native_popup.h"
#include "framework/engagement/engagement_fixture.h"
#include "sdk/record.h"
#include "sdk/script.h"

namespace {

using engine::Application;
using engine::GameObject;
using engine::PlayerPrefs;
using engine::World;
using Lumoworks::Framework::Consent::AppTrackingResult;
using Lumoworks::Framework::Consent::AppTrackingService;
using Lumoworks::Framework::Consent::NativePopupConfig;
using PopupType = AppTrackingService::PopupType;

// Sets the service up on a platform with prompts and gathers its answers in results. A typical
// test scripts the answers, calls Show and lets time pass with Answer, then checks the results,
// the stored keys and the recorded prompt calls.
class AppTrackingServiceTest : public testsupport::EngagementTest {
  protected:
    // The product name set here becomes part of the terms title. The service keeps the shared
    // settings object it gets from Construct: a test can still change a field afterwards, and Show
    // uses the new value.
    void SetUp() override {
        EngagementTest::SetUp();
        Application::SetProductInfo("Lumo Run", "1.0.0", "com.lumoworks.run", "Lumoworks");
        Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        settings = std::make_shared<LumoFrameworkSettings>();
        service.Construct(settings);
    }

    void Script(nlohmann::json section) { sdk::Script::Set({{"appTracking", std::move(section)}}); }

    AppTrackingService::Callback Collect() {
        return [this](AppTrackingResult result) { results.push_back(result); };
    }

    // Lets every scripted answer (1 s each by default) arrive.
    static void Answer() { RunSeconds(1.1); }

    static bool Stored() {
        return PlayerPrefs::HasKey(AppTrackingService::kTrackingResultKey) ||
               PlayerPrefs::HasKey(AppTrackingService::kDidShownKey);
    }
    static int TermsOpened() {
        const auto& urls = Application::openedUrls();
        return static_cast<int>(
            std::count(urls.begin(), urls.end(), std::string(AppTrackingService::kTermsOfUseUrl)));
    }
    static std::vector<std::string> PromptCalls() { return sdk::Record::Calls("appTracking"); }

    std::shared_ptr<LumoFrameworkSettings> settings;
    AppTrackingService service;
    std::vector<AppTrackingResult> results;
};

// The callback runs inside Initialize, before any time passes. Answer then gives a late prompt the
// chance to appear, and the unchanged count shows that none did. A null callback is accepted too.
TEST_F(AppTrackingServiceTest, InitializeAnswersNotDeterminedAtOnceAndShowsNothing) {
    for (auto platform :
         {engine::RuntimePlatform::Android, engine::RuntimePlatform::IPhonePlayer}) {
        Application::SetPlatform(platform);
        results.clear();
        service.Initialize(Collect());
        EXPECT_EQ(results, std::vector<AppTrackingResult>{AppTrackingResult::NotDetermined});
        service.Initialize(nullptr);
        Answer();
        EXPECT_EQ(results.size(), 1u);
        EXPECT_TRUE(PromptCalls().empty());
        EXPECT_FALSE(Stored());
    }
}

TEST_F(AppTrackingServiceTest, TheStoredResult) {
    EXPECT_EQ(service.trackingResult(), AppTrackingResult::NotDetermined);
    PlayerPrefs::SetInt(AppTrackingService::kTrackingResultKey, 2);
    EXPECT_EQ(service.trackingResult(), AppTrackingResult::Denied);
    // Stored numbers are mapped back to results: 2 is Denied, while 9 is outside the known values,
    // reads as NotDetermined and logs the one message counted below. A missing key logs nothing.
    PlayerPrefs::SetInt(AppTrackingService::kTrackingResultKey, 9);
    EXPECT_EQ(service.trackingResult(), AppTrackingResult::NotDetermined);
    EXPECT_EQ(Messages(AppTrackingService::kTag).size(), 1u);
}

TEST_F(AppTrackingServiceTest, WithoutPromptsTheFlowAnswersNotDeterminedAtOnce) {
    Application::SetPlatform(engine::RuntimePlatform::Android);
    service.Show(Collect());
    EXPECT_EQ(results, std::vector<AppTrackingResult>{AppTrackingResult::NotDetermined});
    EXPECT_TRUE(PromptCalls().empty());
    EXPECT_FALSE(Stored());
}

// Takes each system status through Show. 1 to 3 become Restricted, Denied and Authorized and are
// stored with the shown flag; 0, an unreadable text and the out-of-range 7 end as NotDetermined
// and leave both keys unset. The status may be scripted as text or as a number.
TEST_F(AppTrackingServiceTest, TheSystemPromptsAnswerIsStoredUnlessUndetermined) {
    struct Case {
        nlohmann::json status;
        AppTrackingResult result;
        bool stored;
    };
    const std::vector<Case> cases = {
        {"0", AppTrackingResult::NotDetermined, false},
        {"1", AppTrackingResult::Restricted, true},
        {2, AppTrackingResult::Denied, true},
        {"3", AppTrackingResult::Authorized, true},
        {"abc", AppTrackingResult::NotDetermined, false},
        {"7", AppTrackingResult::NotDetermined, false},
    };
    for (const Case& c : cases) {
        // The cases share one service, so the world and the preferences are cleared first.
        // Otherwise a decision stored by "1" would make Stored() true for a later undetermined
        // case such as "abc".
        World::Reset();
        PlayerPrefs::DeleteAll();
        Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        Script({{"status", c.status}});
        results.clear();
        service.Show(Collect());
        // isAppTrackingStartsNativeNew is left at its default here, which leads straight to the
        // system prompt; the tests that set it to false get the terms dialog first.
        EXPECT_EQ(service.popupType(), PopupType::NativeAppTracking) << "the system prompt first";
        EXPECT_NE(GameObject::Find("iOSAppTrackingPopup"), nullptr) << c.status;
        EXPECT_TRUE(results.empty());
        Answer();
        EXPECT_EQ(results, std::vector<AppTrackingResult>{c.result}) << c.status;
        EXPECT_EQ(GameObject::Find("iOSAppTrackingPopup"), nullptr) << "gone once answered";
        EXPECT_EQ(Stored(), c.stored) << c.status;
        if (c.stored) {
            EXPECT_EQ(PlayerPrefs::GetInt(AppTrackingService::kDidShownKey), 1);
            EXPECT_EQ(service.trackingResult(), c.result);
        }
        EXPECT_EQ(PromptCalls(),
                  (std::vector<std::string>{"RequestAuthorization", "AuthorizationAnswered"}));
    }
}

// In the dialog "1" is the terms button and "0" is agreement, unlike the system prompt's numbers.
// Traced: "1" opens the terms and asks again, the second "1" does the same, "0" ends the dialog as
// Authorized and brings up the system prompt, whose "2" becomes the one result sent out and
// stored, Denied.
TEST_F(AppTrackingServiceTest, TheTermsDialogAsksAgainUntilAgreedThenTheSystemPromptDecides) {
    settings->isAppTrackingStartsNativeNew = false;
    Script({{"dialogAnswers", {"1", "1", "0"}}, {"status", "2"}});
    service.Show(Collect());
    EXPECT_EQ(service.popupType(), PopupType::Mock);
    EXPECT_NE(GameObject::Find("iOSNativePopup"), nullptr);
    // Each prompt appears only after the one before it is answered, so every answer needs its own
    // wait: three dialogs and one system prompt make four.
    for (int i = 0; i < 4; ++i)
        Answer();
    EXPECT_EQ(TermsOpened(), 2) << "the terms button opens the terms each time";
    EXPECT_EQ(results, std::vector<AppTrackingResult>{AppTrackingResult::Denied});
    EXPECT_EQ(service.trackingResult(), AppTrackingResult::Denied);
    EXPECT_EQ(PromptCalls(),
              (std::vector<std::string>{"ShowDialog", "DialogAnswered", "ShowDialog",
                                        "DialogAnswered", "ShowDialog", "DialogAnswered",
                                        "RequestAuthorization", "AuthorizationAnswered"}));
    const nlohmann::json dialog = sdk::Record::Lines()[0];
    EXPECT_EQ(dialog["title"],
              "To play \"Lumo Run\" you must agree to the Terms and Use from the developer of "
              "this app.");
    EXPECT_EQ(dialog["message"], "I agree to the Terms & Use");
    EXPECT_EQ(dialog["granted"], "OK") << "the settings' button texts";
    EXPECT_EQ(dialog["denied"], "Terms & Use");
    EXPECT_EQ(Messages(AppTrackingService::kTag),
              std::vector<std::string>{"Popup Result : Authorized"});
    EXPECT_EQ(GameObject::Find("iOSNativePopup"), nullptr);
}

// "yes" is not a number, so the dialog ends as NotDetermined. That does not count as the terms
// button: no page opens, and the flow goes on to the system prompt, whose "3" gives Authorized.
TEST_F(AppTrackingServiceTest, ADialogAnswerThatDoesNotReadLeadsToTheSystemPrompt) {
    settings->isAppTrackingStartsNativeNew = false;
    settings->appTrackingOkButton = "Continue";
    Script({{"dialogAnswers", {"yes"}}, {"status", "3"}});
    service.Show(Collect());
    Answer();
    Answer();
    EXPECT_EQ(TermsOpened(), 0);
    EXPECT_EQ(Messages(AppTrackingService::kTag),
              std::vector<std::string>{"Popup Result : NotDetermined"});
    EXPECT_EQ(Messages("NativePopup").size(), 1u) << "the odd answer is logged";
    EXPECT_EQ(sdk::Record::Lines()[0]["granted"], "Continue");
    EXPECT_EQ(results, std::vector<AppTrackingResult>{AppTrackingResult::Authorized})
        << "only the system prompt grants";
}

TEST_F(AppTrackingServiceTest, OnePromptAtATimeAndEachAnswerGoesOutOnce) {
    service.Show(Collect());
    // While a prompt is up, this call opens no second one and logs one message. It must not
    // replace the waiting callback with its own empty one either, or results would stay empty
    // after Answer.
    service.Show();
    EXPECT_EQ(Messages(AppTrackingService::kTag).size(), 1u);
    Answer();
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(PromptCalls(),
              (std::vector<std::string>{"RequestAuthorization", "AuthorizationAnswered"}));

    service.Show();  // no callback: the last one is not called again
    Answer();
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(AppTrackingServiceTest, AnAnswerAfterTheServiceIsGoneIsIgnored) {
    // A service of its own, since the fixture's member lives as long as the test. The prompt
    // object outlives it, and a late answer must reach neither the callback nor the preferences.
    auto gone = std::make_unique<AppTrackingService>();
    gone->Show(Collect());
    gone.reset();
    Answer();
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(Stored());
    EXPECT_EQ(GameObject::Find("iOSAppTrackingPopup"), nullptr) << "the prompt object still ends";
}

// The title takes in the product name from SetUp. The two-argument form replaces the granted and
// denied texts, in that order, and keeps the title.
TEST_F(AppTrackingServiceTest, ThePromptTexts) {
    const NativePopupConfig defaults;
    EXPECT_EQ(defaults.MockPopup.title,
              "To play \"Lumo Run\" you must agree to the Terms and Use from the developer of "
              "this app.");
    EXPECT_EQ(defaults.MockPopup.message, "I agree to the Terms & Use");
    EXPECT_EQ(defaults.MockPopup.grantedText, "Agree");
    EXPECT_EQ(defaults.MockPopup.deniedText, "Terms & Use");
    const NativePopupConfig custom("Yes", "Read");
    EXPECT_EQ(custom.MockPopup.title, defaults.MockPopup.title);
    EXPECT_EQ(custom.MockPopup.grantedText, "Yes");
    EXPECT_EQ(custom.MockPopup.deniedText, "Read");
}

TEST_F(AppTrackingServiceTest, TheFactoriesMakeTheAskingObjects) {
    using namespace Lumoworks::Framework::Consent;
    std::optional<AppTrackingResult> dialog, prompt;
    Script({{"dialogAnswers", {"1"}}, {"status", "1"}});
    // The factories are temporaries, gone after these statements, while the objects they made stay
    // in the world. Both prompts run side by side, so one Answer serves both, and the same "1"
    // means Denied to the dialog and Restricted to the system prompt.
    NativePopupFactory("T", "M", "G", "D").Initialize([&](AppTrackingResult r) { dialog = r; });
    AppTrackingPopupFactory().Initialize([&](AppTrackingResult r) { prompt = r; });
    EXPECT_NE(GameObject::Find(NativePopup::kObjectName), nullptr);
    EXPECT_NE(GameObject::Find(AppTrackingPopup::kObjectName), nullptr);
    Answer();
    EXPECT_EQ(dialog, AppTrackingResult::Denied);
    EXPECT_EQ(prompt, AppTrackingResult::Restricted);
    EXPECT_EQ(sdk::Record::Lines()[0]["title"], "T");
    EXPECT_FALSE(Stored()) << "the objects store nothing themselves";
}

}  // namespace
