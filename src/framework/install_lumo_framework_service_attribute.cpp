/*
 * Keeps a map from a type's unqualified name to its static Install function. Static initialisers
 * fill it through Mark, and InvokeInstaller looks a name up later and runs what it finds.
 */
#include "framework/install_lumo_framework_service_attribute.h"

#include <map>

#include "engine/core/log.h"

namespace Lumoworks::Framework {

namespace {

// Filled while the program starts, read afterwards.
std::map<std::string, InstallLumoFrameworkServiceAttribute::InstallMethod, std::less<>>& Marked() {
    // A function-local static is built on first use, so a mark works whichever source file's
    // static initialisers run first.
    static std::map<std::string, InstallLumoFrameworkServiceAttribute::InstallMethod, std::less<>>
        marked;
    return marked;
}

}  // namespace

bool InstallLumoFrameworkServiceAttribute::Add(std::string qualifiedName, InstallMethod install) {
    // Cuts at the last separator: "Lumoworks::Framework::RatingInstaller" is stored as
    // "RatingInstaller". Two types that differ only by namespace therefore compete for one entry.
    const auto separator = qualifiedName.rfind("::");
    std::string name =
        separator == std::string::npos ? qualifiedName : qualifiedName.substr(separator + 2);
    return Marked().emplace(std::move(name), install).second;
}

InstallLumoFrameworkServiceAttribute::InstallMethod InstallLumoFrameworkServiceAttribute::Find(
    std::string_view typeName) {
    const auto it = Marked().find(typeName);
    return it == Marked().end() ? nullptr : it->second;
}

void InvokeInstaller(std::string_view installerType, di::Container& container) {
    if (auto install = InstallLumoFrameworkServiceAttribute::Find(installerType)) {
        install(container);
        return;
    }
    engine::Log::Error("Method of " + std::string(installerType) + " is missing");
}

}  // namespace Lumoworks::Framework
