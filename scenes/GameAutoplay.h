// A scripted player for the whole game: it looks at which buttons are on
// screen and listening, and plays through the same input path a person uses
// (pointer taps on the buttons' rectangles, the player buttons' keys), never
// through the models.
//
//   | on screen (UI input on)        | what it does                                   |
//   |--------------------------------|------------------------------------------------|
//   | a system dialog or an advert   | allows, agrees, closes the advert, says okay   |
//   | terms of service               | taps accept                                    |
//   | main menu                      | quits (exit 0) once `matches` are over, else   |
//   |                                | taps one or two players                        |
//   | rate-us popup                  | taps "no thanks"                               |
//   | welcome popup                  | taps okay                                      |
//   | player buttons                 | holds and lets go of L (Blue) and S (Red) for  |
//   |                                | 150 to 1500 ms of game time each, at random    |
//   | HUD in a round                 | sometimes pauses (pauseChancePerSecond)        |
//   | pause popup                    | resumes, or sometimes leaves (pauseMainChance) |
//   | retry popup (a match is won)   | taps retry until `matches` are over, then the  |
//   |                                | HUD's back button (or leaves early at random)  |
//
// Everything random comes from `seed` and game time, so a seed gives the same
// game on the virtual clock. If no flow state changes for `stallMs` of game
// time the run fails (exit 1) with a message naming the states.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <SDL2/SDL_keycode.h>

#include "engine/core/Scene.h"
#include "foundation/StateMachine/MonoStateMachine.h"

namespace Scenes {

class GameAutoplay : public Engine::Component {
public:
    static constexpr int64_t kMinHoldMs = 150;
    static constexpr int64_t kMaxHoldMs = 1500;

    struct Settings {
        uint32_t seed = 1;
        int matches = 1;
        bool twoPlayers = false;
        bool alternateGameTypes = false;    // one, two, one, ... players, by the menu's choice
        double pauseChancePerSecond = 0;    // during a round
        double pauseMainChance = 0;         // in the pause popup: leave instead of resume
        double leaveAfterWinChance = 0;     // at the retry popup: back to the menu early
        int64_t stallMs = 120000;           // game time without a flow state change
    };
    Settings settings;
    // The three flow machines, watched for the stall check (set by the scene).
    std::vector<StateMachine::Mono::MonoStateMachine*> machines;

    void Start() override;
    void Update() override;

    int MatchesStarted() const { return _matchesStarted; }
    int MatchesOver() const { return _matchesOver; }
    // Matches finished by every autoplay of this process (a run reports it
    // when its limit stops it before the autoplay is done).
    static int MatchesOverInProcess();
    // A one-player and a two-player match have both ended (won or left).
    bool BothGameTypesOver() const { return _typesOver == 3u; }
    // The longest stretch of game time without a flow state change so far.
    int64_t LongestQuietMs() const { return _longestQuietMs; }

private:
    struct PlayerKey {
        std::string button;
        SDL_Keycode key;
        bool held = false;
        int64_t nextMs = -1;  // game time of the next press or release
    };

    void matchOver();
    bool uiOn() const;
    bool hears(const std::string& button) const;
    bool tap(const std::string& button);
    void playButtons();
    void watchStall();
    void key(SDL_Keycode key, bool down);
    int64_t holdMs();
    bool chance(double p);

    std::mt19937 _random;
    std::vector<PlayerKey> _players;
    bool _upPending = false;     // a pointer-up for the button tapped last frame
    float _upX = 0, _upY = 0;
    int64_t _quietUntilMs = 0;   // no tap before this game time
    int _matchesStarted = 0, _matchesOver = 0, _menuStarts = 0;
    bool _currentTwo = false;
    unsigned _typesOver = 0;  // bit 0: a one-player match ended; bit 1: a two-player one
    bool _inMatch = false, _quitting = false;
    std::vector<const void*> _lastStates, _states;  // the machines' states last frame and now
    int64_t _lastChangeMs = 0, _longestQuietMs = 0, _lastPauseRollMs = 0;
};

}  // namespace Scenes
