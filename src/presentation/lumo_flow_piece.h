#pragma once
// One flying piece of a reward flow: borrowed from the object pool, it flies to a canvas
// position, hands its value over on arrival, shrinks away and goes back to the pool.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "pool/poolable.h"
#include "presentation/lumo_flow_movement_settings.h"
#include "tasks/routine.h"
#include "tasks/task.h"

namespace Lumoworks::LumoFlow {

class LumoFlowPiece : public engine::Component, public pool::IPoolable {
  public:
    // The target, a position in the parent canvas.
    engine::Vector2 moveTarget;
    // The currency this piece carries.
    double lumoValue = 0;
    DistortedMovementSettings distortedMovementSettings;
    TwoStepMovementSettings twoStepMovementSettings;
    // Called with lumoValue when the piece arrives.
    std::function<void(double)> OnLumoReach;

    // A distorted flight that has not arrived after this many frames lands on its target.
    static constexpr int kMaxFlightFrames = 300;

    void Init(engine::Vector2 target, double value, const DistortedMovementSettings& settings);
    void Init(engine::Vector2 target, double value, const TwoStepMovementSettings& settings);
    // Starts the flight of the matching settings.
    void DistortedMovement();
    void TwoStepMovement();

    void OnSpawn() override {}
    void OnDespawn() override;

  private:
    tasks::Task<> DistortedFlight();
    tasks::Task<> DistortionFade();
    void Arrive();
    void FadeOut();
    void StopFlight();

    tasks::Routine flight;
    tasks::Routine distortionFade;
};

}  // namespace Lumoworks::LumoFlow
