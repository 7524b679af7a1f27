/*
 * Binds RatingService through a factory that gives it the resolved settings record, and marks the
 * installer by name during static initialisation.
 */
#include "framework/engagement/rating_installer.h"

#include "di/container.h"
#include "framework/engagement/rating_service.h"
#include "framework/install_lumo_framework_service_attribute.h"

namespace Lumoworks::Framework {

[[maybe_unused]] const bool kMarked = InstallLumoFrameworkServiceAttribute::Mark<RatingInstaller>();

void RatingInstaller::Install(di::Container& container) {
    container.Install<RatingInstaller>();
}

void RatingInstaller::InstallBindings(di::Container& container) {
    container.Bind<RatingService>().FromMethod([](di::Container& c) {
        auto rating = std::make_shared<RatingService>();
        // Construct only stores the record; Initialize is not called here, so the service leaves
        // the factory still disabled.
        rating->Construct(c.Resolve<LumoFrameworkSettings>());
        return rating;
    });
}

}  // namespace Lumoworks::Framework
