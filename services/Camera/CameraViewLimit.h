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
// Within those bounds it also keeps the points handed to it for the frame
// (the heads of the pair on screen) in the middle `_centralShare` of the
// view's width and clear of the screen discs handed with them (the buttons
// drawn over the picture):
//
//   every point framed already      nothing moves
//   a point off the middle or       the camera eases towards the nearest
//   under a disc                    position that frames them all, at most
//                                   `_maxShiftSpeed` a second
//   no position at this size        the nearest size between `_minSize` and
//                                   `_maxSize` with one, eased at
//                                   `_maxZoomSpeed`
//   none at any size                the same with less room around the
//                                   discs and less looking ahead, down to
//                                   the bare discs; then the discs alone,
//                                   then the middle alone; failing all, only
//                                   the bounds hold
//
// The follower's own figures (its smoothing and its zoom with the target's
// speed) are left as they are: it starts each frame from where the limit
// left the camera, as it would from any other place.
#pragma once
#include <array>

#include "engine/core/Math.h"
#include "engine/render/Render.h"
#include "engine/core/Scene.h"
#include "services/Camera/FramingRegion.h"

namespace Services {

class CameraViewLimit : public Engine::Component {
public:
    static constexpr int kMaxFramed = 4;
    static constexpr int kMaxAvoided = 2;

    // The rectangle the view keeps inside, in world units (set by the scene).
    float _left = -8.0f;
    float _right = 8.0f;
    float _bottom = -3.0f;
    // How far the view may reach past those edges, in reference pixels.
    float _marginPixels = 0.0f;
    // How the handed points are framed (set by the scene).
    float _centralShare = 0.7f;  // of the view's width, around its middle
    float _maxSize = 5.0f;       // the widest the limit zooms out to for them, and
    float _easeRate = 12.0f;     // share of the correction still to make that is made per second
    float _maxShiftSpeed = 6.0f;  // world units per second
    float _maxZoomSpeed = 1.0f;   // size per second
    // Room kept around the discs, and how far ahead a moving point is kept
    // off them too, so the eased camera starts moving before it gets there.
    // Where the room cannot be had, the bare discs are kept clear.
    float _clearancePixels = 0.0f;
    float _lookAheadSeconds = 0.0f;
    float _minSize = 4.6f;  // the closest the limit zooms in to for them

    // Handed for one frame, before the late phase: a point to frame (world)
    // with its velocity and radius, and a disc of the screen to keep it clear
    // of (reference pixels, y down). Extra ones beyond the capacity are dropped.
    void Frame(Engine::Vec2 at, Engine::Vec2 velocity, float radius);
    void Avoid(Engine::Vec2 centre, float radius);

    void Start() override;
    void LateUpdate() override;

    // The largest orthographic size whose view fits between the sides.
    float LargestSize() const;

private:
    struct Point {
        Engine::Vec2 at, velocity;
        float radius = 0;
    };
    struct Rule {
        bool middle, discs;
        float room = 0;   // share of `_clearancePixels` kept
        float ahead = 0;  // share of `_lookAheadSeconds` looked ahead
    };

    void holdInBounds(Engine::Vec3& at, float size) const;
    FramingRegion region(float size, Rule rule) const;
    // Where the camera should go, and at which size, to frame the points; false if nowhere.
    bool framingGoal(Engine::Vec2 at, float size, Engine::Vec2& goal, float& goalSize) const;

    Engine::Camera* _camera = nullptr;
    std::array<Point, kMaxFramed> _framed{};
    std::array<FramingRegion::Disc, kMaxAvoided> _avoided{};
    int _framedCount = 0, _avoidedCount = 0;
};

}  // namespace Services
