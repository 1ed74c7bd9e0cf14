/*
 * Writes one log line per collision begun, with an empty name when no object is given.
 */
#include "services/Debug/Test.h"

#include "engine/core/Log.h"

namespace Services {

void Test::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    Engine::Log::Info("Collision. " + (collision.gameObject ? collision.gameObject->name : std::string()));
}

}  // namespace Services
