#pragma once
// The library as a whole: settings, capacity, and the tweens by id or target. Tweens update
// in the frame loop's tween phase (after tasks, before late update), each on scaled or unscaled
// time. Only tweens at the top level are found by id or target; nested ones go with their
// sequence. Resetting the world drops every tween, without callbacks.

#include <string>

#include "engine/core/object.h"
#include "tween/ease.h"

namespace engine {
class Material;
}

namespace tween {

class Tweens {
  public:
    // Makes sure the library runs, with its default settings (default ease, capacity).
    static void Init();
    // Room kept for the tweens and sequences alive at once; going past it grows it, with a
    // warning line.
    static void SetTweensCapacity(int tweens, int sequences);
    static int tweensCapacity();
    static int sequencesCapacity();

    // The ease of new tweens (not sequences); OutQuad by default.
    static Ease defaultEase();
    static void SetDefaultEase(Ease ease);

    // Kill the tweens with that id (int, or object or material set as id or target); with
    // complete, they first jump to their end. Return how many were killed.
    static int Kill(int id, bool complete = false);
    static int Kill(const engine::Object& targetOrId, bool complete = false);
    static int Kill(const engine::Material& targetOrId, bool complete = false);
    static int KillAll(bool complete = false);
    // Jumps the tweens with that id to their end; returns how many completed.
    static int Complete(int id);
    // Plays the tweens with that name as id: paused ones go on, completed ones kept alive
    // (auto-kill off) start again from the start. Returns how many were played.
    static int Play(const std::string& id);

    // Whether a live tween with that id (or target) has not completed yet.
    static bool IsTweening(int id);
    static bool IsTweening(const engine::Object& targetOrId);
    static bool IsTweening(const engine::Material& targetOrId);
    // Tweens and sequences at the top level that are playing (not paused, not complete).
    static int TotalPlayingTweens();
    // Tweens and sequences at the top level that are alive, playing or not.
    static int TotalTweens();
};

}  // namespace tween
