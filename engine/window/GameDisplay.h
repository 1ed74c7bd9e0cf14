// Puts a game on screen: InstallDisplay adds the display (the renderer and
// its drawing of each frame) and the desktop window to a Game, in that
// order, right after the Game is made and before its first scene:
//
//   Engine::Game game(config);
//   Engine::InstallDisplay(game);
//
// A game without them runs its loop but draws nothing and has no window.
#pragma once
#include "engine/core/Game.h"
#include "engine/render/Display.h"
#include "engine/window/DesktopWindow.h"

namespace Engine {

void InstallDisplay(Game& game);

// The window of a game with a display (a logic_error otherwise); inert headless.
DesktopWindow& GetWindow(Game& game);
inline DesktopWindow& GetWindow() { return GetWindow(Game::Current()); }

}  // namespace Engine
