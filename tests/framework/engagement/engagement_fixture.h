#pragma once
// A fresh world per test, the framework logger's lines by tag, and the virtual clock run by
// seconds.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "framework/lumo_log.h"
#include "support/world_fixture.h"

namespace testsupport {

class EngagementTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        token = Lumoworks::Framework::LumoLog::OnLog.Subscribe(
            [this](std::string tag, std::string message) {
                lines.emplace_back(std::move(tag), std::move(message));
            });
    }
    void TearDown() override {
        Lumoworks::Framework::LumoLog::OnLog.Unsubscribe(token);
        WorldTest::TearDown();
    }

    // The messages logged under the tag, in order.
    std::vector<std::string> Messages(const std::string& tag) const {
        std::vector<std::string> out;
        for (const auto& [lineTag, message] : lines)
            if (lineTag == tag) out.push_back(message);
        return out;
    }

    // Runs frames until the unscaled seconds have passed.
    static void RunSeconds(double seconds) {
        const double end = engine::Time::unscaledTimeAsDouble() + seconds;
        engine::World::RunUntil(
            [end] { return engine::Time::unscaledTimeAsDouble() >= end - 1e-6; });
    }

    engine::LogCapture capture;  // keeps the test output quiet
    std::vector<std::pair<std::string, std::string>> lines;

  private:
    engine::EventToken token = 0;
};

}  // namespace testsupport
