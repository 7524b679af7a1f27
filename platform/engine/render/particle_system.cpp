/*
 * Runs a particle emitter as a small state machine: Play moves it to Emitting, Stop or the end of
 * a cycle that does not loop moves it to Stopping, and it becomes Stopped when no particles are
 * left. Update passes the frame's time to Simulate, which ages and moves the living particles,
 * drops the expired ones and then lets Emit add new ones. time_ counts through the cycle and
 * emitDebt_ holds the part of a particle still owed between frames.
 */
#include "engine/render/particle_system.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    return GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        // A system that is Stopping starts a new cycle here and keeps the particles it still has
        // alive.
        if (!system->isActiveAndEnabled() || system->state_ == State::Emitting) continue;
        system->state_ = State::Emitting;
        system->time_ = 0.0f;
        system->emitDebt_ = 0.0f;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* system : Family(withChildren)) {
        // Clearing comes before the state checks, so a cleared system reaches Stopped at once
        // instead of waiting in Stopping for the next update.
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear)
            system->particles_.clear();
        if (system->state_ == State::Emitting) system->state_ = State::Stopping;
        if (system->particles_.empty()) system->state_ = State::Stopped;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->particles_.clear();
        if (system->state_ == State::Stopping) system->state_ = State::Stopped;
    }
}

void ParticleSystem::OnEnable() {
    if (main_.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    particles_.clear();
    state_ = State::Stopped;
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float deltaTime) {
    if (state_ == State::Stopped) return;
    // Living particles move before new ones are emitted, so a new particle is at age 0 and at the
    // emitter's position when the step ends.
    for (Particle& p : particles_) {
        p.age += deltaTime;
        p.position += p.velocity * deltaTime;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (state_ == State::Emitting) {
        // Without looping, the last step is cut to what is left of the cycle: at 4.9 of 5 seconds,
        // a step of 0.25 emits for 0.1 only.
        float emitting =
            main_.loop ? deltaTime : std::clamp(main_.duration - time_, 0.0f, deltaTime);
        Emit(emitting);
        time_ += deltaTime;
        // A duration of 0 is handled apart because fmod by zero gives NaN. Looping then emits
        // without a break; otherwise emission ends in the first step.
        if (main_.duration <= 0.0f) {
            time_ = 0.0f;
            if (!main_.loop) state_ = State::Stopping;
        } else if (time_ >= main_.duration) {
            if (main_.loop) {
                // The overshoot is kept, so cycles do not drift: 5.1 of 5 seconds goes on at 0.1.
                time_ = std::fmod(time_, main_.duration);
            } else {
                time_ = main_.duration;
                state_ = State::Stopping;
            }
        }
    }
    // Checked last, so a system that ended its cycle in this very step with nothing alive stops
    // now.
    if (state_ == State::Stopping && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::Emit(float seconds) {
    if (!emission_.enabled || main_.startLifetime <= 0.0f) return;
    float rate = emission_.rateOverTime;
    // A NaN or infinite rate would stay in emitDebt_ and spoil later frames as well.
    if (!std::isfinite(rate)) {
        Log::Warning(name() + ": the emission rate is not a number; nothing is emitted");
        return;
    }
    // At 10 per second, a step of 0.25 adds 2.5: two particles are due and 0.5 stays for the next
    // step, which then has 3.
    emitDebt_ += std::max(rate, 0.0f) * seconds;
    // Emit what is due at once, at most up to the cap; only the fraction carries over.
    double due = std::floor(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    // Particles due beyond the free room are dropped, not owed. Taking the minimum before the cast
    // also keeps a huge count within the range of int.
    double room = std::max(0, main_.maxParticles - particleCount());
    for (int i = 0, n = static_cast<int>(std::min(due, room)); i < n; ++i)
        EmitOne();
}

void ParticleSystem::EmitOne() {
    // A uniform direction: a height on the axis and an angle around it.
    float z = random_.Range(-1.0f, 1.0f);
    float angle = random_.Range(0.0f, 2.0f * Mathf::PI);
    // The radius of the unit sphere's circle at height z: 0.6 gives 0.8, so the direction has
    // length 1. The max keeps rounding from passing a negative number to sqrt.
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    Vector3 direction(r * std::cos(angle), r * std::sin(angle), z);
    Particle p;
    p.position = transform()->position();
    p.velocity = direction * main_.startSpeed;
    p.color = main_.startColor;
    p.size = main_.startSize;
    p.lifetime = main_.startLifetime;
    particles_.push_back(p);
}

}  // namespace engine
