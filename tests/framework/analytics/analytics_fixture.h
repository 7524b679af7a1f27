#pragma once
// A fresh world with the analytics services wired as the framework installer binds them: one
// settings copy, the conversion-value and reach-level handlers, the analytics service and remote
// configuration. The framework logger's lines are collected; SDK answers run on the virtual
// clock, background work finishing within the frame that started it.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "framework/analytics/conversion_value_handler.h"
#include "framework/analytics/lumo_analytics.h"
#include "framework/analytics/lumo_remote_config.h"
#include "framework/analytics/reach_level_handler.h"
#include "framework/lumo_framework_settings.h"
#include "support/world_fixture.h"

namespace analyticstest {

class AnalyticsTest : public testsupport::WorldTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // New services over the same preference store, as on the next start of the app.
    void MakeServices();

    // Lets unscaled (and, at time scale 1, game) time pass.
    static void RunFor(float seconds);
    // The recorded lines of that SDK (and call, when given), in order.
    static std::vector<nlohmann::json> Lines(const std::string& sdk, const std::string& call = "");
    // The framework logger's lines with the text, under the tag.
    int FrameworkLogCount(const std::string& tag, const std::string& text) const;
    // The values file served by remote configuration.
    void ServeRemoteValues(const nlohmann::json& values);
    // The settings resource that code loading it by name reads.
    static void RegisterSettingsAsset(const nlohmann::json& document);

    std::shared_ptr<LumoFrameworkSettings> settings;
    std::shared_ptr<Lumoworks::Framework::Analytics::ConversionValueHandler> conversion;
    std::shared_ptr<Lumoworks::Framework::Analytics::ReachLevelHandler> reach;
    std::shared_ptr<Lumoworks::Framework::Analytics::LumoAnalytics> analytics;
    std::shared_ptr<Lumoworks::Framework::Config::LumoRemoteConfig> remote;
    std::vector<std::pair<std::string, std::string>> frameworkLog;

  private:
    engine::EventToken logToken_ = 0;
};

}  // namespace analyticstest
