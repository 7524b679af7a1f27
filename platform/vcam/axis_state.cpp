/*
 * Moves an axis value by its input over the elapsed time, then brings it back into range by
 * wrapping or clamping.
 */
#include "vcam/axis_state.h"

#include "engine/core/math.h"

namespace vcam {

void AxisState::Update(float deltaTime) {
    Value += InputAxisValue * MaxSpeed * deltaTime;
    float range = MaxValue - MinValue;
    if (Wrap && range > 0) {
        // With -180..180, a value of 190 becomes -180 + Repeat(370, 360) = -170.
        Value = MinValue + engine::Mathf::Repeat(Value - MinValue, range);
        // Both ends are the same place on a wrapping axis, so the upper one is folded onto the
        // lower.
        if (Value >= MaxValue) Value = MinValue;
    } else {
        Value = engine::Mathf::Clamp(Value, MinValue, MaxValue);
    }
}

}  // namespace vcam
