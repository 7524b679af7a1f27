#pragma once
// A value with one variant per mobile platform, read for the running platform.

#include <string>
#include <utility>

#include "engine/core/application.h"

namespace Lumoworks::Framework {

template <class T>
struct LumoPlatformSpecific {
    T iOS{};
    T android{};

    // The Android value on Android; the iOS value everywhere else, the editor included.
    const T& Value() const {
        return engine::Application::platform() == engine::RuntimePlatform::Android ? android : iOS;
    }

    // iPhone writes the iOS value; every other platform the Android one.
    void SetValue(T value, engine::RuntimePlatform platform) {
        (platform == engine::RuntimePlatform::IPhonePlayer ? iOS : android) = std::move(value);
    }

    bool operator==(const LumoPlatformSpecific&) const = default;
};

using LumoPlatformSpecificInt = LumoPlatformSpecific<int>;
// An empty string stands for no string.
using LumoPlatformSpecificString = LumoPlatformSpecific<std::string>;

}  // namespace Lumoworks::Framework
