#pragma once
// A remote-configuration value as text, read as a number or a flag.

#include <cstdint>
#include <string>

namespace Lumoworks::Framework::Config {

class LumoConfigValue {
  public:
    static constexpr const char* kTruePattern = "^(1|true|t|yes|y|on)$";
    // The texts that read as false; BooleanValue reads every text but the true ones as false.
    static constexpr const char* kFalsePattern = "^(0|false|f|no|n|off|)$";

    explicit LumoConfigValue(std::string text) : text_(std::move(text)) {}

    const std::string& StringValue() const { return text_; }
    // The whole text as a decimal number; 0, with a warning, when it is none.
    int64_t LongValue() const;
    double DoubleValue() const;
    // Whether the text matches kTruePattern, ignoring case.
    bool BooleanValue() const;

  private:
    std::string text_;
};

}  // namespace Lumoworks::Framework::Config
