#pragma once
// The validation marks a settings member can carry, and the values they judge.

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framework/lumo_platform_specific.h"

namespace Lumoworks::Framework {

struct ObjectValue;

// A member's value as the marks see it; a record is null when it is missing.
using MemberValue =
    std::variant<int, std::string, LumoPlatformSpecificString, std::shared_ptr<const ObjectValue>>;

class LumoValidationAttribute {
  public:
    virtual ~LumoValidationAttribute() = default;
    virtual bool IsValid(const MemberValue& value) const = 0;
    virtual std::string FormatErrorMessage(const std::string& name) const = 0;
};

// Valid when the value is not null.
class LumoRequiredAttribute : public LumoValidationAttribute {
  public:
    bool IsValid(const MemberValue& value) const override;
    std::string FormatErrorMessage(const std::string& name) const override;
};

// Valid when the value is a non-empty string, or a per-platform string whose value for the
// running platform is non-empty.
class LumoRequiredStringAttribute : public LumoValidationAttribute {
  public:
    bool IsValid(const MemberValue& value) const override;
    std::string FormatErrorMessage(const std::string& name) const override;
};

// Valid when the value is an integer within the bounds that are set, and not 0 unless CanBeZero.
class LumoRequiredIntAttribute : public LumoValidationAttribute {
  public:
    bool CanBeZero = false;

    std::optional<int> Min() const { return min; }
    void SetMin(int value) { min = value; }
    std::optional<int> Max() const { return max; }
    void SetMax(int value) { max = value; }

    bool IsValid(const MemberValue& value) const override;
    std::string FormatErrorMessage(const std::string& name) const override;
    bool IsNumberZero(int number) const { return number != 0 || CanBeZero; }

  private:
    std::optional<int> min;
    std::optional<int> max;
};

}  // namespace Lumoworks::Framework
