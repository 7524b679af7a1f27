/*
 * Draws every number from a four-word xorshift state. The helpers take that state by reference, so
 * the static functions on the shared state and a Generator on its own state give the same sequence
 * for the same seed. Each draw advances the state, so adding, dropping or reordering draws changes
 * every later result.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Random::State Seeded(int seed) {
    Random::State s;
    s.s0 = static_cast<uint32_t>(seed);
    // The added 1 keeps the state from being all zero, where xorshift would stay stuck: seed 0
    // gives s0 = 0 but s1 = 1.
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

uint32_t Next(Random::State& s) {
    uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

float Unit(Random::State& s) {
    // Keeps 23 bits, which a float holds exactly, and divides by the largest such value, so 1.0
    // can come up.
    return static_cast<float>(Next(s) & 0x7FFFFFu) / 8388607.0f;
}

int IntRange(Random::State& s, int min, int max) {
    // An empty range returns without a draw, so the sequence does not advance.
    if (max <= min) return min;
    // 64-bit arithmetic keeps wide ranges from overflowing. For [-2, 3) the span is 5, and a draw
    // of 7 gives -2 + 7 % 5 = 0.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(static_cast<int64_t>(min) + Next(s) % span);
}

float FloatRange(Random::State& s, float min, float max) {
    float v = min + (max - min) * Unit(s);
    // Rounding can step past the far end when the unit value is 1.
    return min <= max ? std::clamp(v, min, max) : std::clamp(v, max, min);
}

Random::State& Global() {
    static Random::State state = Seeded(static_cast<int>(0x5eed));
    return state;
}

}  // namespace

void Random::InitState(int seed) {
    Global() = Seeded(seed);
}
Random::State Random::GetState() {
    return Global();
}
void Random::SetState(const State& state) {
    Global() = state;
}
int Random::Range(int min, int max) {
    return IntRange(Global(), min, max);
}
float Random::Range(float min, float max) {
    return FloatRange(Global(), min, max);
}
float Random::value() {
    return Unit(Global());
}

Vector2 Random::insideUnitCircle() {
    float angle = value() * 2.0f * Mathf::PI;
    // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5, whose circle
    // holds a quarter of the area.
    float radius = std::sqrt(value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 Random::onUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float angle = value() * 2.0f * Mathf::PI;
    // Evenly drawn heights give evenly spread points on a sphere.
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
    return onUnitSphere() * std::cbrt(value());
}

Quaternion Random::rotation() {
    return Quaternion(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f),
                      Range(-1.0f, 1.0f))
        .normalized();
}

Random::Generator::Generator(int seed) : state(Seeded(seed)) {}
uint32_t Random::Generator::NextUInt() {
    return Next(state);
}
int Random::Generator::Range(int min, int max) {
    return IntRange(state, min, max);
}
float Random::Generator::Range(float min, float max) {
    return FloatRange(state, min, max);
}
float Random::Generator::value() {
    return Unit(state);
}

}  // namespace engine
