/*
 * Keeps one table of 32 layer names for the process, built on first use, and turns names into
 * layer numbers or bit masks. GetMask resolves through NameToLayer on each call, so a rename
 * affects later masks only.
 */
#include "physics/layer_mask.h"

#include <array>

#include "engine/core/log.h"

namespace engine {

namespace {

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    return GetMask(std::vector<std::string>(names));
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (const auto& name : names) {
        int layer = NameToLayer(name);
        // The -1 of an unknown name must not reach the shift. "Water" and "UI" give 1 << 4 | 1 <<
        // 5, or 48.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match one of them, at the
    // start layer 3.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return "";
    return Names()[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer < 0 || layer >= 32) {
        Log::ErrorF("LayerMask.SetLayerName: layer {} is not 0-31", layer);
        return;
    }
    Names()[static_cast<size_t>(layer)] = name;
}

}  // namespace engine
