#pragma once
// A camera on an orbit around its Follow target: three rigs (top, middle, bottom) give a height
// and a radius; the X axis is the heading around the target in degrees (0 behind it, on world -z),
// the Y axis (0..1) blends from the bottom rig through the middle to the top.

#include "engine/core/math.h"
#include "vcam/axis_state.h"
#include "vcam/virtual_camera_base.h"

namespace vcam {

class FreeLookCamera : public VirtualCameraBase {
  public:
    struct Rig {
        float Height = 0;  // above the target
        float Radius = 0;  // from the target's vertical axis
    };

    Rig TopRig{4.5f, 1.75f};
    Rig MiddleRig{2.5f, 3.0f};
    Rig BottomRig{0.4f, 1.3f};
    AxisState XAxis{0, 300.0f, 0, -180.0f, 180.0f, true};
    AxisState YAxis{0.5f, 2.0f, 0, 0, 1.0f, false};

    // The camera's place relative to the Follow target for the current axis values.
    engine::Vector3 OrbitOffset() const;

  protected:
    // Moves the axes by their input, then sits on the orbit and looks at the LookAt target
    // (without a Follow target it stays where its transform is; without LookAt it keeps its
    // rotation).
    CameraState ComputeState(float deltaTime, bool continuous) override;
};

}  // namespace vcam
