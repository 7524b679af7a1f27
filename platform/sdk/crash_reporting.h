#pragma once
// The product-analytics SDK's crash reporter: custom keys, the user id, log lines, non-fatal
// exceptions and the collection switch. Nothing here crashes; every call is recorded.
//
// Script section "crashReporting": no keys (the reporter only records).
// Record "crashReporting": "SetCollectionEnabled" {enabled}, "SetCustomKey" {key, value},
// "SetUserId" {userId}, "Log" {message}, "LogException" {message}. While collection is off a
// key, id, line or exception is recorded with "dropped": true.

#include <exception>
#include <string>

namespace sdk {

class CrashReporting {
  public:
    virtual ~CrashReporting() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Log(const std::string& message) = 0;
    virtual void LogException(const std::exception& exception) = 0;

    // The SDK in use: the stand-in, unless another was set.
    static CrashReporting& Get();
    // nullptr: the stand-in again. A world reset also goes back to the stand-in.
    static void Use(CrashReporting* sdk);
};

}  // namespace sdk
