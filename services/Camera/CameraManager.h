// Keeps the wrestler pair now in the arena, as the pair announces itself. The
// pair is held by a handle, so once it is destroyed it reads as gone (also
// when the pair is a kept one that is later taken again).
#pragma once
#include "engine/core/Scene.h"
#include "engine/physics/TemplatePool.h"

namespace Services {

class CameraManager : public Engine::Component {
public:
    // Heard from the pair's pass-object channel.
    void CharsGOCallbck(Engine::SceneObject* pair);

    Engine::SceneObject* CurrentPair() const { return _chars.Get(); }

private:
    Engine::PooledRef _chars;
};

}  // namespace Services
