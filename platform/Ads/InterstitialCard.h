// The full-screen advert card the desktop advert networks show: its own
// canvas above every other, a dark backdrop, the advert, a three-second
// countdown and then a close button ("InterstitialCloseButton": mouse, touch
// or Escape).
//
// While it shows, game input goes nowhere else: the backdrop is a button
// under the card that takes every pointer press, and it also answers every
// shortcut key the scene's other buttons use (looked at each frame), so a key
// meant for a game button lands on the backdrop instead.
//
// The game may have switched its UI input off (it does around a match's
// teardown): the card does not touch that switch, it reads the frame's raw
// events itself for the kinds of input that are off, so the advert can
// always be closed once the countdown is over.
//
// A closed card stays in the scene, switched off and under another name (a
// look-up by the canvas name finds only a card on screen), and the next show
// in that scene puts the same card up again: an advert shown costs no new
// objects.
//
// The countdown runs on real time, not game time (an advert does not follow
// the game's time scale); on the headless virtual clock that is exact, so a
// run is reproducible.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/DelegateFunction.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGraphics.h"

namespace Platform::Ads {

class InterstitialCard : public Engine::Component {
public:
    static constexpr int kSortingOrder = 30000;
    static constexpr int64_t kCountdownMs = 3000;
    static constexpr const char* kCloseButtonName = "InterstitialCloseButton";
    static constexpr const char* kCanvasName = "InterstitialCanvas";
    static constexpr const char* kSpareName = "InterstitialCanvas (closed)";

    using ClosedCallback = Engine::DelegateFunction<void()>;

    // Puts a card up in `scene`, on screen now: a closed one kept there, or a
    // new one. `closed` runs once, when the player closes it (the card is gone
    // from input by then).
    static InterstitialCard* Show(Engine::Scene& scene, const std::string& network, const std::string& adUnitId,
                                  ClosedCallback closed);

    // Whole seconds left on the countdown (0 once the close button is up).
    int SecondsLeft() const;
    bool CanClose() const { return SecondsLeft() == 0; }
    bool IsClosed() const { return _closed; }
    // Closes it as the close button does (also before the countdown ends).
    void Close();

    void Update() override;

private:
    static InterstitialCard* Build(Engine::Scene& scene);
    void open(const std::string& network, const std::string& adUnitId, ClosedCallback closed);
    void refresh();
    void swallowKeys();
    void readSwitchedOffInput();
    bool overClose(float x, float y) const;

    Engine::UIButton* _backdrop = nullptr;
    Engine::UIButton* _close = nullptr;
    Engine::UIText* _countdown = nullptr;
    Engine::UIText* _footer = nullptr;  // names the network and the unit
    int64_t _shownAtMs = 0;
    int _shownSeconds = -1;  // what the countdown label says
    bool _closed = false;
    bool _mouseDown = false;       // raw input, while the receiver's mouse input is off
    int64_t _finger = -1;          // likewise for touch
    ClosedCallback _closedCallback;
};

}  // namespace Platform::Ads
