#pragma once
// Checks the settings record's marked members, and those of the records they hold.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/lumo_framework_settings.h"
#include "framework/lumo_framework_settings_members.h"

namespace Lumoworks::Framework {

class ValidationResult {
  public:
    // Messages by name, names in the order they first failed.
    std::vector<std::pair<std::string, std::vector<std::string>>> Errors;

    void AddError(const std::string& name, const std::string& message);
    bool IsValid() const { return Errors.empty(); }
};

class SettingsValidator {
  public:
    static ValidationResult Validate(const LumoFrameworkSettings& settings);
    // A null object gives "Object is null." under "Object Validation".
    static ValidationResult ValidateInternal(const std::shared_ptr<const ObjectValue>& object);
};

// "<name> is valid for use.", or "<name> is invalid! Please check" with a "--" line per error
// name and a "----" line per message.
std::string ValidationReport(const std::string& recordName, const ValidationResult& result);

}  // namespace Lumoworks::Framework
