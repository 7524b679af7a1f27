#pragma once
// Particle effects: an emitter that sends simple particles (a point with a velocity, colour,
// size and lifetime) out of the object's position in every direction, updated each frame on
// scaled time. Each system draws from a generator of its own, so runs repeat exactly.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace engine {

enum class ParticleSystemStopBehavior {
    StopEmittingAndClear,  // the particles go at once
    StopEmitting,          // the particles alive live out their lifetime
};

struct Particle {
    // World space.
    Vector3 position;
    Vector3 velocity;
    Color color;
    float size = 1.0f;
    float age = 0.0f;
    float lifetime = 0.0f;
};

class ParticleSystem : public Component {
  public:
    // What each new particle starts with, and how long the system emits.
    struct MainModule {
        // Seconds of one emission cycle.
        float duration = 5.0f;
        // Starts the next cycle when one ends; otherwise emission stops after duration.
        bool loop = true;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        // Applies to particles emitted after the change.
        Color startColor = Color::white();
        // Plays whenever the component is enabled.
        bool playOnAwake = true;
        int maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        // Particles per second.
        float rateOverTime = 10.0f;
    };

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }

    // Starts emitting from the start of a cycle; a system already emitting goes on. With
    // children, every particle system below plays too. A system that is disabled or on an
    // inactive object does not play.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes the particles alive; emission goes on.
    void Clear(bool withChildren = true);

    // Emitting, or stopped with particles still alive.
    bool isPlaying() const { return state_ != State::Stopped; }
    bool isEmitting() const { return state_ == State::Emitting; }
    bool isStopped() const { return state_ == State::Stopped; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void OnEnable() override;
    // Stops and clears.
    void OnDisable() override;
    void Update() override;

  private:
    enum class State { Stopped, Emitting, Stopping };

    std::vector<ParticleSystem*> Family(bool withChildren);
    void Simulate(float deltaTime);
    // Emits what the rate gives over the seconds, up to the particle limit.
    void Emit(float seconds);
    void EmitOne();

    MainModule main_;
    EmissionModule emission_;
    State state_ = State::Stopped;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;
    std::vector<Particle> particles_;
    Random::Generator random_{0x5EED1E5};
};

}  // namespace engine
