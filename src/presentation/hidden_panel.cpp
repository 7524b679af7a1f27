/*
 * Each PostAppear launches a detached wait bound to the panel, which ends in a Disappear with the
 * extensions' own timings.
 */
#include "presentation/hidden_panel.h"

#include "tasks/awaitables.h"
#include "tasks/routine.h"

namespace Lumoworks::PanelSystem {

namespace {
tasks::Task<> HideLater(engine::Ref<HiddenPanel> panel) {
    co_await tasks::Seconds(10.0f);
    // The panel may be destroyed during the wait.
    if (panel) panel->Disappear();
}
}  // namespace

void HiddenPanel::PostAppear() {
    BasePanel::PostAppear();
    tasks::BindTo(*this, HideLater(engine::Ref<HiddenPanel>(this))).Forget();
}

}  // namespace Lumoworks::PanelSystem
