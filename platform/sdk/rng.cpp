/*
 * Turns a seed and a name into a repeatable stream of numbers; each call of Next() advances the
 * one state, so an added or dropped draw shifts the later ones.
 */
#include "sdk/rng.h"

#include "sdk/script.h"

namespace sdk {

namespace {

uint32_t Mix(uint32_t seed, const std::string& name) {
    uint32_t h = 2166136261u ^ seed;  // FNV-1a over the name, from the seed
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    return h ? h : 1;
}

}  // namespace

Rng::Rng(const std::string& name) : Rng(Script::Seed(), name) {}

Rng::Rng(uint32_t seed, const std::string& name)
    : x_(Mix(seed, name)), y_(362436069), z_(521288629), w_(88675123) {}

uint32_t Rng::Next() {
    uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ (t ^ (t >> 8));
    return w_;
}

int Rng::Range(int min, int max) {
    if (max <= min) return min;
    // The upper bound is left out: for 2 and 5 a draw of 7 gives 2 + 7 % 3 = 3.
    return min + static_cast<int>(Next() % static_cast<uint32_t>(max - min));
}

double Rng::Range(double min, double max) {
    return min + (max - min) * (Next() / 4294967295.0);
}

bool Rng::Chance(double probability) {
    return Range(0.0, 1.0) < probability;
}

}  // namespace sdk
