/*
 * Judges member values by the variant alternative they hold and words the message for a failed
 * mark.
 */
#include "framework/lumo_validation_attributes.h"

namespace Lumoworks::Framework {

bool LumoRequiredAttribute::IsValid(const MemberValue& value) const {
    const auto* record = std::get_if<std::shared_ptr<const ObjectValue>>(&value);
    // Only a null record fails; numbers and strings pass here, even empty ones.
    return !record || *record;
}

std::string LumoRequiredAttribute::FormatErrorMessage(const std::string& name) const {
    return "The " + name + " is null.";
}

bool LumoRequiredStringAttribute::IsValid(const MemberValue& value) const {
    if (const auto* text = std::get_if<std::string>(&value)) return !text->empty();
    // On Android an empty android text fails even if iOS is filled.
    if (const auto* perPlatform = std::get_if<LumoPlatformSpecificString>(&value))
        return !perPlatform->Value().empty();
    return false;
}

std::string LumoRequiredStringAttribute::FormatErrorMessage(const std::string& name) const {
    return "The " + name + " is empty or null.";
}

bool LumoRequiredIntAttribute::IsValid(const MemberValue& value) const {
    const auto* number = std::get_if<int>(&value);
    if (!number) return false;
    // Bounds are inclusive: with 1 and 5 set, 5 passes and 6 fails.
    if (min && *number < *min) return false;
    if (max && *number > *max) return false;
    // True means acceptable: 0 needs CanBeZero even when it lies within the bounds.
    return IsNumberZero(*number);
}

std::string LumoRequiredIntAttribute::FormatErrorMessage(const std::string& name) const {
    return "The " + name + " does not fit given conditions";
}

}  // namespace Lumoworks::Framework
