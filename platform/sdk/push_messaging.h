#pragma once
// The product-analytics SDK's push messaging: the device's push token, delivered to the
// token listeners on the SDK's background thread.
//
// Script section "pushMessaging":
//   "tokenDelay"  (seconds, 1)     unscaled time from the first listener to the token
//   "token"       (text, made up)  the token
//   "delivers"    (bool, true)     false: no token ever arrives
// Record "pushMessaging": "AddTokenListener", "TokenReceived" {token: "<set>"} (the token itself
// is never recorded).

#include <functional>
#include <string>

namespace sdk {

class PushMessaging {
  public:
    using TokenListener = std::function<void(const std::string& token)>;

    virtual ~PushMessaging() = default;

    // The listener gets the token on the SDK's background thread once it is known, and at once
    // (on that thread) when it is already known.
    virtual void AddTokenListener(TokenListener listener) = 0;

    // The SDK in use: the stand-in, unless another was set.
    static PushMessaging& Get();
    // nullptr: the stand-in again. A world reset also goes back to the stand-in.
    static void Use(PushMessaging* sdk);
};

}  // namespace sdk
