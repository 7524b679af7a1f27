#pragma once
// Guards the crash reporter: level keys, custom keys, the user id (the advertising identifier,
// with consent), log lines and exceptions.

#include <exception>
#include <string>

namespace Lumoworks::Framework::Analytics {

class CrashReportingWrapper {
  public:
    // With consent, asks for the advertising identifier and makes it the user id when it
    // arrives.
    static void InitKeys(bool hasConsent);
    // Custom key "levelNumber".
    static void SetLevelKey(int levelNumber);
    // Custom key "levelId".
    static void SetLevelIdKey(const std::string& levelId);
    static void SetCustomKey(const std::string& key, const std::string& value);
    static void Log(const std::string& message);
    static void LogException(const std::exception& exception);

  private:
    static inline bool _isEnabled = true;
};

}  // namespace Lumoworks::Framework::Analytics
