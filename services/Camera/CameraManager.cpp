/*
 * Remembers the pair announced last; a new announcement replaces the handle.
 */
#include "services/Camera/CameraManager.h"

namespace Services {

void CameraManager::CharsGOCallbck(Engine::SceneObject* pair) {
    _chars = ORBA::Core::Collection::IntrusivePool::Mono::PooledRef(pair);
}

}  // namespace Services
