#pragma once
// The attribution SDK: started with the app token, it takes event tokens, ad revenue from the
// mediation SDK's impression data and the device's push token, and gives the device id.
//
// Script section "attribution":
//   "deviceId"  (text, made up)  the device id given once the SDK has started
// Record "attribution": "Start" {appToken: "<set>" or "<missing>", environment, logLevel,
// allowSuppressLogLevel, preinstallTracking, started} (the token itself is never recorded),
// "TrackEvent" {event}, "TrackAdRevenue" {source, revenue, currency, network, format},
// "SetPushToken" {pushToken: "<set>"}, "RegisterAppForAdNetworkAttribution",
// "UpdateConversionValue" {value}. A call made before a successful start, or ad revenue whose
// payload is not a JSON object, is recorded with "dropped" and the reason; the two ad-network
// calls (the system's, on iOS) need no start.
//
// TrackAdRevenue and SetPushToken may be called from any thread.

#include <string>

namespace sdk {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Info, Warning, Error, Suppress };

const char* ToString(AttributionEnvironment environment);
const char* ToString(AttributionLogLevel level);

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    // Suppress is honoured only with this permission (else Error is used).
    bool allowSuppressLogLevel = false;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool preinstallTracking = false;
};

class Attribution {
  public:
    // The ad-revenue source of the mediation SDK's impression data.
    static constexpr const char* kAdRevenueSourceMediation = "mediation";

    virtual ~Attribution() = default;

    // An empty app token leaves the SDK unstarted (logged).
    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackEvent(const std::string& eventToken) = 0;
    // payload: the impression JSON ("publisher_revenue", "currency", "network_name",
    // "adunit_format", ...).
    virtual void TrackAdRevenue(const std::string& source, const std::string& payload) = 0;
    // "" until the SDK has started.
    virtual std::string GetDeviceId() = 0;
    virtual void SetPushToken(const std::string& token) = 0;
    // The iOS ad network's attribution: registering the app, and the 0 to 63 conversion value.
    virtual void RegisterAppForAdNetworkAttribution() = 0;
    virtual void UpdateConversionValue(int value) = 0;

    // The SDK in use: the stand-in, unless another was set.
    static Attribution& Get();
    // nullptr: the stand-in again. A world reset also goes back to the stand-in.
    static void Use(Attribution* sdk);
};

}  // namespace sdk
