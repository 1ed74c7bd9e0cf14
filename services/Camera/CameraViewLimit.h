// Keeps the view of the camera on its own object inside a rectangle of the
// world: after the follower has moved and zoomed the camera in the late
// phase, the camera is pushed back so that no more than `_marginPixels` of
// screen lie beyond the left, right or bottom edge. The top is left open, so
// a wrestler thrown high is still followed.
//
//   view too wide for the bounds    the size shrinks to the widest that fits
//   view past a side                the camera slides back along x
//   view below the bottom           the camera rises
//
// The follower's own figures (its smoothing and its zoom with the target's
// speed) are left as they are: it starts each frame from where the limit
// left the camera, as it would from any other place.
#pragma once
#include "engine/Render.h"
#include "engine/Scene.h"

namespace Services {

class CameraViewLimit : public Engine::Component {
public:
    // The rectangle the view keeps inside, in world units (set by the scene).
    float _left = -8.0f;
    float _right = 8.0f;
    float _bottom = -3.0f;
    // How far the view may reach past those edges, in reference pixels.
    float _marginPixels = 0.0f;

    void Start() override;
    void LateUpdate() override;

    // The largest orthographic size whose view fits between the sides.
    float LargestSize() const;

private:
    Engine::Camera* _camera = nullptr;
};

}  // namespace Services
