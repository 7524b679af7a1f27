/*
 * Builds material tweens from a getter and a setter handed to To. Both closures hold the material
 * weakly, and OnMaterial then records it on the core as the tween's shared target. Missing runs
 * first in the public shortcuts, so a null material ends in a logged error and an empty handle
 * before a tween is made.
 */
#include "tween/material_tweens.h"

#include "engine/core/log.h"
#include "tween/value_tweens.h"

namespace tween {

namespace {

using engine::Color;
using engine::Material;
using Weak = std::weak_ptr<Material>;

// The tween belongs to the material: it dies once the material is freed.
Tween OnMaterial(Tween tween, const std::shared_ptr<Material>& material) {
    // If no core comes back for the handle, there is nothing to mark and it is returned as it
    // came.
    if (auto core = detail::HandleAccess::Lock(tween)) {
        core->sharedTargetKey = material.get();
        core->sharedTarget = material;
    }
    return tween;
}

bool Missing(const std::shared_ptr<Material>& material, const char* shortcut) {
    if (material) return false;
    engine::Log::ErrorF("Tweens: {} needs a material", shortcut);
    return true;
}

Tween ColorProperty(const std::shared_ptr<Material>& material, Color to, std::string property,
                    float duration) {
    // A shared pointer in the closures would keep the material alive for as long as the tween, so
    // the tween could never see it freed.
    Weak weak = material;
    return OnMaterial(To<Color>(
                          [weak, property] {
                              auto m = weak.lock();
                              // Between the material's release and the tween's end the getter can
                              // still be called, so it answers with a default value; the setter
                              // does nothing then.
                              return m ? m->GetColor(property) : Color();
                          },
                          [weak, property](Color c) {
                              if (auto m = weak.lock()) m->SetColor(property, c);
                          },
                          to, duration),
                      material);
}

}  // namespace

Tween DOColor(const std::shared_ptr<Material>& material, Color to, float duration) {
    if (Missing(material, "DOColor")) return {};
    return ColorProperty(material, to, "_Color", duration);
}

Tween DOColor(const std::shared_ptr<Material>& material, Color to, const std::string& property,
              float duration) {
    if (Missing(material, "DOColor")) return {};
    return ColorProperty(material, to, property, duration);
}

Tween DOFloat(const std::shared_ptr<Material>& material, float to, const std::string& property,
              float duration) {
    if (Missing(material, "DOFloat")) return {};
    Weak weak = material;
    return OnMaterial(To<float>(
                          [weak, property] {
                              auto m = weak.lock();
                              return m ? m->GetFloat(property) : 0.0f;
                          },
                          [weak, property](float v) {
                              if (auto m = weak.lock()) m->SetFloat(property, v);
                          },
                          to, duration),
                      material);
}

Tween DOFade(const std::shared_ptr<Material>& material, float to, float duration) {
    if (Missing(material, "DOFade")) return {};
    Weak weak = material;
    return OnMaterial(To<float>(
                          [weak] {
                              auto m = weak.lock();
                              return m ? m->color().a : 0.0f;
                          },
                          [weak](float a) {
                              if (auto m = weak.lock()) {
                                  // The colour is read again at each step and only alpha is
                                  // replaced, so another tween may change red, green and blue
                                  // meanwhile. With (1, 0.5, 0, 1) and a = 0.3 this writes (1,
                                  // 0.5, 0, 0.3).
                                  Color c = m->color();
                                  c.a = a;
                                  m->SetColor(c);
                              }
                          },
                          to, duration),
                      material);
}

}  // namespace tween
