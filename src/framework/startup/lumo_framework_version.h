#pragma once

#include <array>

namespace Lumoworks::Framework {

struct LumoFrameworkVersion {
    // Sent as a crash-reporting key when start-up reaches the game.
    static constexpr const char* VERSION = "2.4.16";
    // For editor tooling only: the dependency-injection package's container type, by which the
    // tooling tells whether the package is present.
    static constexpr const char* DEPENDENCY_INJECTION_TYPE = "di::Container";
    // For editor tooling only: the asset folders of the framework and its SDKs.
    static constexpr std::array<const char*, 7> ASSET_FOLDERS = {
        "Assets/Lumoworks/Framework",
        "Assets/Lumoworks/SDKs/Mediation",
        "Assets/Lumoworks/SDKs/HeaderBidding",
        "Assets/Lumoworks/SDKs/ProductAnalytics",
        "Assets/Lumoworks/SDKs/ProgressionAnalytics",
        "Assets/Lumoworks/SDKs/Attribution",
        "Assets/Lumoworks/SDKs/Social",
    };
};

}  // namespace Lumoworks::Framework
