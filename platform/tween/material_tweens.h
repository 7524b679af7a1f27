#pragma once
// Shortcuts on materials. A material is shared, not an engine object: each tween's target is
// the material itself, and the tween dies once the material is freed (its renderers gone and no
// one else holding it). Without a material: an error line and an inactive handle.

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "tween/tween.h"

namespace tween {

// The main colour.
Tween DOColor(const std::shared_ptr<engine::Material>& material, engine::Color to, float duration);
// A named colour property ("_EmissionColor").
Tween DOColor(const std::shared_ptr<engine::Material>& material, engine::Color to,
              const std::string& property, float duration);
// A named float property ("_Saturation").
Tween DOFloat(const std::shared_ptr<engine::Material>& material, float to,
              const std::string& property, float duration);
// The main colour's alpha.
Tween DOFade(const std::shared_ptr<engine::Material>& material, float to, float duration);

}  // namespace tween
