#pragma once
// An input-driven axis: its value moves by the input times the maximum speed, within a range
// that either wraps around or clamps.

namespace vcam {

struct AxisState {
    float Value = 0;
    float MaxSpeed = 300.0f;   // value units per second at full input
    float InputAxisValue = 0;  // -1 .. 1, set by code; it stays until changed
    float MinValue = -180.0f;
    float MaxValue = 180.0f;
    bool Wrap = true;

    void Update(float deltaTime);
};

}  // namespace vcam
