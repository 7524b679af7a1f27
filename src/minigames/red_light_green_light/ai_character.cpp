/*
 * Runs a computer runner as a set of routines beside the frame update. StartAI launches StartRun,
 * which moves off after a delay and goes on into TryStop, and RotateRandomly, which sways the
 * heading. TryStop hands over to TryMove when it stops the runner, and TryMove can start TryStop
 * again, so the two alternate through the lights. They share characterState: each loop ends when
 * the state it waits in is left. Reaching the finish platform starts Finish.
 */
#include "minigames/red_light_green_light/ai_character.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "minigames/red_light_green_light/finish_platform.h"
#include "minigames/red_light_green_light/radar.h"
#include "minigames/red_light_green_light/red_light_green_light_mini_game_handler.h"
#include "physics/collider.h"
#include "tasks/awaitables.h"
#include "tasks/routine.h"
#include "tween/value_tweens.h"

namespace Lumoworks::MiniGames::RedLightGreenLight {

namespace {

// Green time left below which a careful runner stops.
constexpr float kStopBefore = 0.2f;

// Draws whole milliseconds and returns seconds, so a draw of 2500 gives 2.5.
float RandomMilliseconds(int from, int until) {
    return static_cast<float>(engine::Random::Range(from, until)) / 1000.0f;
}

}  // namespace

void AICharacter::SetAICharacterSettings(std::shared_ptr<AICharacterSettings> value) {
    settings = std::move(value);
}

void AICharacter::RandomizeVisual(std::shared_ptr<engine::Mesh> targetMesh) {
    if (baseMesh) baseMesh->SetSharedMesh(std::move(targetMesh));
}

void AICharacter::Init(RedLightGreenLightMiniGameHandler* handler) {
    CharacterBase::Init(handler);
    // Without a handler the radar is null, and TryStop then never stops the runner.
    radar = handler ? handler->radar.get() : nullptr;
}

// The defaults are static, so the returned reference stays valid when no settings were given.
const AICharacterSettings& AICharacter::Settings() {
    static const AICharacterSettings defaults;
    return settings ? *settings : defaults;
}

float AICharacter::RandomSpeed() {
    return engine::Random::Range(Settings().minSpeed, Settings().maxSpeed);
}

void AICharacter::StartAI() {
    tasks::StartRoutine(*this, StartRun());
    tasks::StartRoutine(*this, RotateRandomly());
}

void AICharacter::Update() {
    CharacterBase::Update();
    Rotate({rotateTarget.x, rotateTarget.y});
}

void AICharacter::OnDisable() {
    // Ends RotateRandomly at its next loop check, not at once.
    canRotate = false;
}

tasks::Task<> AICharacter::StartRun() {
    co_await tasks::Seconds(RandomMilliseconds(2000, 3500));
    Move(RandomSpeed());
    co_await TryStop();
}

tasks::Task<> AICharacter::TryStop() {
    // Rolled once for the whole stretch of running, not per frame, which would make a stop almost
    // certain over many frames. With a stopChance of 70, a roll of 40 stops and one of 85 runs on.
    const int roll = engine::Random::Range(0, 100);
    while (characterState == CharacterState::Moving) {
        if (radar && radar->RemainingTimeForRunTheRadar() < kStopBefore &&
            roll <= Settings().stopChance) {
            Stop(true);
            // Started after Stop because TryMove's loop runs only in the Frezee state.
            tasks::StartRoutine(*this, TryMove());
        }
        co_await tasks::NextFrame();
    }
}

tasks::Task<> AICharacter::TryMove() {
    const int roll = engine::Random::Range(0, 100);
    float waited = 0;
    const float early = engine::Random::Range(1.0f, 3.0f);
    // Copied when the runner stops, so a later change of the radar's interval does not alter this
    // wait; without a radar or interval the default values serve.
    TimeInterval interval =
        radar && radar->currentTimeInterval ? *radar->currentTimeInterval : TimeInterval{};
    const float redHold = interval.startRedLightDuration + interval.radarObjectMovementTime;
    const float speed = RandomSpeed();
    const float greenWait = interval.startGreenLightDuration + kStopBefore;
    const bool waitsForGreen = roll <= Settings().moveChance;
    while (characterState == CharacterState::Frezee) {
        waited += engine::Time::deltaTime();
        // With a red duration of 3 and a movement time of 0.5, redHold is 3.5 and a patient runner
        // sets off after 4.5 seconds.
        if (waitsForGreen && waited >= redHold + 1) {
            Move(speed);
            // Holds back the next stop check after setting off, so TryStop does not begin watching
            // the radar straight away.
            co_await tasks::Seconds(greenWait);
            tasks::StartRoutine(*this, TryStop());
        } else if (!waitsForGreen && waited > early) {
            Move(speed);
        }
        co_await tasks::NextFrame();
    }
}

tasks::Task<> AICharacter::RotateRandomly() {
    while (canRotate) {
        if (characterState == CharacterState::Moving) {
            // The tween may outlive the runner, so its callbacks go through a Ref and not through
            // this.
            engine::Ref<AICharacter> self(this);
            tween::To<engine::Vector3>(
                [self] { return self ? self->rotateTarget : engine::Vector3(); },
                [self](engine::Vector3 value) {
                    if (self) self->rotateTarget = value;
                },
                engine::Vector3(engine::Random::Range(-0.3f, 0.3f), 0, 1),
                engine::Random::Range(0.5f, 2.0f))
                .SetTarget(*this);
            co_await tasks::Seconds(RandomMilliseconds(1000, 6000));
        } else {
            // Waits a frame while not running; without it the loop would spin forever inside one
            // frame.
            co_await tasks::NextFrame();
        }
    }
}

void AICharacter::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->GetComponent<FinishPlatform>()) return;
    // The trigger callback cannot await, so the finish runs on as a routine bound to this runner.
    tasks::BindTo(*this, Finish()).Forget();
}

tasks::Task<> AICharacter::Finish() {
    Move(-1);
    co_await FinishRun();
}

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
