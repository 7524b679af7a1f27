/*
 * Checks a settings record by walking a described tree of its members. Each member's marks are
 * tested against its value, nested records are checked by recursion, and their errors are merged
 * into one flat result grouped by type name. ValidationReport() turns that result into text.
 */
#include "framework/settings_validator.h"

#include <algorithm>

namespace Lumoworks::Framework {

void ValidationResult::AddError(const std::string& name, const std::string& message) {
    auto entry = std::find_if(Errors.begin(), Errors.end(),
                              [&](const auto& error) { return error.first == name; });
    // The insertion may move the vector's storage, so the iterator is taken from the result of
    // insert() and can be used on the next line.
    if (entry == Errors.end()) entry = Errors.insert(Errors.end(), {name, {}});
    entry->second.push_back(message);
}

ValidationResult SettingsValidator::Validate(const LumoFrameworkSettings& settings) {
    return ValidateInternal(DescribeFrameworkSettings(settings));
}

ValidationResult SettingsValidator::ValidateInternal(
    const std::shared_ptr<const ObjectValue>& object) {
    ValidationResult result;
    if (!object) {
        result.AddError("Object Validation", "Object is null.");
        return result;
    }
    for (const auto& [member, value] : object->members) {
        for (const auto& mark : member->marks)
            if (!mark->IsValid(value))
                result.AddError(object->typeName, mark->FormatErrorMessage(member->name));
        const auto* record = std::get_if<std::shared_ptr<const ObjectValue>>(&value);
        // Plain values end here. A member that holds a null record goes on and yields the "Object
        // is null." error.
        if (!record) continue;
        // The nested errors keep their own names, so two failing records of the same type share
        // one entry. The recursion has no other stop than the end of the tree, so a record must
        // not contain itself.
        for (const auto& [name, messages] : ValidateInternal(*record).Errors)
            for (const auto& message : messages)
                result.AddError(name, message);
    }
    return result;
}

std::string ValidationReport(const std::string& recordName, const ValidationResult& result) {
    if (result.IsValid()) return recordName + " is valid for use.";
    std::string report = recordName + " is invalid! Please check\n";
    for (const auto& [name, messages] : result.Errors) {
        report += "--" + name + "\n";
        for (const auto& message : messages)
            report += "----" + message + "\n";
    }
    return report;
}

}  // namespace Lumoworks::Framework
