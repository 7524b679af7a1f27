#pragma once
// The popup shown while play needs a connection: it closes itself once the connection is back.

#include "presentation/base_popup.h"
#include "tasks/routine.h"

namespace Lumoworks::PopupSystem {

class NoInternetPopup : public BasePopup {
  public:
    // Seconds of unscaled time between two reachability checks.
    static constexpr float kCheckInterval = 0.5f;

    // Bound to the close button; closes also without a connection.
    void OnCloseButtonPressed();

  protected:
    void PreAppear() override;

  private:
    tasks::Task<> CheckInternet();

    tasks::Routine internetCheckRoutine;
};

}  // namespace Lumoworks::PopupSystem
