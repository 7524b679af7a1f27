#pragma once
// The publisher framework's new-user flag, kept in the preference store.

namespace Lumoworks::Framework {

class LumoFrameworkData {
  public:
    static constexpr const char* kIsNewUserKey = "LumoFramework.IsNewUser";

    // True while the stored flag is 0 (its default).
    static bool IsNewUser();
    // Stores 1 (and saves the store): the user is no longer new.
    static void Save();
};

}  // namespace Lumoworks::Framework
