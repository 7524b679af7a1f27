#pragma once
// A fresh world for each test: no scenes, time at zero, settings at their start values, and a
// persistent data folder of its own that is removed afterwards.

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

class WorldTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The test's own data folder (empty at the start).
    const std::string& dataDir() const { return dataDir_; }

  private:
    std::string dataDir_;
};

}  // namespace testsupport
