#pragma once
// The timer of one started level: when it started, in unscaled seconds.

#include <string>

namespace Lumoworks::Framework::Analytics {

class CustomDuration {
  public:
    // Starts now.
    CustomDuration(int levelIndex, std::string levelId);

    int levelIndex;
    std::string levelId;
    float startingTime;

    // Unscaled seconds since the start.
    float Duration() const;
    // The same level: same index and same id.
    bool IsEqual(const CustomDuration& other) const;
};

}  // namespace Lumoworks::Framework::Analytics
