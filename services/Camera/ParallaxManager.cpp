/*
 * Turns the camera's step between two late phases into a depth-scaled step for each layer.
 */
#include "services/Camera/ParallaxManager.h"

namespace Services {

void ParallaxManager::CameraObjTransformCallback(Engine::Transform* transform) {
    _cameraTrs = transform;
    // Starts measuring from where the camera is now; otherwise the first step would include its
    // whole distance from the old stored position.
    if (_cameraTrs) _lastCameraPosition = _cameraTrs->Position();
}

void ParallaxManager::Start() {
    if (_getCameraGE) _getCameraGE->Raise(Name());
}

void ParallaxManager::LateUpdate() {
    if (!_cameraTrs) return;
    const Engine::Vec3 cameraPosition = _cameraTrs->Position();
    const Engine::Vec3 cameraMove = cameraPosition - _lastCameraPosition;
    moveLayers(_deptTrs0, cameraPosition, cameraMove);
    moveLayers(_deptTrs1, cameraPosition, cameraMove);
    moveLayers(_deptTrs2, cameraPosition, cameraMove);
    moveLayers(_deptTrs3, cameraPosition, cameraMove);
    _lastCameraPosition = cameraPosition;
}

void ParallaxManager::moveLayers(std::vector<Engine::Ref<Engine::Transform>>& layers, Engine::Vec3 cameraPosition,
                                 Engine::Vec3 cameraMove) {
    for (auto& layer : layers) {
        if (!layer) continue;
        const Engine::Vec3 at = layer->Position();
        // With the camera at z = -10 and a layer at z = 40, f is 1.25: a camera step of 2 moves
        // the layer 2.5.
        const float f = 1.0f - cameraPosition.z / at.z;
        layer->SetPosition(at + cameraMove * f);
    }
}

}  // namespace Services
