/*
 * Forwards calls to the crash reporting SDK while one static flag is on and drops them otherwise.
 * The two level setters go through SetCustomKey, which tests the flag for them.
 */
#include "framework/analytics/crash_reporting_wrapper.h"

#include "sdk/advertising_id.h"
#include "sdk/crash_reporting.h"

namespace Lumoworks::Framework::Analytics {

void CrashReportingWrapper::InitKeys(bool hasConsent) {
    if (!_isEnabled || !hasConsent) return;
    sdk::AdvertisingId::Get().Request([](const std::string& id, bool, const std::string& error) {
        // An error or an empty identifier leaves the user id as it was. The answer may come after
        // InitKeys has returned, so callers cannot count on the id being set by then.
        if (error.empty() && !id.empty()) sdk::CrashReporting::Get().SetUserId(id);
    });
}

void CrashReportingWrapper::SetLevelKey(int levelNumber) {
    SetCustomKey("levelNumber", std::to_string(levelNumber));
}

void CrashReportingWrapper::SetLevelIdKey(const std::string& levelId) {
    SetCustomKey("levelId", levelId);
}

void CrashReportingWrapper::SetCustomKey(const std::string& key, const std::string& value) {
    if (_isEnabled) sdk::CrashReporting::Get().SetCustomKey(key, value);
}

void CrashReportingWrapper::Log(const std::string& message) {
    if (_isEnabled) sdk::CrashReporting::Get().Log(message);
}

void CrashReportingWrapper::LogException(const std::exception& exception) {
    if (_isEnabled) sdk::CrashReporting::Get().LogException(exception);
}

}  // namespace Lumoworks::Framework::Analytics
