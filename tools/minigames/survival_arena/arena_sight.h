#pragma once
// What a person sees of a survival-arena round, looked at once a frame, on the ground plane as
// (x, z): the floor one can stand on and the part of it that stays (a blinking tile is about to
// sink), the drones' beams and the rings of those still to fire, and the raised obstacles. It
// remembers what an eye keeps: each tile's colour before it blinks and when each beam came on.

#include <map>
#include <set>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Lumoworks::MiniGames::SurvivalArena {
class SurvivalArenaMiniGameHandler;
}

namespace tools {

class ArenaSight {
  public:
    struct Disc {
        engine::Vector2 centre;
        float radius = 0;
    };

    // Looks at the round again; a round other than the last one looked at starts afresh.
    void Look(const Lumoworks::MiniGames::SurvivalArena::SurvivalArenaMiniGameHandler& round,
              float now);

    // How far the point lies inside the floor one can stand on (negative outside it).
    float FloorClearance(engine::Vector2 point) const { return Clearance(floor_, point); }
    // The same over the floor that stays.
    float LastingClearance(engine::Vector2 point) const { return Clearance(lasting_, point); }
    // The middle of the largest stretch of floor that stays; the point itself when none does.
    engine::Vector2 LastingCentre(engine::Vector2 point) const;
    // The middle of the floor one can stand on; the point itself when there is none.
    engine::Vector2 FloorCentre(engine::Vector2 point) const;

    // A beam that is on: where it comes down, and the game seconds from now between which it
    // kills (the first one negative once it does).
    struct Beam {
        Disc disc;
        float killsFrom = 0;
        float killsUntil = 0;
    };

    // Beams seen on whose lethal phase is not yet over; the warm-up a person sees (from the
    // beam's first frame) tells when it kills.
    const std::vector<Beam>& Beams() const { return beams_; }
    // Drones showing their ring that have not fired: each may fire where it stands.
    const std::vector<Disc>& Rings() const { return rings_; }
    // The circles that raised turning bars sweep.
    const std::vector<Disc>& Sweeps() const { return sweeps_; }
    // The ground boxes of the raised walls.
    const std::vector<engine::Rect>& Walls() const { return walls_; }

  private:
    // Tiles side by side merged into stretches of floor.
    static std::vector<engine::Rect> Merged(std::vector<engine::Rect> tiles);
    static float Clearance(const std::vector<engine::Rect>& areas, engine::Vector2 point);

    void LookAtFloor(
        const Lumoworks::MiniGames::SurvivalArena::SurvivalArenaMiniGameHandler& round);
    void LookAtDrones(
        const Lumoworks::MiniGames::SurvivalArena::SurvivalArenaMiniGameHandler& round, float now);
    void LookAtObstacles(
        const Lumoworks::MiniGames::SurvivalArena::SurvivalArenaMiniGameHandler& round);

    int roundId_ = 0;
    // By instance id: each tile's colour when first seen, the tiles seen blinking (until they
    // sink), and the game time each drone's beam came on.
    std::map<int, engine::Color> tileColours_;
    std::set<int> doomed_;
    std::map<int, float> beamOnAt_;

    std::vector<engine::Rect> floor_;
    std::vector<engine::Rect> lasting_;
    std::vector<Beam> beams_;
    std::vector<Disc> rings_;
    std::vector<Disc> sweeps_;
    std::vector<engine::Rect> walls_;
};

}  // namespace tools
