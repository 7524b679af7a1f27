/*
 * Turns the state of a running round into flat shapes on the ground that SurvivalArenaStrategy
 * weighs its courses against. Look runs three passes, over floor, drones and obstacles, and each
 * rebuilds its own lists from scratch, so the queries answer for the latest Look and must come
 * after it. What has to outlast a frame (first tile colours, doomed tiles, beam start times) sits
 * in containers keyed by instance id and is dropped when the round changes. Tiles become
 * rectangles joined by Merged, and Clearance measures a point against them.
 */
#include "tools/minigames/survival_arena/arena_sight.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "minigames/survival_arena/enemy_controller.h"
#include "minigames/survival_arena/enemy_handler_base.h"
#include "minigames/survival_arena/obstacle_base.h"
#include "minigames/survival_arena/obstacle_controller.h"
#include "minigames/survival_arena/obstacle_group.h"
#include "minigames/survival_arena/obstacle_rotating_bar.h"
#include "minigames/survival_arena/platform.h"
#include "minigames/survival_arena/platform_controller.h"
#include "minigames/survival_arena/survival_arena_mini_game_handler.h"

namespace tools {

namespace {

namespace arena = Lumoworks::MiniGames::SurvivalArena;
using engine::Rect;
using engine::Vector2;

// A tile whose top is lower than this (m) has sunk or not yet risen: no floor.
constexpr float kTileTopMin = -0.25f;
// An obstacle whose top is higher than this (m) stands out of the floor.
constexpr float kRaisedTop = 0.3f;
// Tiles closer than this (m) are one stretch of floor.
constexpr float kTileGap = 0.05f;
// Colour change (largest channel) that shows a tile blinking.
constexpr float kBlinkShown = 0.02f;
// A beam kills from the end of its warm-up for its lethal phase, counted from its first frame;
// the eye gives the end a little more.
constexpr float kKillsAfter = arena::EnemyHandlerBase::kWarmUpSeconds;
constexpr float kKillsFor = arena::EnemyHandlerBase::kLethalSeconds + 0.25f;
// The width of a beam when its drone shows no ring (m).
constexpr float kDefaultBeamRadius = 1.2f;

// World z becomes y here, so yMin, yMax and height of the rectangles in this class measure depth
// on the ground, not altitude.
Vector2 Ground(engine::Vector3 position) {
    return {position.x, position.z};
}

Rect GroundBox(const engine::Bounds& bounds) {
    const engine::Vector3 min = bounds.min();
    const engine::Vector3 size = bounds.size();
    return {min.x, min.z, size.x, size.z};
}

// The box around what the object and its children draw; none when nothing is drawn.
std::optional<engine::Bounds> DrawnBounds(const engine::Component& object) {
    // Starts as none, not as a default box, so that the first enabled renderer sets the bounds
    // alone and no other point is drawn into them.
    std::optional<engine::Bounds> drawn;
    for (const engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>()) {
        if (!renderer->enabled()) continue;
        if (drawn)
            drawn->Encapsulate(renderer->bounds());
        else
            drawn = renderer->bounds();
    }
    return drawn;
}

// Alpha is left out. Going from (0.5, 0.5, 0.5) to (0.5, 0.53, 0.5) gives 0.03, which is over
// kBlinkShown.
float ColourChange(engine::Color a, engine::Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

bool Showing(const engine::Ref<engine::ParticleSystem>& particles) {
    return particles && particles->gameObject()->activeInHierarchy() && particles->isPlaying();
}

// The beam's effect plays, or something below it is drawn (its column).
bool BeamShows(const arena::EnemyHandlerBase& drone) {
    return Showing(drone.beamParticle) ||
           (drone.beamParticle && DrawnBounds(*drone.beamParticle).has_value());
}

// Where the drone's beam comes down, and how wide it is: its ring on the floor shows both.
ArenaSight::Disc BeamOf(const arena::EnemyHandlerBase& drone) {
    const std::optional<engine::Bounds> ring =
        drone.targetParticle ? DrawnBounds(*drone.targetParticle) : std::nullopt;
    if (!ring) return {Ground(drone.transform()->position()), kDefaultBeamRadius};
    // The larger half-extent is taken, so a ring whose box is uneven is judged too wide, not too
    // narrow: extents of 1.5 and 1.4 give a radius of 1.5.
    return {Ground(ring->center), std::max(ring->extents.x, ring->extents.z)};
}

}  // namespace

void ArenaSight::Look(const arena::SurvivalArenaMiniGameHandler& round, float now) {
    // The remembered ids mean something only within the round they were gathered in. The shape
    // lists need no reset here, since the passes below refill them on each call.
    if (round.GetInstanceID() != roundId_) {
        roundId_ = round.GetInstanceID();
        tileColours_.clear();
        doomed_.clear();
        beamOnAt_.clear();
    }
    LookAtFloor(round);
    LookAtDrones(round, now);
    LookAtObstacles(round);
}

Vector2 ArenaSight::LastingCentre(Vector2 point) const {
    const auto largest = std::max_element(
        lasting_.begin(), lasting_.end(),
        [](const Rect& a, const Rect& b) { return a.width * a.height < b.width * b.height; });
    // With no lasting floor max_element returns end, which must not be dereferenced. Of equally
    // large stretches the first one wins.
    return largest == lasting_.end() ? point : largest->center();
}

Vector2 ArenaSight::FloorCentre(Vector2 point) const {
    // Guards front() below, which needs at least one area.
    if (floor_.empty()) return point;
    Rect all = floor_.front();
    for (const Rect& area : floor_) {
        const float xMin = std::min(all.xMin(), area.xMin());
        const float yMin = std::min(all.yMin(), area.yMin());
        // A Rect is a corner and a size, so when the corner moves the size has to be worked out
        // anew from the far edges. The result is the box around all areas, and its centre may lie
        // between them: areas over x 0 to 2 and 6 to 8 give x = 4.
        all = {xMin, yMin, std::max(all.xMax(), area.xMax()) - xMin,
               std::max(all.yMax(), area.yMax()) - yMin};
    }
    return all.center();
}

std::vector<Rect> ArenaSight::Merged(std::vector<Rect> tiles) {
    // The loop compares a tile only with the area added last, so the tiles have to come in order
    // of their near edge.
    std::sort(tiles.begin(), tiles.end(),
              [](const Rect& a, const Rect& b) { return a.yMin() < b.yMin(); });
    std::vector<Rect> areas;
    for (const Rect& tile : tiles) {
        if (!areas.empty()) {
            Rect& last = areas.back();
            const float xMin = std::max(last.xMin(), tile.xMin());
            const float xMax = std::min(last.xMax(), tile.xMax());
            if (tile.yMin() <= last.yMax() + kTileGap && xMax > xMin) {
                // Keeps only the width both share, so that the joined box covers no ground without
                // a tile, gaps up to kTileGap aside. Tiles over x 0 to 4, y 0 to 2 and x 1 to 5, y
                // 2 to 4 become x 1 to 4, y 0 to 4.
                last = {xMin, last.yMin(), xMax - xMin,
                        std::max(last.yMax(), tile.yMax()) - last.yMin()};
                continue;
            }
        }
        areas.push_back(tile);
    }
    return areas;
}

// Within one area the nearest edge counts, and over several the best area does. In a box from 0 to
// 4 both ways, (1, 2) gives 1 and (-1, 2) gives -1. With no areas the result is minus infinity,
// which the strategy's Shortfall caps.
float ArenaSight::Clearance(const std::vector<Rect>& areas, Vector2 point) {
    float best = -std::numeric_limits<float>::infinity();
    for (const Rect& area : areas)
        best = std::max(best, std::min({point.x - area.xMin(), area.xMax() - point.x,
                                        point.y - area.yMin(), area.yMax() - point.y}));
    return best;
}

void ArenaSight::LookAtFloor(const arena::SurvivalArenaMiniGameHandler& round) {
    std::vector<Rect> floor, lasting;
    const arena::PlatformController* platforms = round.GetPlatformController();
    // Without a controller the loop runs over an empty list, so both floors end up empty instead
    // of keeping the last frame's.
    for (const auto& ref :
         platforms ? platforms->Platforms() : std::vector<engine::Ref<arena::Platform>>{}) {
        const arena::Platform* tile = ref.get();
        const auto* renderer = tile ? tile->GetComponent<engine::Renderer>() : nullptr;
        if (!renderer || !tile->gameObject()->activeInHierarchy() || !renderer->enabled()) continue;
        const int id = tile->GetInstanceID();
        const engine::Bounds bounds = renderer->bounds();
        if (bounds.max().y < kTileTopMin) {
            // Once sunk, the tile's blink is spent. If it rises again it counts as lasting until
            // its colour differs once more.
            doomed_.erase(id);
            continue;
        }
        if (tile->topMaterial) {
            const engine::Color colour = tile->topMaterial->color();
            // try_emplace leaves an existing entry alone, so the comparison is with the colour
            // first seen, not with last frame's. A slow fade therefore still adds up to a blink.
            const auto first = tileColours_.try_emplace(id, colour).first;
            if (ColourChange(colour, first->second) > kBlinkShown) doomed_.insert(id);
        }
        floor.push_back(GroundBox(bounds));
        // A doomed tile still carries the player, so it stays in floor and is missing only here.
        // The mark holds even in frames where the blink passes through the first colour.
        if (!doomed_.count(id)) lasting.push_back(GroundBox(bounds));
    }
    floor_ = Merged(std::move(floor));
    lasting_ = Merged(std::move(lasting));
}

void ArenaSight::LookAtDrones(const arena::SurvivalArenaMiniGameHandler& round, float now) {
    // Cleared before the controller is checked, so a round without one reports no threats instead
    // of old ones.
    beams_.clear();
    rings_.clear();
    const arena::EnemyController* drones = round.GetEnemyController();
    if (!drones) return;
    for (const auto& ref : drones->GetAllEnemies()) {
        const arena::EnemyHandlerBase* drone = ref.get();
        if (!drone || !drone->gameObject()->activeInHierarchy()) continue;
        const int id = drone->GetInstanceID();
        // Only the first frame sets the time; later frames must not move it, or the warm-up would
        // never seem to run out.
        if (BeamShows(*drone)) beamOnAt_.try_emplace(id, now);
        const auto on = beamOnAt_.find(id);
        if (on != beamOnAt_.end()) {
            // Seconds from now until it kills. Were the warm-up 1 s, a beam first seen at 10.0
            // would give 0.6 at 10.4 and -0.5 at 11.5, and it is listed until from + kKillsFor
            // reaches zero. The entry stays after that, so the drone does not fall back to the
            // ring branch.
            const float from = on->second + kKillsAfter - now;
            if (from + kKillsFor > 0) beams_.push_back({BeamOf(*drone), from, from + kKillsFor});
        } else if (Showing(drone->targetParticle)) {
            rings_.push_back(BeamOf(*drone));
        }
    }
}

void ArenaSight::LookAtObstacles(const arena::SurvivalArenaMiniGameHandler& round) {
    sweeps_.clear();
    walls_.clear();
    const arena::ObstacleController* obstacles = round.GetObstacleController();
    if (!obstacles) return;
    for (const auto& group : obstacles->ObstacleGroups()) {
        if (!group) continue;
        for (const auto& ref : group->ObstacleBases()) {
            const arena::ObstacleBase* obstacle = ref.get();
            if (!obstacle || !obstacle->gameObject()->activeInHierarchy()) continue;
            const std::optional<engine::Bounds> drawn = DrawnBounds(*obstacle);
            // Lowered obstacles are passed over here because GroundBox and Ground drop the height,
            // after which they would look like raised ones.
            if (!drawn || drawn->max().y < kRaisedTop) continue;
            // The half-diagonal reaches the corners of the bar's present box, so the circle hardly
            // changes as it turns: a bar 6 by 0.4 m gives about 3.01 along an axis and 3.2 at 45
            // degrees.
            if (dynamic_cast<const arena::ObstacleRotatingBar*>(obstacle))
                sweeps_.push_back(
                    {Ground(drawn->center), std::hypot(drawn->extents.x, drawn->extents.z)});
            else
                walls_.push_back(GroundBox(*drawn));
        }
    }
}

}  // namespace tools
