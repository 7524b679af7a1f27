#pragma once
// Layer masks: one bit per layer (0-31), and the table of layer names.

#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}    // NOLINT: converts like the engine's
    constexpr operator int() const { return value; }  // NOLINT

    // The mask of the named layers; unknown names are skipped.
    static int GetMask(std::initializer_list<std::string> names);
    static int GetMask(const std::vector<std::string>& names);
    // The layer of that name, or -1.
    static int NameToLayer(const std::string& name);
    // The layer's name, or "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Names a layer (the project's layer table). Layers 0, 1, 2, 4 and 5 start as "Default",
    // "TransparentFX", "Ignore Raycast", "Water" and "UI". The table lives for the process.
    static void SetLayerName(int layer, const std::string& name);
};

}  // namespace engine
