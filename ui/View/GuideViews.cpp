/*
 * Draws the hints that guide a new player. The label polls the input device on enable and on each
 * update, and touches the scene objects only when the answer changes. The marker reads the shared
 * match variables fetched in Awake and decides at each render whether to draw, so it needs no
 * event to appear or go.
 */
#include "ui/View/GuideViews.h"

#include "engine/core/Assets.h"
#include "engine/core/Game.h"
#include "engine/core/Input.h"
#include "engine/render/Render.h"

namespace UI::View {

void InputHintLabel::apply() {
    const Shown want = Engine::Input::TouchOnly()        ? Shown::None
                       : Engine::Input::PadSeated(seat) ? Shown::Pad
                                                        : Shown::Keys;
    // Unset is never wanted, so the first call always applies its result.
    if (want == _shown) return;
    _shown = want;
    if (_keys) _keys->SetActive(want == Shown::Keys);
    if (_pad) _pad->SetActive(want == Shown::Pad);
    // Assigned rather than added, so going from Keys to Pad does not lift the label twice.
    if (_label) _label->offset.y = want == Shown::None ? 0 : -lift;
}

void PlayerMarker::Awake() {
    auto& db = Engine::AssetDatabase::Instance();
    _gameType = db.GetOrCreate<Core::Variables::IntVariable>("Match/GameType");
    _blueScore = db.GetOrCreate<Core::Variables::IntVariable>("Match/BlueScore");
    _blackScore = db.GetOrCreate<Core::Variables::IntVariable>("Match/BlackScore");
}

bool PlayerMarker::Shows() const {
    return _gameType && _gameType->Value == 1 && _blueScore->Value == 0 && _blackScore->Value == 0;
}

int PlayerMarker::RenderOrder() const { return Engine::Game::kUiRenderOrder - 1; }

void PlayerMarker::OnRender(Engine::Renderer& renderer) {
    if (!Shows()) return;
    const Engine::Vec3 p = GetTransform().Position();
    const Engine::Vec2 head = renderer.WorldToScreen({p.x, p.y});
    // Beside the head on the outer side, where the READY?/WRESTLE! texts
    // above the pair never reach; the pointer on its near edge points at it.
    const float w = fontSize * 2.7f, h = fontSize * 1.5f;
    // With the default fontSize 26 and gap 52 the plate is 70.2 wide, so its centre lies 87.1
    // right of the head.
    const Engine::Vec2 c{head.x + gap + w / 2, head.y};
    renderer.FillRoundedRect({c.x - w / 2, c.y - h / 2, w, h}, h / 2, plate);
    const float tip = fontSize * 0.45f;
    const float edge = c.x - w / 2 + 1;
    renderer.FillPolygon({Engine::Vec2{edge, c.y - tip}, Engine::Vec2{edge, c.y + tip}, Engine::Vec2{edge - tip, c.y}},
                         plate);
    renderer.DrawText(text, c, fontSize, color, Engine::TextAlign::Center, true);
}

}  // namespace UI::View
