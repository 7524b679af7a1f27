/*
 * Carries one piece from its present position to its target and then back to the pool. Init stores
 * target, value and settings, after which either a per-frame coroutine or a chain of two tweens
 * moves the piece; both end by reporting the value and shrinking the piece, and the end of the
 * shrinking despawns it. The distorted flight and its fade run side by side and share the
 * settings: the fade lowers the magnitude that the flight reads each frame. Despawning stops
 * whatever still runs and clears the callback, so a caller has to set it for each use.
 */
#include "presentation/lumo_flow_piece.h"

#include "core/vector_extensions.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "haptics/haptics.h"
#include "pool/pool.h"
#include "tasks/awaitables.h"
#include "tween/transform_tweens.h"
#include "tween/tweens.h"

namespace Lumoworks::LumoFlow {

namespace {

// The distorted flight moves by a fixed step each frame, whatever the frame time.
constexpr float kFrameStep = 0.016666668f;
// Within this distance (squared) the piece has arrived.
constexpr float kArrivalDistanceSqr = 9;

}  // namespace

void LumoFlowPiece::Init(engine::Vector2 target, double value,
                         const DistortedMovementSettings& settings) {
    moveTarget = target;
    lumoValue = value;
    distortedMovementSettings = settings;
}

void LumoFlowPiece::Init(engine::Vector2 target, double value,
                         const TwoStepMovementSettings& settings) {
    moveTarget = target;
    lumoValue = value;
    twoStepMovementSettings = settings;
}

// Ends both coroutines and the tweens on the transform. Each start calls it first, since two
// flights at once would both write the position.
void LumoFlowPiece::StopFlight() {
    flight.Stop();
    distortionFade.Stop();
    tween::Tweens::Kill(*transform());
}

void LumoFlowPiece::DistortedMovement() {
    StopFlight();
    flight = tasks::StartRoutine(*this, DistortedFlight());
}

tasks::Task<> LumoFlowPiece::DistortedFlight() {
    engine::Transform* t = transform();
    // Zero scale hides the piece while it waits for its delay.
    t->SetLocalScale(engine::Vector3::zero());
    co_await tasks::Seconds(distortedMovementSettings.Delay);
    t->SetLocalScale(engine::Vector3::zero());
    tween::DOScale(t, 1.0f, 0.1f).SetEase(tween::Ease::InSine);
    haptics::Haptics::Play(haptics::HapticPattern::SoftImpact);
    // Started after the delay, so waiting does not use up the fade time.
    distortionFade = tasks::StartRoutine(*this, DistortionFade());

    for (int frame = 0;; ++frame) {
        engine::Vector3 local = t->localPosition();
        engine::Vector2 d = moveTarget - Vector3Extensions::xy(local);
        if (d.sqrMagnitude() <= kArrivalDistanceSqr) break;
        // A distortion that does not fade can cancel the pull: magnitude 1 pointing straight away
        // from the target gives a zero step. The limit ends such a flight, after about 5 s at 60
        // frames per second.
        if (frame >= kMaxFlightFrames) {
            t->SetLocalPosition({moveTarget.x, moveTarget.y, local.z});
            break;
        }
        // A reference, not a copy, so that the magnitude lowered by DistortionFade takes effect
        // here.
        const DistortedMovementSettings& s = distortedMovementSettings;
        // Full speed beyond 100 units, then slower in proportion to the distance. With Speed 2000
        // and no distortion a step is about 33.3 units, and about 16.7 when 50 units remain.
        engine::Vector2 step =
            engine::Mathf::Clamp01(d.magnitude() / 100) *
            (s.DistortionDirection.normalized() * s.DistortionMagnitude + d.normalized()) *
            s.Speed * kFrameStep;
        // A step as long as the rest of the way lands on the target instead of past it.
        if (step.sqrMagnitude() >= d.sqrMagnitude()) step = d;
        t->SetLocalPosition({local.x + step.x, local.y + step.y, local.z});
        co_await tasks::NextFrame();
    }
    Arrive();
}

// Overwrites the magnitude in the stored settings, so a second distorted flight needs a new Init
// to wobble again. Unlike the flight's steps, it follows real frame time.
tasks::Task<> LumoFlowPiece::DistortionFade() {
    DistortedMovementSettings& s = distortedMovementSettings;
    // Kept apart because the field itself is overwritten each frame. From 0.5 with a fade time of
    // 0.5 s, the magnitude is 0.25 after 0.25 s.
    const float base = s.DistortionMagnitude;
    const float fadeTime = s.DistortionFadeTime;
    if (!(fadeTime > 0.1f)) co_return;
    for (float timer = 0; timer < fadeTime; timer += engine::Time::deltaTime()) {
        s.DistortionMagnitude = engine::Mathf::Lerp(base, 0, timer / fadeTime);
        co_await tasks::NextFrame();
    }
    // The loop's last value lies just above zero; this removes the remainder.
    s.DistortionMagnitude = 0;
}

void LumoFlowPiece::TwoStepMovement() {
    StopFlight();
    const TwoStepMovementSettings& s = twoStepMovementSettings;
    engine::Transform* t = transform();
    // The two speeds serve as a distance: the piece spreads this many units in SpreadTime,
    // whichever length is drawn.
    float distance = engine::Random::Range(s.SpreadMinSpeed, s.SpreadMaxSpeed);
    engine::Vector2 direction = s.SpreadDirection.normalized();
    engine::Vector3 local = t->localPosition();
    engine::Vector3 spreadEnd{local.x + direction.x * distance, local.y + direction.y * distance,
                              t->position().z};

    auto spread = tween::DOLocalMove(t, spreadEnd, s.SpreadTime).SetDelay(s.Delay);
    if (s.SpreadEaseType) spread.SetEase(*s.SpreadEaseType);
    t->SetLocalScale(engine::Vector3::zero());
    auto grow = tween::DOScale(t, 1.0f, s.SpreadTime).SetDelay(s.Delay);
    if (s.SpreadEaseType) grow.SetEase(*s.SpreadEaseType);

    engine::Ref<LumoFlowPiece> self(this);
    spread.OnComplete([self] {
        if (!self) return;
        // Read again through self, because the outer reference s must not be used once
        // TwoStepMovement has returned.
        const TwoStepMovementSettings& settings = self->twoStepMovementSettings;
        engine::Vector3 end{self->moveTarget.x, self->moveTarget.y, 0};
        auto move = tween::DOLocalMove(self->transform(), end, settings.MoveTime);
        if (settings.MoveEaseType) move.SetEase(*settings.MoveEaseType);
        move.OnComplete([self] {
            if (!self) return;
            if (self->OnLumoReach) {
                auto reach = self->OnLumoReach;
                reach(self->lumoValue);
            }
            if (self && self->gameObject()->activeInHierarchy()) self->FadeOut();
        });
    });
}

void LumoFlowPiece::Arrive() {
    haptics::Haptics::Play(haptics::HapticPattern::SoftImpact);
    // Taken before the callback runs, so that it can be tested afterwards without touching a piece
    // that may be gone.
    engine::Ref<LumoFlowPiece> self(this);
    if (OnLumoReach) {
        // The callback may clear or replace itself.
        auto reach = OnLumoReach;
        reach(lumoValue);
    }
    // The callback may have taken the piece back already.
    if (self && gameObject()->activeInHierarchy()) FadeOut();
}

// Stops the growing tween first; after a very short flight it could still be running and would
// work against the shrinking.
void LumoFlowPiece::FadeOut() {
    tween::Tweens::Kill(*transform());
    engine::Ref<engine::GameObject> object(gameObject());
    tween::DOScale(transform(), 0.0f, 0.2f).SetEase(tween::Ease::OutSine).OnComplete([object] {
        if (object) pool::Pool::Despawn(object.get());
    });
}

void LumoFlowPiece::OnDespawn() {
    StopFlight();
    // FadeOut leaves the scale at zero, which would make the next use start invisible.
    transform()->SetLocalScale(engine::Vector3::one());
    OnLumoReach = nullptr;
}

}  // namespace Lumoworks::LumoFlow
