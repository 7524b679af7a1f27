/*
 * Runs SettingsValidator over the record and logs its report: a failure prints at every log level,
 * a pass only at DEBUG.
 */
#include "framework/lumo_framework_settings.h"
#include "framework/settings_validator.h"

bool LumoFrameworkSettings::Validate() const {
    using namespace Lumoworks::Framework;
    const ValidationResult result = SettingsValidator::Validate(*this);
    if (result.IsValid())
        LumoLog::Log("LumoFrameworkSettings", ValidationReport(name, result));
    else
        LumoLog::LogE("LumoFrameworkSettings", ValidationReport(name, result));
    return result.IsValid();
}
