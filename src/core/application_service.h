#pragma once
// Sets the frame rate and screen sleep once the game scene starts.

#include "core/base_service.h"

namespace Lumoworks::ApplicationSystem {

class ApplicationService : public BaseService<ApplicationService> {
  public:
    void Initialize() override;
    void DeInitialize() override;

    static bool Android();
    static bool iOS();
    // Drops cached assets that nothing uses any more.
    static void CollectGarbage();
    // 60, or 30 on a phone with a single core and a screen at most 600 pixels wide.
    static int TargetFrameRate();
};

}  // namespace Lumoworks::ApplicationSystem
