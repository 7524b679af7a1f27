// The SDK configuration's completion from the settings asset: the mediation-network id fields
// and nothing else.

#include "framework/ads/lumo_framework_ad_unit_setter.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads_fixture.h"
#include "engine/core/application.h"
#include "engine/io/resources.h"

namespace {

using Lumoworks::Framework::Ads::LumoFrameworkAdUnitSetter;
using nlohmann::json;

// Passes SDK configurations to OnSdkConfiguration, which changes them in place, and compares the
// result with the registered settings asset. A network's configuration maps the SDK's own keys to
// names of settings fields; the call looks each name up and puts the field's value in its place.
// The interstitial unit id is copied into adUnitId on the way. The asset has to be registered
// first, as it is read during the call.
class AdUnitSetterTest : public adstest::AdsTest {};

// The settings' mediation-network id fields: eleven per-platform strings and three strings.
const std::vector<std::string> kPlatformFields = {
    "networkAAppId", "networkAAppSignature", "networkBAppId",          "networkCAppId",
    "networkDAppId", "networkEAppId",        "networkEDistributionId", "networkFAppId",
    "networkGAppId", "networkGUserId",       "networkHAppId"};
// These fields hold one text for both platforms, so the test expects the same value on each.
const std::vector<std::string> kTextFields = {"networkIAppKey", "networkJAccountId",
                                              "networkKAppId"};

TEST_F(AdUnitSetterTest, ValuesNamingANetworkIdFieldTakeItsValueForTheRunningPlatform) {
    for (auto platform :
         {engine::RuntimePlatform::Android, engine::RuntimePlatform::IPhonePlayer}) {
        // The platform decides which half of each id is read, so it has to be set before the
        // configuration is completed.
        engine::Application::SetPlatform(platform);
        json asset = {
            {"AdUnitDetails",
             {{"InterstitialAdUnit", {{"ios", "inter-ios"}, {"android", "inter-android"}}}}}};
        sdk::MediatedNetwork network{"Net", {}};
        for (const auto& field : kPlatformFields) {
            asset[field] = {{"ios", field + "-ios"}, {"android", field + "-android"}};
            // The field name is the value and the key is made up, which shows that the lookup goes
            // by value and leaves the key alone.
            network.configuration["key-" + field] = field;
        }
        for (const auto& field : kTextFields) {
            // Plain text fields get no per-platform object; networkIAppKey is expected as
            // "networkIAppKey-text" on both passes.
            asset[field] = field + "-text";
            network.configuration["key-" + field] = field;
        }
        engine::Resources::Register("LumoFrameworkSettings", asset);
        sdk::MediationConfiguration configuration{"", {network}};
        LumoFrameworkAdUnitSetter::OnSdkConfiguration(configuration);

        const bool ios = platform == engine::RuntimePlatform::IPhonePlayer;
        // The unit id starts out empty and is filled from the asset's interstitial unit, again for
        // the running platform.
        EXPECT_EQ(configuration.adUnitId, ios ? "inter-ios" : "inter-android");
        const auto& completed = configuration.mediatedNetworks.at(0).configuration;
        // All 14 entries, 11 per platform and 3 plain, must still be there, since one whose value
        // came out empty would have been dropped.
        ASSERT_EQ(completed.size(), kPlatformFields.size() + kTextFields.size());
        for (const auto& field : kPlatformFields)
            EXPECT_EQ(completed.at("key-" + field), field + (ios ? "-ios" : "-android"));
        for (const auto& field : kTextFields)
            EXPECT_EQ(completed.at("key-" + field), field + "-text");
    }
}

TEST_F(AdUnitSetterTest, OtherValuesStayAndAnEmptyNetworkIdDropsItsKey) {
    // SocialAppId and AppleStoreId have values here, so their names staying in the configuration
    // shows that they are passed over and not merely empty. networkBAppId has a value for iOS
    // only, which makes it empty on Android, the platform of this test.
    engine::Resources::Register("LumoFrameworkSettings",
                                {{"SocialAppId", "social"},
                                 {"AppleStoreId", "store"},
                                 {"networkBAppId", {{"ios", "b-ios"}, {"android", ""}}}});
    // Five cases in one network: two names of other settings, a literal id, a network field that
    // is empty for the platform, and one that the asset does not contain at all.
    sdk::MediationConfiguration configuration{"before",
                                              {{"Net",
                                                {{"social", "SocialAppId"},
                                                 {"store", "AppleStoreId"},
                                                 {"plain", "some-id"},
                                                 {"empty", "networkBAppId"},
                                                 {"unset", "networkKAppId"}}}}};
    LumoFrameworkAdUnitSetter::OnSdkConfiguration(configuration);
    // The value "before" does not survive: once the asset exists, its unit id is copied even when
    // it is empty.
    EXPECT_EQ(configuration.adUnitId, "") << "the asset's interstitial unit id is empty";
    EXPECT_EQ(configuration.mediatedNetworks.at(0).configuration,
              (std::map<std::string, std::string>{
                  {"social", "SocialAppId"}, {"store", "AppleStoreId"}, {"plain", "some-id"}}))
        << "only network id fields are read; empty ones drop their keys";
}

TEST_F(AdUnitSetterTest, WithoutTheSettingsAssetTheConfigurationStaysAsItIs) {
    // No asset is registered in this test. The field name would be replaced or its key dropped if
    // the call went on, so both values staying shows that it stops early.
    sdk::MediationConfiguration configuration{"before", {{"Net", {{"k", "networkAAppId"}}}}};
    LumoFrameworkAdUnitSetter::OnSdkConfiguration(configuration);
    EXPECT_EQ(configuration.adUnitId, "before");
    EXPECT_EQ(configuration.mediatedNetworks.at(0).configuration.at("k"), "networkAAppId");
    // Only the presence of a log line is checked, not its text, so the wording can change freely.
    EXPECT_FALSE(Messages(LumoFrameworkAdUnitSetter::TAG).empty());
}

}  // namespace
