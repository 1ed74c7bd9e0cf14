// Small views that tell a new player what to do: the keys on a HOLD button,
// and the marker over the player's own wrestler.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/ui/UICanvas.h"
#include "foundation/Variables/IntVariable.h"

namespace UI::View {

// On a seat's HOLD button: shows `_keys` (the keyboard keys) while the
// keyboard or mouse plays, `_pad` instead once a pad plays that seat, and
// neither once only touch is used (a finger went down, no key, mouse or
// pad button since); the button's own label `_label` moves up by `lift` to make
// room while one shows. Only changes anything when what shows changes.
class InputHintLabel : public Engine::Component {
public:
    int seat = 0;  // 0 Blue, 1 the left wrestler
    Engine::SceneObject* _keys = nullptr;
    Engine::SceneObject* _pad = nullptr;
    Engine::RectTransform* _label = nullptr;
    float lift = 16;

    void OnEnable() override { apply(); }
    void Update() override { apply(); }

private:
    enum class Shown { Unset, Keys, Pad, None };
    void apply();
    Shown _shown = Shown::Unset;
};

// Beside Blue's head: a small tag ("YOU") pointing at it, while a
// one-player match plays its first round (no star won yet). Drawn over the
// arena and the wrestlers, under the screens.
class PlayerMarker : public Engine::Component {
public:
    std::string text = "YOU";
    Engine::Color color{255, 214, 64, 255};
    Engine::Color plate{28, 26, 38, 235};
    float fontSize = 26;
    float gap = 52;  // reference pixels from the head's centre to the tag's near edge

    void Awake() override;
    int RenderOrder() const override;
    void OnRender(Engine::Renderer& renderer) override;
    bool Shows() const;

private:
    std::shared_ptr<Core::Variables::IntVariable> _gameType, _blueScore, _blackScore;
};

}  // namespace UI::View
