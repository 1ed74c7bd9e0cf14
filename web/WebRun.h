// The game in a web page: the browser's frames drive it from here on.
#pragma once
#include <memory>

namespace Engine {
class Game;
}

namespace Web {

// Keeps the game for the life of the page (past main) and steps it once per
// browser frame; saves reach IndexedDB after each frame that wrote them and
// when the page is hidden.
void RunInPage(std::unique_ptr<Engine::Game> game);

}  // namespace Web
