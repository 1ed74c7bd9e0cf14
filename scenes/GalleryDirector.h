// Runs the screen gallery: for every shot in turn, plays its steps (show the
// screen through its screen model and wait for the completion callback), saves
// a picture, then plays the steps after the picture (hide and wait). A step
// that does not complete within timeoutMs of game time is logged and the run
// ends with exit status 1 once every shot has had its turn.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Task.h"

namespace Scenes {

class GalleryDirector : public Engine::Component {
public:
    // What a step waits for after its action: a completion callback of the
    // screen model, counted by the handlers the gallery subscribes.
    enum class Await { Nothing, Showed, Hided, ScoreShowed, EffectShowed };
    struct Step {
        std::string what;  // for the log: "show", "hide", "star 2" ...
        std::function<void()> action;
        Await await = Await::Nothing;
    };
    struct Shot {
        std::string name;              // the picture: DIR/<name>.png
        std::function<bool()> ready;   // its screen model has been announced
        std::vector<Step> before;      // up to the picture
        std::vector<Step> after;       // after it
    };

    std::string directory;
    std::vector<Shot> shots;
    int64_t timeoutMs = 10000;

    // Completion counters, bumped by the handlers on the screen models.
    void Showed() { ++_showed; }
    void Hided() { ++_hided; }
    void ScoreShowed() { ++_scoreShowed; }
    void EffectShowed() { ++_effectShowed; }

    // A frame or time limit that ends the run before the last picture is an error.
    void Start() override;
    void OnDestroy() override;
    bool Failed() const { return _failed; }
    int Pictures() const { return _pictures; }

private:
    Engine::Task run();
    Engine::Task play(const Shot& shot, const Step& step, bool& ok);
    int count(Await await) const;

    int _showed = 0, _hided = 0, _scoreShowed = 0, _effectShowed = 0;
    int _pictures = 0;
    bool _failed = false;
};

}  // namespace Scenes
