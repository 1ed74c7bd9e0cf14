#include "scenes/GameAutoplay.h"

#include <algorithm>

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIButton.h"

namespace Scenes {

namespace {
constexpr int64_t kTapGapMs = 250;  // between two taps, so a screen has time to react

// The buttons looked for every frame, made once: a name longer than the
// short-string buffer would otherwise be a heap string per look.
const std::string kPermissionAllowButton = "PermissionAllowButton";
const std::string kConsentAgreeButton = "ConsentAgreeButton";
const std::string kInterstitialCloseButton = "InterstitialCloseButton";
const std::string kRatingOkayButton = "RatingOkayButton";
const std::string kTOSAcceptButton = "TOSAcceptButton";
const std::string kRateUsNoButton = "RateUsNoButton";
const std::string kWelcomeOkayButton = "WelcomeOkayButton";
const std::string kPauseResumeButton = "PauseResumeButton";
const std::string kPauseMainButton = "PauseMainButton";
const std::string kRetryButton = "RetryButton";
const std::string kHUDPauseButton = "HUDPauseButton";
const std::string kMainOnePlayerButton = "MainOnePlayerButton";
const std::string kMainTwoPlayersButton = "MainTwoPlayersButton";
}

void GameAutoplay::Start() {
    _random.seed(settings.seed);
    _players = {{"BluePlayerButton", SDLK_l}, {"RedPlayerButton", SDLK_s}};
    _lastChangeMs = Engine::Time::GameTimeMs();
    _states.reserve(machines.size());
    _lastStates.reserve(machines.size());
}

void GameAutoplay::Update() {
    if (_quitting) return;
    watchStall();
    if (_quitting) return;
    if (_upPending) {
        Engine::InputEvent up;
        up.type = Engine::InputEventType::PointerUp;
        up.x = _upX;
        up.y = _upY;
        Engine::Game::Current().PostInput(up);
        _upPending = false;
        return;
    }
    playButtons();
    const int64_t now = Engine::Time::GameTimeMs();
    if (now < _quietUntilMs) return;
    // The system dialogs and the advert card listen even while the game's
    // own screens are switched off: allow, agree, close, okay.
    if (tap(kPermissionAllowButton) || tap(kConsentAgreeButton) || tap(kInterstitialCloseButton) ||
        tap(kRatingOkayButton))
        return;
    if (!uiOn()) return;

    if (tap(kTOSAcceptButton) || tap(kRateUsNoButton) || tap(kWelcomeOkayButton)) return;
    if (hears(kPauseResumeButton)) {
        if (chance(settings.pauseMainChance)) {
            if (tap(kPauseMainButton)) {
                matchOver();
                _inMatch = false;
            }
        } else {
            tap(kPauseResumeButton);
        }
        return;
    }
    if (hears(kRetryButton)) {
        // The match is won: play again, or go back through the HUD's back button.
        const bool last = _matchesOver + 1 >= settings.matches;
        if (last || chance(settings.leaveAfterWinChance)) {
            if (!hears(kHUDPauseButton)) return;  // the HUD is still coming in
            tap(kHUDPauseButton);
            _inMatch = false;
        } else {
            tap(kRetryButton);
            ++_matchesStarted;
        }
        matchOver();
        return;
    }
    if (hears(kMainOnePlayerButton)) {
        if (_matchesOver >= settings.matches) {
            Engine::Log::Info("Autoplay: {0} {1} over, back at the main menu", _matchesOver, _matchesOver == 1 ? "match" : "matches");
            _quitting = true;
            Engine::Game::Current().Quit(0);
            return;
        }
        // Alternating goes by the menu's choices: a play-again keeps the type.
        bool two = settings.twoPlayers;
        if (settings.alternateGameTypes) two = (_menuStarts % 2) == 1;
        if (tap(two ? kMainTwoPlayersButton : kMainOnePlayerButton)) {
            ++_matchesStarted;
            ++_menuStarts;
            _currentTwo = two;
            _inMatch = true;
        }
        return;
    }
    // A pause now and then during a round, rolled once a second of game time.
    if (_inMatch && settings.pauseChancePerSecond > 0 && hears(kHUDPauseButton) && now - _lastPauseRollMs >= 1000) {
        _lastPauseRollMs = now;
        if (chance(settings.pauseChancePerSecond)) tap(kHUDPauseButton);
    }
}

namespace {
int g_matchesOverInProcess = 0;
}

int GameAutoplay::MatchesOverInProcess() { return g_matchesOverInProcess; }

void GameAutoplay::matchOver() {
    ++_matchesOver;
    ++g_matchesOverInProcess;
    _typesOver |= _currentTwo ? 2u : 1u;
}

bool GameAutoplay::uiOn() const {
    const auto& ui = Engine::UIInput::Get();
    return ui.mouseEnabled && ui.keyboardEnabled;
}

// The button when it listens and nothing lies over its middle (a dialog or
// an advert card covers the screens under it), else null.
static Engine::UIButton* Reachable(const std::string& button, Engine::Vec2& middle) {
    auto& ui = Engine::UIInput::Get();
    Engine::UIButton* b = ui.FindButton(button);
    if (!b) return nullptr;
    auto* rect = b->GetComponent<Engine::RectTransform>();
    if (!rect) return nullptr;
    const Engine::Rect r = rect->ScreenRect();
    middle = {r.x + r.w / 2, r.y + r.h / 2};
    return ui.HitTest(middle) == b ? b : nullptr;
}

bool GameAutoplay::hears(const std::string& button) const {
    Engine::Vec2 middle;
    return Reachable(button, middle) != nullptr;
}

// A mouse click in the middle of the button: down now, up at the next frame.
bool GameAutoplay::tap(const std::string& button) {
    Engine::Vec2 middle;
    if (!Reachable(button, middle)) return false;
    Engine::InputEvent down;
    down.type = Engine::InputEventType::PointerDown;
    down.x = middle.x;
    down.y = middle.y;
    Engine::Game::Current().PostInput(down);
    _upPending = true;
    _upX = down.x;
    _upY = down.y;
    _quietUntilMs = Engine::Time::GameTimeMs() + kTapGapMs;
    return true;
}

// Each player's key goes down and up at random while that player's button is
// on screen and listening; it is let go as soon as the button goes away.
void GameAutoplay::playButtons() {
    const int64_t now = Engine::Time::GameTimeMs();
    const bool on = uiOn();
    for (auto& p : _players) {
        if (!on || !hears(p.button)) {
            if (p.held) key(p.key, false);
            p.held = false;
            p.nextMs = -1;
            continue;
        }
        if (p.nextMs < 0) p.nextMs = now + holdMs();
        if (now < p.nextMs) continue;
        p.held = !p.held;
        key(p.key, p.held);
        p.nextMs = now + holdMs();
    }
}

void GameAutoplay::key(SDL_Keycode code, bool down) {
    Engine::InputEvent e;
    e.type = down ? Engine::InputEventType::KeyDown : Engine::InputEventType::KeyUp;
    e.key = code;
    Engine::Game::Current().PostInput(e);
}

void GameAutoplay::watchStall() {
    const int64_t now = Engine::Time::GameTimeMs();
    _states.clear();
    for (auto* m : machines) _states.push_back(m ? m->CurrentState() : nullptr);
    if (_states != _lastStates) {
        _lastStates.swap(_states);
        _lastChangeMs = now;
        return;
    }
    const int64_t quiet = now - _lastChangeMs;
    _longestQuietMs = std::max(_longestQuietMs, quiet);
    if (quiet <= settings.stallMs) return;
    std::string where;
    for (auto* m : machines)
        if (m && m->CurrentState()) where += (where.empty() ? "" : ", ") + m->CurrentState()->ToString();
    Engine::Log::Fatal("Autoplay: no flow state change for {0} ms of game time ({1})", quiet, where);
    _quitting = true;
    Engine::Game::Current().Quit(1);
}

int64_t GameAutoplay::holdMs() {
    return std::uniform_int_distribution<int64_t>(kMinHoldMs, kMaxHoldMs)(_random);
}

bool GameAutoplay::chance(double p) {
    if (p <= 0) return false;
    return std::uniform_real_distribution<double>(0.0, 1.0)(_random) < p;
}

}  // namespace Scenes
