/*
 * Builds the analytics services for a test, moves virtual time forward frame by frame and filters
 * what the SDK record and the framework log have collected. MakeServices creates the reach-level
 * handler and the analytics service before constructing either, because each is handed the other.
 * The same settings object goes to both and to remote configuration, so a test that changes it
 * reaches all three.
 */
#include "analytics_fixture.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "framework/lumo_log.h"
#include "sdk/record.h"
#include "sdk/remote_config.h"
#include "sdk/scheduler.h"

namespace analyticstest {

using namespace Lumoworks::Framework;

void AnalyticsTest::SetUp() {
    WorldTest::SetUp();
    logToken_ = LumoLog::OnLog.Subscribe([this](std::string tag, std::string message) {
        frameworkLog.emplace_back(std::move(tag), std::move(message));
    });
    MakeServices();
}

// The log callback holds this fixture, so it is removed first; the services go before the world
// they ran in.
void AnalyticsTest::TearDown() {
    LumoLog::OnLog.Unsubscribe(logToken_);
    remote.reset();
    analytics.reset();
    WorldTest::TearDown();
}

// Calling this again also replaces the settings, so changes a test made to the old copy are lost.
void AnalyticsTest::MakeServices() {
    settings = std::make_shared<LumoFrameworkSettings>();
    conversion = std::make_shared<Analytics::ConversionValueHandler>();
    reach = std::make_shared<Analytics::ReachLevelHandler>();
    analytics = std::make_shared<Analytics::LumoAnalytics>();
    reach->Construct(analytics, settings);
    analytics->Construct(settings, conversion, reach);
    remote = std::make_shared<Config::LumoRemoteConfig>();
    remote->Construct(settings, analytics);
}

// The last frame is cut to what is left: 0.02 s runs one step of 1/60 s and one of about 0.0033 s.
// Zero or less runs none.
void AnalyticsTest::RunFor(float seconds) {
    const float step = 1.0f / 60;
    for (float left = seconds; left > 0; left -= step) {
        engine::World::Step(std::min(step, left));
        sdk::Scheduler::DrainBackground();
    }
}

std::vector<nlohmann::json> AnalyticsTest::Lines(const std::string& sdk, const std::string& call) {
    std::vector<nlohmann::json> lines;
    for (const auto& line : sdk::Record::Lines())
        if (line["sdk"] == sdk && (call.empty() || line["call"] == call)) lines.push_back(line);
    return lines;
}

int AnalyticsTest::FrameworkLogCount(const std::string& tag, const std::string& text) const {
    return static_cast<int>(std::count_if(frameworkLog.begin(), frameworkLog.end(), [&](auto& l) {
        return l.first == tag && l.second.find(text) != std::string::npos;
    }));
}

void AnalyticsTest::ServeRemoteValues(const nlohmann::json& values) {
    const std::string path = engine::files::Join(dataDir(), "remote_config.json");
    ASSERT_TRUE(engine::files::WriteAtomic(path, values.dump()));
    sdk::RemoteConfig::SetValuesFile(path);
}

void AnalyticsTest::RegisterSettingsAsset(const nlohmann::json& document) {
    engine::Resources::Register("LumoFrameworkSettings", document);
}

}  // namespace analyticstest
