#include "tools/minigames/survival_arena/survival_arena_strategy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "character/character_input.h"
#include "character/third_person_controller.h"
#include "character/touch_zone.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "minigames/survival_arena/player_human.h"
#include "minigames/survival_arena/survival_arena_mini_game_handler.h"

namespace tools {

namespace {

namespace arena = Lumoworks::MiniGames::SurvivalArena;
using engine::Vector2;

// Share of the touch zone's radius the finger is held from its press point.
constexpr float kDeflection = 0.8f;
constexpr int kHeadings = 8;
// The game seconds ahead at which a course is weighed, and after which one may stop.
constexpr float kLookAhead[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f};
// How far the body reaches from its middle (m), as it keeps from the floor's edge and meets a
// wall; and the stride in which a course is walked.
constexpr float kBodyRadius = 0.5f;
constexpr float kWallReach = 0.4f;
constexpr float kStride = 0.2f;
// How far beyond a beam's edge it keeps (m); the beam's warm-up leaves time to get there.
constexpr float kBeamMargin = 1.5f;
// How far off its guess of when a beam kills may be (s).
constexpr float kTiming = 0.2f;
// Clearance from the floor's edge below which an edge begins to feel near (m).
constexpr float kComfortClearance = 2.5f;
// The most a shortfall counts for (m), so that no cost is endless.
constexpr float kMostShortfall = 10;

// Costs of a point on a course (its steps keep out of walls): a fall outweighs all, then a beam
// at the time it kills there, then nearness to a beam that is on, a turning bar, a sinking
// tile, and the rest.
constexpr float kFallCost = 10000;
constexpr float kLethalCost = 5000;
constexpr float kBeamCost = 500;
constexpr float kBeamSlope = 100;  // per m inside the kept distance
constexpr float kSweepCost = 200;
constexpr float kSinkingCost = 100;
constexpr float kSinkingSlope = 20;  // per m from the floor that stays
constexpr float kRingCost = 40;      // at the drone's middle, less farther out
constexpr float kEdgeCost = 8;       // per square m short of comfort
constexpr float kMiddleCost = 0.5f;  // per m from the middle of the floor that stays
// What changing the heading costs, as a share of the new one's cost and on top of it: against
// dithering between two of nearly the same worth.
constexpr float kTurnShare = 0.2f;
constexpr float kTurnCost = 3;

Vector2 Ground(engine::Vector3 position) {
    return {position.x, position.z};
}

Vector2 Heading(int index) {
    if (index < 0) return {};
    const float angle = static_cast<float>(index) * 2 * std::numbers::pi_v<float> / kHeadings;
    return {std::cos(angle), std::sin(angle)};
}

float Shortfall(float wanted, float had) {
    return std::clamp(wanted - had, 0.0f, kMostShortfall);
}

// Distance from the point to the box; zero inside.
float Distance(const engine::Rect& box, Vector2 point) {
    const float dx = std::max({box.xMin() - point.x, 0.0f, point.x - box.xMax()});
    const float dy = std::max({box.yMin() - point.y, 0.0f, point.y - box.yMax()});
    return std::hypot(dx, dy);
}

}  // namespace

void SurvivalArenaStrategy::Play(BotFinger& finger) {
    if (!round_ || !round_->gameObject()->activeInHierarchy()) {
        arena::SurvivalArenaMiniGameHandler* found =
            engine::FindObjectOfType<arena::SurvivalArenaMiniGameHandler>();
        if (found && found->GetInstanceID() != roundId_) {
            roundId_ = found->GetInstanceID();
            ++rounds_;
            heading_ = -1;
        }
        round_ = found;
    }
    arena::SurvivalArenaMiniGameHandler* round = round_.get();
    arena::PlayerHuman* human = round ? round->GetPlayerHuman() : nullptr;
    character::TouchZone* zone = round ? round->_uiVirtualTouchZone.get() : nullptr;
    if (!human || !zone || human->IsDead() || round->IsGameFinished()) return finger.Lift();
    // Until the countdown ends the player does not listen to the zone.
    auto* input = human->GetComponentInChildren<character::CharacterInput>();
    auto* walker = human->GetComponentInChildren<character::ThirdPersonController>();
    if (!input || !input->enabled() || !walker) return finger.Lift();

    sight_.Look(*round, engine::Time::time());
    const Vector2 direction =
        WantedDirection(Ground(human->transform()->position()), walker->moveSpeed() * kDeflection);
    if (direction == Vector2{}) return finger.Lift();
    // Low on the screen, under the round's labels.
    const Vector2 press{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.25f};
    finger.Hold(press);
    // Screen right is world +x, up is +z.
    const float pixels = zone->radius() * zone->transform()->lossyScale().x;
    finger.MoveTo(press + direction * (kDeflection * pixels));
}

Vector2 SurvivalArenaStrategy::WantedDirection(Vector2 at, float speed) {
    if (rounds_ <= options_.falls) return {at.x >= sight_.FloorCentre(at).x ? 1.0f : -1.0f, 0};
    float best = std::numeric_limits<float>::infinity();
    int chosen = heading_;
    for (int index = -1; index < kHeadings; ++index) {
        float cost = HeadingCost(at, Heading(index) * speed);
        if (index != heading_) cost = cost * (1 + kTurnShare) + kTurnCost;
        if (cost < best) {
            best = cost;
            chosen = index;
        }
    }
    heading_ = chosen;
    return Heading(chosen);
}

float SurvivalArenaStrategy::HeadingCost(Vector2 at, Vector2 velocity) const {
    float best = std::numeric_limits<float>::infinity();
    for (float stop : kLookAhead) {
        float cost = 0;
        Vector2 point = at;
        float walked = 0;
        for (float ahead : kLookAhead) {
            const float until = std::min(ahead, stop);
            point = Step(point, velocity * (until - walked));
            walked = until;
            cost += Cost(point, ahead);
        }
        best = std::min(best, cost);
        if (velocity == Vector2{}) break;
    }
    return best;
}

Vector2 SurvivalArenaStrategy::Step(Vector2 from, Vector2 step) const {
    // Room the body has at the point to the nearest raised wall.
    const auto room = [&](Vector2 point) {
        float least = std::numeric_limits<float>::infinity();
        for (const engine::Rect& wall : sight_.Walls())
            least = std::min(least, Distance(wall, point) - kWallReach);
        return least;
    };
    // In short strides, so that it meets a wall where it would. Against a wall the body slides
    // along it, or stops; out of a tight spot it strides only away from the wall.
    const int strides = std::max(1, static_cast<int>(std::ceil(step.magnitude() / kStride)));
    const Vector2 stride = step * (1.0f / static_cast<float>(strides));
    for (int i = 0; i < strides; ++i) {
        const float here = room(from);
        for (const Vector2 to :
             {from + stride, from + Vector2{stride.x, 0}, from + Vector2{0, stride.y}}) {
            const float there = room(to);
            if (there >= 0 || there > here) {
                from = to;
                break;
            }
        }
    }
    return from;
}

float SurvivalArenaStrategy::Cost(Vector2 point, float ahead) const {
    // Nearer the edge than the body reaches it begins to fall, and beyond the edge it has.
    float cost = kFallCost *
                 std::min(Shortfall(kBodyRadius, sight_.FloorClearance(point)) / kBodyRadius, 1.0f);
    const float lasting = sight_.LastingClearance(point);
    if (lasting < kBodyRadius)
        cost += kSinkingCost + kSinkingSlope * Shortfall(kBodyRadius, lasting);
    else
        cost += kEdgeCost * std::pow(Shortfall(kComfortClearance, lasting), 2.0f);
    for (const ArenaSight::Beam& beam : sight_.Beams()) {
        const float distance = (point - beam.disc.centre).magnitude();
        const float keep = beam.disc.radius + kBeamMargin;
        if (distance < keep) cost += kBeamCost + kBeamSlope * (keep - distance);
        const float reach = beam.disc.radius + kBodyRadius;
        if (distance < reach && ahead > beam.killsFrom - kTiming &&
            ahead < beam.killsUntil + kTiming)
            cost += kLethalCost;
    }
    for (const ArenaSight::Disc& ring : sight_.Rings()) {
        const float keep = ring.radius + kBeamMargin;
        cost += kRingCost * Shortfall(keep, (point - ring.centre).magnitude()) / keep;
    }
    for (const ArenaSight::Disc& sweep : sight_.Sweeps())
        if ((point - sweep.centre).magnitude() < sweep.radius + kBodyRadius) cost += kSweepCost;
    cost += kMiddleCost * (point - sight_.LastingCentre(point)).magnitude();
    return cost;
}

}  // namespace tools
