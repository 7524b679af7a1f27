#pragma once
// The reward flow: splits an amount over pooled pieces that fly from a point of the canvas to a
// target and reports each arrival, then the end of the flow.

#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect_transform.h"

namespace Lumoworks::LumoFlow {

class LumoFlowHandler : public engine::Component {
  public:
    // Raised with the value of every arriving piece.
    engine::Event<double> OnLumoReach;

    // Seconds over which the pieces' starts are spread.
    float time = 0.5f;
    float distortionFadeTime = 0.5f;
    float speed = 2000;
    float distortionMagnitude = 0.5f;
    // The root canvas's rectangle above this object when not set; the pieces fly in it.
    engine::Ref<engine::RectTransform> rootRect;
    // The piece template.
    engine::TemplateRef lumoFlowPiece;
    // The camera of the object tagged "UICamera" when not set.
    engine::Ref<engine::Camera> referenceCamera;

    // About totalValue / lumoPerPoint pieces, at least one and at most maxLumo. onComplete runs
    // once every piece has arrived (a piece that could not be made counts as arrived), also
    // when there are no pieces at all.
    void SpawnLumoFlow(double totalValue, double lumoPerPoint, uint32_t maxLumo,
                       engine::Transform* pos, engine::Transform* target,
                       std::function<void()> onComplete);
    void SpawnLumoFlow(double totalValue, double lumoPerPoint, uint32_t maxLumo,
                       engine::Vector2 pos, engine::Transform* target,
                       std::function<void()> onComplete);
    // Exactly lumoAmount pieces.
    void SpawnLumoFlow(double totalValue, uint32_t lumoAmount, engine::Transform* pos,
                       engine::Transform* target, std::function<void()> onComplete);
    void SpawnLumoFlow(double totalValue, uint32_t lumoAmount, engine::Vector2 pos,
                       engine::Transform* target, std::function<void()> onComplete);

    void SetLumoPiece(engine::TemplateRef piece) { lumoFlowPiece = std::move(piece); }

    // The transform's place in the root canvas, measured from its centre.
    engine::Vector2 TransformToScreenPosition(const engine::Transform* transform);

    // max(totalValue / lumoPerPoint, 1.1) capped at maxLumoAmount, truncated.
    static uint32_t VariableLumoAmount(double totalValue, double lumoPerPoint,
                                       uint32_t maxLumoAmount);

  private:
    void SpawnLumoFlowDistorted(double totalValue, uint32_t amount, engine::Vector2 pos,
                                engine::Vector2 target, std::function<void()> onComplete);
    engine::RectTransform* RootRect();
    engine::Camera* ReferenceCamera();
};

}  // namespace Lumoworks::LumoFlow
