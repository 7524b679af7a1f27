#pragma once
// The device's advertising identifier, asked for asynchronously.
//
// Script section "advertisingId":
//   "supported"        (bool, true)     false: the request is refused and nothing answers
//   "delay"            (seconds, 0.1)   unscaled time until the answer, on the main thread
//   "id"               (text, made up)  the identifier
//   "trackingEnabled"  (bool, true)     whether the user allows tracking
// Record "advertisingId": "Request" {supported}, "Answer" {trackingEnabled}.

#include <functional>
#include <string>

namespace sdk {

class AdvertisingId {
  public:
    using Answer =
        std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;

    virtual ~AdvertisingId() = default;

    // False when the device cannot answer (the callback then never runs).
    virtual bool Request(Answer onAnswer) = 0;

    // The SDK in use: the stand-in, unless another was set.
    static AdvertisingId& Get();
    // nullptr: the stand-in again. A world reset also goes back to the stand-in.
    static void Use(AdvertisingId* sdk);
};

}  // namespace sdk
