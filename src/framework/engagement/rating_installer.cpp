/*
 * Registers a factory that builds the rating service in two steps, default construction and then
 * Construct with the resolved settings; Initialize is left to the caller.
 */
#include "framework/engagement/rating_installer.h"

#include "di/container.h"
#include "framework/engagement/rating_service.h"

namespace Lumoworks::Framework {

void RatingInstaller::InstallBindings(di::Container& container) {
    container.Bind<RatingService>().FromMethod([](di::Container& c) {
        auto rating = std::make_shared<RatingService>();
        rating->Construct(c.Resolve<LumoFrameworkSettings>());
        return rating;
    });
}

}  // namespace Lumoworks::Framework
