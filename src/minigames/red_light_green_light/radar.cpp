/*
 * Drives the light cycle as a chain in which each step starts the next: GreenLightCountdown runs
 * out and calls RunTheRadar, the finished turn arms the turrets and calls ResetRotation, and the
 * finished return calls StartGreenLight again. The turns share radarMovementSequence, which is
 * killed before it is replaced. Durations are read through currentTimeInterval, which points into
 * this radar's own copy of the settings, so NextRadarTimeSet can shorten them without touching the
 * shared asset.
 */
#include "minigames/red_light_green_light/radar.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/animator.h"
#include "engine/render/renderer.h"
#include "minigames/red_light_green_light/radar_scroll_bar.h"
#include "minigames/red_light_green_light/red_light_green_light_mini_game_handler.h"
#include "minigames/red_light_green_light/weapon_manager.h"
#include "tasks/awaitables.h"
#include "tasks/routine.h"
#include "tween/material_tweens.h"
#include "tween/transform_tweens.h"

namespace Lumoworks::MiniGames::RedLightGreenLight {

namespace {

constexpr float kMaxGreenTime = 60;

}  // namespace

// Only the published value is limited; the countdown keeps its own. A 90 s green light reads as 60
// until less than 60 s are left, and a last step to -0.01 reads as 0.
void Radar::SetRemainingTimeForRunTheRadar(float value) {
    remainingTimeForRunTheRadar = std::clamp(value, 0.0f, kMaxGreenTime);
}

void Radar::Init(RedLightGreenLightMiniGameHandler* handler) {
    redLightGreenLightMiniGameHandler = handler;
    if (!radarActivationTimeSetting) {
        engine::Log::Error("Radar " + name() + " has no activation time setting; it stays idle!");
        return;
    }
    radarActivationTimeSettingClone = *radarActivationTimeSetting;
    // Has to follow the copy above: the pointer leads into the optional's value, so emptying the
    // clone would leave it dangling.
    currentTimeInterval = &radarActivationTimeSettingClone->timeInterval;
    SetGroundAlpha(0);
    weaponManager = handler ? handler->weaponManager.get() : nullptr;

    radarMovementSequence.Kill();
    engine::Ref<Radar> self(this);
    radarMovementSequence = tween::NewSequence().SetTarget(*this);
    if (skin)
        radarMovementSequence.Append(
            tween::DOLocalRotate(skin.get(), {0, 0, 0}, 0.5f).SetEase(tween::Ease::Linear));
    else
        radarMovementSequence.AppendInterval(0.5f);
    // The 0.5 s before this plus 1 s here put the first green light 1.5 s after Init, with or
    // without a skin.
    radarMovementSequence.AppendInterval(1).OnComplete([self] {
        if (self) self->StartGreenLight();
    });
}

// Keeps the default colour and swaps only its alpha. Init passes 0, so the first turn has an
// invisible ground to fade in.
void Radar::SetGroundAlpha(float alpha) {
    auto material = radarGroundSkin ? radarGroundSkin->material() : nullptr;
    if (!material) return;
    engine::Color color = radarGroundDefaultColor;
    color.a = alpha;
    material->SetColor(color);
}

void Radar::StartGreenLight() {
    if (currentTimeInterval)
        tasks::StartRoutine(*this,
                            GreenLightCountdown(currentTimeInterval->startGreenLightDuration));
}

tasks::Task<> Radar::GreenLightCountdown(float totalTime) {
    float timeLeft = totalTime;
    SetRemainingTimeForRunTheRadar(timeLeft);
    if (radarScrollBar) radarScrollBar->SetScrollBarForRedLight(1, totalTime, tween::Ease::Linear);
    while (timeLeft > 0) {
        timeLeft -= engine::Time::deltaTime();
        SetRemainingTimeForRunTheRadar(timeLeft);
        co_await tasks::EndOfFrame();
    }
    RunTheRadar();
    NextRadarTimeSet();
}

// Each duration drops by its step but not below its end value: 5 s with a step of 0.5 and an end
// of 2 goes to 4.5, then 4, and stays at 2 from the sixth call on.
void Radar::NextRadarTimeSet() {
    if (!radarActivationTimeSettingClone) return;
    RadarActivationTimeSetting& setting = *radarActivationTimeSettingClone;
    TimeInterval& interval = setting.timeInterval;
    interval.startGreenLightDuration =
        std::max(interval.startGreenLightDuration - setting.reductionValueForGreenLight,
                 interval.endGreenLightDuration);
    interval.startRedLightDuration =
        std::max(interval.startRedLightDuration - setting.reductionValueForRedLight,
                 interval.endRedLightDuration);
}

void Radar::RunTheRadar() {
    if (!currentTimeInterval) return;
    const TimeInterval& interval = *currentTimeInterval;
    radarMovementSequence.Kill();
    engine::Ref<Radar> self(this);
    radarMovementSequence = tween::NewSequence().SetTarget(*this);
    // The turn is relative, and ResetRotation later adds the same angle back, so the skin returns
    // to where it began. Without a skin an interval of the same length keeps the cycle's timing.
    if (skin)
        radarMovementSequence.Append(tween::DOLocalRotate(skin.get(), {0, -interval.angleToAdd, 0},
                                                          interval.radarObjectMovementTime,
                                                          tween::RotateMode::Beyond360)
                                         .SetRelative()
                                         .SetEase(interval.movementEase));
    else
        radarMovementSequence.AppendInterval(interval.radarObjectMovementTime);
    const float movementTime = interval.radarObjectMovementTime;
    radarMovementSequence
        .OnStart([self, movementTime] {
            if (!self || !self->radarGroundSkin) return;
            self->radarGroundSkin->gameObject()->SetActive(true);
            tween::DOColor(self->radarGroundSkin->material(), self->radarGroundDefaultColor,
                           movementTime);
        })
        .OnComplete([self] {
            if (!self || !self->currentTimeInterval) return;
            self->RadarActive(true);
            self->RedLightActive();
            // The red light's length is read only now, after the countdown has called
            // NextRadarTimeSet, so even the first hold is already shortened: 3 s with a step of
            // 0.2 and a lower end value holds for 2.8 s.
            const TimeInterval& now = *self->currentTimeInterval;
            self->ResetRotation(now.angleToAdd, now.radarObjectMovementTime,
                                now.startRedLightDuration, now.movementEase);
        });
}

void Radar::ResetRotation(float angle, float movementTime, float waitTimeForIdle,
                          tween::Ease resetEase) {
    radarMovementSequence.Kill();
    engine::Ref<Radar> self(this);
    // The delay is the red light itself. The turrets stay armed through it, and OnStart disarms
    // them as the doll begins to turn back, not when it has finished.
    radarMovementSequence = tween::NewSequence().SetTarget(*this).SetDelay(waitTimeForIdle);
    if (skin)
        radarMovementSequence.Append(tween::DOLocalRotate(skin.get(), {0, angle, 0}, movementTime,
                                                          tween::RotateMode::Beyond360)
                                         .SetRelative()
                                         .SetEase(resetEase));
    else
        radarMovementSequence.AppendInterval(movementTime);
    radarMovementSequence
        .OnStart([self] {
            if (!self) return;
            if (self->radarScrollBar)
                self->radarScrollBar->SetScrollBarForGreenLight(0, 0, tween::Ease::Linear);
            self->RadarActive(false);
            self->GreenLightActive();
        })
        .OnComplete([self] {
            if (!self) return;
            if (self->radarGroundSkin) {
                engine::Ref<engine::GameObject> ground = self->radarGroundSkin->gameObject();
                tween::DOFade(self->radarGroundSkin->material(), 0, 0.25f).OnComplete([ground] {
                    if (ground) ground->SetActive(false);
                });
            }
            self->StartGreenLight();
        });
}

// The flag follows the light even when there is no weapon manager to arm.
void Radar::RadarActive(bool active) {
    redLightActive = active;
    if (weaponManager) weaponManager->ShootActive(active);
}

// Both flags are written together here and in GreenLightActive, so one light replaces the other in
// the animator.
void Radar::RedLightActive() {
    if (!anim) return;
    anim->SetBool("RedLight", true);
    anim->SetBool("GreenLight", false);
}

void Radar::GreenLightActive() {
    if (!anim) return;
    anim->SetBool("RedLight", false);
    anim->SetBool("GreenLight", true);
}

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
