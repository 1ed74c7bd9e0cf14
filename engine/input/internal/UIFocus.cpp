#include "engine/input/UIFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/UICanvas.h"
#include "engine/ui/UIInput.h"

namespace Engine {
namespace {
// Buttons whose middles are closer than this in height share a row.
constexpr float kRowTolerance = 24;
// A button fainter than this is taken as gone.
constexpr float kMinAlpha = 0.1f;

bool OnScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= Canvas::kReferenceWidth && p.y <= Canvas::kReferenceHeight;
}
}  // namespace

Vec2 UIFocus::Middle(const UIButton* b) {
    const Rect r = b->GetComponent<RectTransform>()->ScreenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

bool UIFocus::Collect(const std::vector<Ref<UIButton>>& buttons, const UIInput& input) {
    _candidates.clear();
    for (const auto& ref : buttons) {
        const UIButton* b = ref.Get();
        if (b && b->playerPad >= 0 && b->Hears()) return true;
    }
    for (const auto& ref : buttons) {
        UIButton* b = ref.Get();
        if (!b || !b->Hears() || !b->focusable || !b->GetComponent<RectTransform>()) continue;
        // Shrunk or faded away by its show/hide animation: not on screen for the player.
        const UIPlacement p = b->GetComponent<RectTransform>()->Resolve();
        const Rect& r = p.rect;
        if (!(r.w > 1) || !(r.h > 1) || p.alpha < kMinAlpha) continue;
        const Vec2 m{r.x + r.w / 2, r.y + r.h / 2};
        if (OnScreen(m) && input.HitTest(m) == b) _candidates.push_back(b);
    }
    // Reading order: by height first, then rows (middles within the
    // tolerance of the row's first) left to right.
    std::sort(_candidates.begin(), _candidates.end(), [](const UIButton* a, const UIButton* b) {
        const Vec2 ma = Middle(a), mb = Middle(b);
        return ma.y != mb.y ? ma.y < mb.y : ma.x < mb.x;
    });
    for (size_t row = 0; row < _candidates.size();) {
        const float top = Middle(_candidates[row]).y;
        size_t end = row + 1;
        while (end < _candidates.size() && Middle(_candidates[end]).y - top < kRowTolerance) ++end;
        std::sort(_candidates.begin() + static_cast<std::ptrdiff_t>(row), _candidates.begin() + static_cast<std::ptrdiff_t>(end),
                  [](const UIButton* a, const UIButton* b) { return Middle(a).x < Middle(b).x; });
        row = end;
    }
    return false;
}

UIButton* UIFocus::defaultButton() const {
    for (UIButton* b : _candidates) {
        const auto& keys = b->shortcutKeys;
        if (std::find(keys.begin(), keys.end(), SDLK_RETURN) != keys.end()) return b;
    }
    return _candidates.empty() ? nullptr : _candidates.front();
}

UIButton* UIFocus::Settle() {
    auto candidate = [this](UIButton* b) {
        return b && std::find(_candidates.begin(), _candidates.end(), b) != _candidates.end();
    };
    UIButton* now = _focused.Get();
    if (candidate(now)) return now;
    if (UIButton* back = _covered.Get(); candidate(back)) {
        _covered = nullptr;
        _focused = back;
        return back;
    }
    // Still listening but not a candidate: something lies over it. Kept to come back to.
    if (now && now->Hears()) _covered = now;
    now = defaultButton();
    _focused = now;
    return now;
}

UIButton* UIFocus::along(const UIButton* from, Vec2 way) const {
    const Vec2 start = Middle(from);
    UIButton* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (UIButton* b : _candidates) {
        if (b == from) continue;
        const Vec2 d = Middle(b) - start;
        const float ahead = d.x * way.x + d.y * way.y;
        if (ahead <= 1) continue;
        const float across = std::fabs(d.x * way.y - d.y * way.x);
        const float score = ahead + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    return best;
}

UIButton* UIFocus::Move(FocusMove move) {
    UIButton* from = Settle();
    if (!from) return nullptr;
    const auto n = static_cast<std::ptrdiff_t>(_candidates.size());
    const auto at = std::find(_candidates.begin(), _candidates.end(), from) - _candidates.begin();
    auto step = [&](int by) { return _candidates[static_cast<size_t>(((at + by) % n + n) % n)]; };
    UIButton* to = nullptr;
    switch (move) {
        case FocusMove::Next: to = step(1); break;
        case FocusMove::Previous: to = step(-1); break;
        case FocusMove::Up: to = along(from, {0, -1}); if (!to) to = step(-1); break;
        case FocusMove::Down: to = along(from, {0, 1}); if (!to) to = step(1); break;
        case FocusMove::Left: to = along(from, {-1, 0}); if (!to) to = step(-1); break;
        case FocusMove::Right: to = along(from, {1, 0}); if (!to) to = step(1); break;
    }
    _focused = to;
    return to;
}

}  // namespace Engine
