#pragma once
// The stand-ins' own generator (xorshift128), seeded from the script and the SDK's name, so that
// scripted sessions repeat and the game's global generator is never drawn on.

#include <cstdint>
#include <string>

namespace sdk {

class Rng {
  public:
    // Seeded with the script's seed mixed with the name.
    explicit Rng(const std::string& name);
    Rng(uint32_t seed, const std::string& name);

    uint32_t Next();
    // [min, max); min when the range is empty.
    int Range(int min, int max);
    // [min, max].
    double Range(double min, double max);
    // True with the probability (0..1).
    bool Chance(double probability);

  private:
    uint32_t x_, y_, z_, w_;
};

}  // namespace sdk
