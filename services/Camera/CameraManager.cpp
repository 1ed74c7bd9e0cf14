/*
 * Each announced pair replaces the one held before it.
 */
#include "services/Camera/CameraManager.h"

namespace Services {

void CameraManager::CharsGOCallbck(Engine::SceneObject* pair) {
    _chars = Engine::PooledRef(pair);
}

}  // namespace Services
