// The consent step: the popup when consent is needed, the callback once per popup when it closes,
// "ShouldAskForConsent", and the consent countries.

#include "framework/consent/lumo_gdpr_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/io/prefs.h"
#include "framework/consent/consent_fixture.h"
#include "sdk/script.h"

namespace {

using engine::PlayerPrefs;
using engine::World;
using Lumoworks::Framework::Consent::LumoGDPRService;
using Lumoworks::Framework::Consent::PopupGDPR;

// The popup handler and the bus come from the base fixture. The popups are real, so a consent is
// given by tapping them, and its effect is read from the callbacks, the log, the stored preference
// and the number of bus listeners.
class LumoGDPRServiceTest : public testsupport::ConsentTest {
  protected:
    void SetUp() override {
        ConsentTest::SetUp();
        // The base set-up has to run first, because it provides the bus and the handler passed in
        // here.
        service = std::make_unique<LumoGDPRService>(bus, popupHandler);
    }
    void TearDown() override {
        // The service goes before the base fixture is torn down, so its listeners leave the bus
        // while the test's objects are still in place.
        service.reset();
        ConsentTest::TearDown();
    }

    std::vector<std::string> Log() const { return Messages(LumoGDPRService::kTag); }

    std::unique_ptr<LumoGDPRService> service;
};

TEST_F(LumoGDPRServiceTest, WithoutConsentNeededTheCallbackRunsBeforeInitReturns) {
    int calls = 0;
    // No world step follows, so the count of one below proves that the callback ran inside Init
    // and was not put off to a later frame.
    service->Init([&] { ++calls; }, false);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(popupHandler->activePopups().empty());
    EXPECT_EQ(Log(), std::vector<std::string>{"User is not Applicable for GDPR."});
    EXPECT_TRUE(service->shouldAskForConsent()) << "nothing asked, nothing recorded";
    service->Init(nullptr, false);  // no callback: nothing to run
}

TEST_F(LumoGDPRServiceTest, TheConsentPopupClosingCompletesTheStepOnce) {
    EXPECT_TRUE(service->shouldAskForConsent());
    // The answer "should ask" is a default for a missing key. Reading it must not write the key,
    // or a fresh install could no longer be told from a recorded choice.
    EXPECT_FALSE(PlayerPrefs::HasKey(LumoGDPRService::kShouldAskForConsentKey));
    int calls = 0;
    service->Init([&] { ++calls; }, true);
    EXPECT_EQ(Log(),
              std::vector<std::string>{
                  "User is applicable for GDPR. Need to get consent. Showing Consent Popup."});
    ASSERT_EQ(OpenConsentPopups().size(), 1u);
    // The popup needs one frame to start before its controls can be tapped.
    World::Step();
    PopupGDPR* popup = OpenConsentPopups()[0];
    TapOk(popup);
    EXPECT_EQ(calls, 0) << "the popup stays until both switches are on";
    Consent(popup);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(service->shouldAskForConsent());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt(LumoGDPRService::kShouldAskForConsentKey, -1), 0);

    // Another consent popup closing later (the test scene shows them) does not repeat the step.
    popupHandler->Show<PopupGDPR>(0);
    World::Step();
    Consent(OpenConsentPopups()[0]);
    EXPECT_EQ(calls, 1);
}

TEST_F(LumoGDPRServiceTest, AskedBeforeStillShowsThePopupWhenTheChainAsks) {
    // The flag is only a record for callers. Init goes by its second argument, so true shows the
    // popup even though the flag says that the user was already asked.
    service->SetShouldAskForConsent(false);
    int calls = 0;
    service->Init([&] { ++calls; }, true);
    ASSERT_EQ(OpenConsentPopups().size(), 1u) << "the flag does not stop the popup";
    World::Step();
    Consent(OpenConsentPopups()[0]);
    EXPECT_EQ(calls, 1);
}

TEST_F(LumoGDPRServiceTest, EachDialogCallsItsOwnCallback) {
    std::vector<std::string> calls;
    // Both dialogs listen on the same bus, so each listener has to recognise the close of its own
    // popup. Closing them in reverse order shows this: a listener that reacted to just any close
    // would put "first" in the list at the first consent.
    service->ShowConsentDialog([&] { calls.push_back("first"); });
    service->ShowConsentDialog([&] { calls.push_back("second"); });
    World::Step();
    auto open = OpenConsentPopups();
    ASSERT_EQ(open.size(), 2u);
    Consent(open[1]);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    Consent(open[0]);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
}

TEST_F(LumoGDPRServiceTest, APopupGoneWithoutClosingNeverCallsBack) {
    // Other listeners may already be on the bus, so the test compares with this starting count and
    // not with zero.
    const int listeners = bus->Count();
    int calls = 0;
    service->ShowConsentDialog([&] { ++calls; });
    EXPECT_EQ(bus->Count(), listeners + 1);
    // Destroying the object skips the normal close. The popup opened next closes properly, and
    // that close must not be taken for the lost one. The listener count is checked only after it,
    // so the test does not pin down when exactly the listener is dropped.
    engine::Destroy(OpenConsentPopups()[0]->gameObject());
    World::Step();
    popupHandler->Show<PopupGDPR>(0);
    World::Step();
    Consent(OpenConsentPopups()[0]);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(bus->Count(), listeners) << "its listener is dropped";
}

TEST_F(LumoGDPRServiceTest, WithoutAPopupTemplateNothingListens) {
    // The factory gets null in place of its templates, so Show has nothing to create and logs one
    // message under the handler's tag.
    popupHandler = std::make_shared<Lumoworks::Framework::LumoPopupHandler>(
        bus, Lumoworks::Framework::LumoPopupHandler::Settings{},
        std::make_shared<Lumoworks::Framework::LumoPopupFactory>(bus, nullptr, nullptr, nullptr));
    // The service from SetUp was built with the earlier handler, so a new one is needed. The
    // listeners are counted after the swap, which keeps the old service out of the comparison.
    service = std::make_unique<LumoGDPRService>(bus, popupHandler);
    const int listeners = bus->Count();
    service->ShowConsentDialog([] {});
    EXPECT_EQ(bus->Count(), listeners);
    EXPECT_EQ(Messages(Lumoworks::Framework::LumoPopupHandler::kTag).size(), 1u);
}

TEST_F(LumoGDPRServiceTest, ADestroyedServiceStopsListening) {
    const int listeners = bus->Count();
    int calls = 0;
    service->ShowConsentDialog([&] { ++calls; });
    // The popup outlives the service here. Its later close must not reach the callback, which the
    // service held.
    service.reset();
    EXPECT_EQ(bus->Count(), listeners);
    World::Step();
    Consent(OpenConsentPopups()[0]);
    EXPECT_EQ(calls, 0);
}

TEST_F(LumoGDPRServiceTest, TheConsentCountries) {
    // The United Kingdom is listed under both "UK" and "GB", so either spelling counts.
    const std::vector<std::string> applicable = {
        "AT", "BE", "BG", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GR", "HR", "HU",
        "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "UK", "GB"};
    for (const std::string& country : applicable) {
        service->userCountry = country;
        EXPECT_TRUE(service->IsGdprApplicable()) << country;
    }
    // The match is exact: "de" fails on its case and "GBR" on its length, although "DE" and "GB"
    // are in the list. An empty country does not count as applicable.
    for (const std::string country : {"US", "TR", "NO", "de", "", "GBR"}) {
        service->userCountry = country;
        EXPECT_FALSE(service->IsGdprApplicable()) << country;
    }
    // The loop left "GBR" in userCountry, yet the result is "US", so this call does not just hand
    // back the field. A scripted "fr" comes back in upper case, which the case-sensitive country
    // check depends on.
    EXPECT_EQ(service->GetUserCountry(), "US");
    sdk::Script::Set({{"region", {{"country", "fr"}}}});
    EXPECT_EQ(service->GetUserCountry(), "FR");
}

}  // namespace
