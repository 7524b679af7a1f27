#pragma once
// Marks the framework's service installers, by their type's name, with their static
// Install(container), so that an installer named at run time can be run. Each installer marks
// itself where it is defined:
//
//     [[maybe_unused]] const bool kMarked = InstallLumoFrameworkServiceAttribute::Mark<X>();

#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace di {
class Container;
}

namespace Lumoworks::Framework {

class InstallLumoFrameworkServiceAttribute {
  public:
    using InstallMethod = void (*)(di::Container&);

    // Under the type's own name, without its namespaces; the first mark of a name holds.
    template <class Installer>
    static bool Mark() {
        return Add(engine::TypeName<Installer>(), &Installer::Install);
    }
    // The marked type's Install; null when no type of that name is marked.
    static InstallMethod Find(std::string_view typeName);

  private:
    static bool Add(std::string qualifiedName, InstallMethod install);
};

// Runs the installer type's Install with the container, or logs "Method of <type> is missing".
void InvokeInstaller(std::string_view installerType, di::Container& container);

}  // namespace Lumoworks::Framework
