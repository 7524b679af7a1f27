/*
 * Divides a total over a number of pieces, launches them one after another from a canvas position,
 * and counts their arrivals. The public overloads only convert their arguments, a ratio into a
 * piece count and transforms into canvas positions, before SpawnLumoFlowDistorted does the work.
 * Each flow has its own record, shared by the arrival callbacks of its pieces, so flows that
 * overlap in time do not mix their counts. The root rectangle and the interface camera are looked
 * up on first need and kept.
 */
#include "presentation/lumo_flow_handler.h"

#include <cmath>
#include <memory>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/ui_canvas.h"
#include "pool/pool.h"
#include "presentation/lumo_flow_piece.h"

namespace Lumoworks::LumoFlow {

namespace {

// One flow: its pieces count their arrivals here.
struct FlowRecord {
    // The arrival count that completes the flow; at least 1, because a flow of zero pieces never
    // gets a record.
    uint32_t amount = 0;
    // May be empty, and is emptied just before it runs.
    std::function<void()> onComplete;
    // Arrivals so far, including pieces that could not be made.
    uint32_t reachCount = 0;
};

}  // namespace

uint32_t LumoFlowHandler::VariableLumoAmount(double totalValue, double lumoPerPoint,
                                             uint32_t maxLumoAmount) {
    double n = totalValue / lumoPerPoint;
    // Written as a negated comparison so that NaN (0 / 0) also becomes 1.1. The cap comes second
    // and wins: a maximum of 0 gives 0 pieces. With 100 points per piece and a maximum of 10, a
    // total of 30 gives 0.3, raised to 1.1, so 1 piece; 250 gives 2; 5000 gives 10.
    if (!(n >= 1.1)) n = 1.1;
    if (n > maxLumoAmount) n = maxLumoAmount;
    return static_cast<uint32_t>(n);
}

void LumoFlowHandler::SpawnLumoFlow(double totalValue, double lumoPerPoint, uint32_t maxLumo,
                                    engine::Transform* pos, engine::Transform* target,
                                    std::function<void()> onComplete) {
    SpawnLumoFlow(totalValue, lumoPerPoint, maxLumo, TransformToScreenPosition(pos), target,
                  std::move(onComplete));
}

void LumoFlowHandler::SpawnLumoFlow(double totalValue, double lumoPerPoint, uint32_t maxLumo,
                                    engine::Vector2 pos, engine::Transform* target,
                                    std::function<void()> onComplete) {
    // The target is converted once, here, so the pieces fly to where it stood at launch even if it
    // moves afterwards.
    SpawnLumoFlowDistorted(totalValue, VariableLumoAmount(totalValue, lumoPerPoint, maxLumo), pos,
                           TransformToScreenPosition(target), std::move(onComplete));
}

void LumoFlowHandler::SpawnLumoFlow(double totalValue, uint32_t lumoAmount, engine::Transform* pos,
                                    engine::Transform* target, std::function<void()> onComplete) {
    SpawnLumoFlow(totalValue, lumoAmount, TransformToScreenPosition(pos), target,
                  std::move(onComplete));
}

void LumoFlowHandler::SpawnLumoFlow(double totalValue, uint32_t lumoAmount, engine::Vector2 pos,
                                    engine::Transform* target, std::function<void()> onComplete) {
    SpawnLumoFlowDistorted(totalValue, lumoAmount, pos, TransformToScreenPosition(target),
                           std::move(onComplete));
}

void LumoFlowHandler::SpawnLumoFlowDistorted(double totalValue, uint32_t amount,
                                             engine::Vector2 pos, engine::Vector2 target,
                                             std::function<void()> onComplete) {
    if (amount == 0) {
        // Completes within the call and without raising OnLumoReach. Returning here also keeps the
        // divisions by amount below from dividing by zero.
        if (onComplete) onComplete();
        return;
    }
    auto flow = std::make_shared<FlowRecord>(FlowRecord{amount, std::move(onComplete), 0});
    // Checked at each arrival before the event is raised; the completion callback does not depend
    // on it.
    engine::Ref<LumoFlowHandler> self(this);
    auto arrive = [flow, self](double value) {
        // Equality with a count that only grows lets the completion run once. For the last piece
        // it runs before OnLumoReach is raised with that piece's value.
        if (++flow->reachCount == flow->amount && flow->onComplete) {
            // Moved out first, so the record no longer holds the callback while it runs. A
            // moved-from std::function has no specified content, hence the explicit reset.
            auto done = std::move(flow->onComplete);
            flow->onComplete = nullptr;
            done();
        }
        if (self && self->OnLumoReach.HasListeners()) self->OnLumoReach.Invoke(value);
    };

    // Whole units per piece; the first |rest| pieces carry one unit more (away from zero).
    const double base = std::trunc(totalValue / amount);
    // 17 over 5 pieces gives base 3 and rest 2, so 4, 4, 3, 3, 3. -7 over 3 gives base -2 and rest
    // -1, so -3, -2, -2. The shares add up to the total truncated to a whole number.
    const double rest = std::trunc(std::fmod(totalValue, amount));
    const double restCount = std::abs(rest);
    const double extra = rest < 0 ? -1 : 1;

    engine::RectTransform* root = RootRect();
    const bool canSpawn = lumoFlowPiece && root;
    // Logged once per flow, not per piece. The loop still runs, so that every share is reported
    // and the flow completes.
    if (!canSpawn)
        engine::Log::ErrorF("{}: no {}; the {} pieces count as arrived", name(),
                            lumoFlowPiece ? "root canvas" : "piece template", amount);

    float delay = 0;
    for (uint32_t k = 0; k < amount; ++k) {
        const double value = k < restCount ? base + extra : base;
        LumoFlowPiece* piece = nullptr;
        if (canSpawn) {
            if (engine::GameObject* object = pool::Pool::Spawn(lumoFlowPiece, root)) {
                piece = object->GetComponent<LumoFlowPiece>();
                if (!piece) {
                    engine::Log::ErrorF("{}: the template {} has no LumoFlowPiece", name(),
                                        lumoFlowPiece->name);
                    pool::Pool::Despawn(object);
                }
            }
        }
        if (!piece) {
            // Counts at once, inside the loop, so if no piece can be made onComplete runs before
            // this call returns.
            arrive(value);
            continue;
        }
        engine::Transform* t = piece->transform();
        // A pooled piece may still carry the placement of an earlier use, so position, scale and
        // rotation are all set again.
        t->SetLocalPosition({pos.x, pos.y, 0});
        t->SetLocalScale(engine::Vector3::one());
        t->SetLocalRotation(engine::Quaternion::identity());
        DistortedMovementSettings settings;
        settings.Delay = delay;
        settings.DistortionFadeTime = distortionFadeTime;
        settings.Speed = speed;
        settings.DistortionMagnitude = distortionMagnitude;
        settings.DistortionDirection = engine::Random::insideUnitCircle();
        piece->Init(target, value, settings);
        // Needed on each spawn, because the piece drops its callback when it goes back to the
        // pool.
        piece->OnLumoReach = arrive;
        piece->DistortedMovement();
        // With time 0.5 and 5 pieces the starts are 0, 0.1, 0.2, 0.3 and 0.4 s. Pieces that could
        // not be made skip this line and leave no gap.
        delay += time / static_cast<float>(amount);
    }
}

engine::Vector2 LumoFlowHandler::TransformToScreenPosition(const engine::Transform* transform) {
    engine::RectTransform* root = RootRect();
    if (!transform || !root) {
        engine::Log::ErrorF("{}: no {} to place; the canvas centre is used", name(),
                            transform ? "root canvas" : "transform");
        return {0, 0};
    }
    engine::Vector3 world = transform->position();
    // A canvas without a camera lies in screen pixels already; one with a camera is seen
    // through the interface camera.
    auto* canvas = root->gameObject()->GetComponent<engine::Canvas>();
    engine::Camera* camera = nullptr;
    if (canvas && canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay &&
        canvas->worldCamera())
        camera = ReferenceCamera() ? ReferenceCamera() : canvas->worldCamera();
    engine::Vector3 p = camera ? camera->WorldToScreenPoint(world) : world;
    // Turns pixels into a share of the screen measured from its centre, then scales that to the
    // root's size. At x = 1440 on a screen 1920 wide the share is 0.75 - 0.5 = 0.25; with a root
    // 1080 wide the result is 270.
    engine::Vector2 rate{p.x / static_cast<float>(engine::Screen::width()) - 0.5f,
                         p.y / static_cast<float>(engine::Screen::height()) - 0.5f};
    engine::Vector2 size = root->sizeDelta();
    return {rate.x * size.x, rate.y * size.y};
}

// Null when there is no canvas above this object. A failed search is not remembered, so the next
// call tries again.
engine::RectTransform* LumoFlowHandler::RootRect() {
    if (!rootRect)
        if (auto* canvas = GetComponentInParent<engine::Canvas>(true))
            rootRect = canvas->rootCanvas()->rectTransform();
    return rootRect.get();
}

// A failed lookup is repeated on the next call; until one succeeds, callers get null and fall back
// to the canvas's own camera.
engine::Camera* LumoFlowHandler::ReferenceCamera() {
    if (!referenceCamera)
        if (auto* object = engine::GameObject::FindWithTag("UICamera"))
            referenceCamera = object->GetComponent<engine::Camera>();
    return referenceCamera.get();
}

}  // namespace Lumoworks::LumoFlow
