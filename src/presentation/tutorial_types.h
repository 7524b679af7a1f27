#pragma once
// The enumerations of the tutorials.

namespace Lumoworks::TutorialSystem {

// How a hand loop repeats: the hand stays on screen between loops, or fades out and in again.
enum class RepeatType { PingPong = 0, Restart = 1 };

enum class TutorialType { Tap, EightMove, SlideToStart, Swipe, TapRandomPosition };

}  // namespace Lumoworks::TutorialSystem
