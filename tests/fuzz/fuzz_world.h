#pragma once
// Around one input of a harness: a fresh world, quiet, whose persistent data folder and first
// asset folder are empty folders of this process, with the game's assets searched after them.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

class FreshWorld {
  public:
    FreshWorld();
    ~FreshWorld();
    FreshWorld(const FreshWorld&) = delete;
    FreshWorld& operator=(const FreshWorld&) = delete;

    // The input as the file of that name in the data folder; returns its path.
    std::string WriteData(const std::string& name, const uint8_t* data, size_t size) const;
    // The input as the asset of that name ("<name>.json" in the first asset folder).
    void WriteAsset(const std::string& name, const uint8_t* data, size_t size) const;
};

}  // namespace fuzz
