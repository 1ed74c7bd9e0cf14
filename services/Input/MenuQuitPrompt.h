// Escape on the main menu asks "Quit?" (the desktop's way out of the game;
// a phone leaves through its own gestures). Yes ends the game as closing
// the window does: the preferences and the window's place are saved and the
// exit status is 0. No, or Escape again, closes the question; the menu gets
// its focus back where it was.
//
// The menu counts as showing while its one-player button can take focus:
// it is on screen, listening, and no popup or dialog lies over it.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Scene.h"

namespace Services {

class MenuQuitPrompt : public Engine::Component {
public:
    std::string menuButton = "MainOnePlayerButton";
    std::string title = "Quit?", yes = "Yes", no = "No";
    static constexpr const char* kYesButton = "QuitYesButton";
    static constexpr const char* kNoButton = "QuitNoButton";

    void Update() override;
    bool Asking() const { return _asking; }

private:
    bool menuOnTop() const;

    bool _asking = false;
    int64_t _closedFrame = -1;  // the Escape that closed the question does not open it again
};

}  // namespace Services
