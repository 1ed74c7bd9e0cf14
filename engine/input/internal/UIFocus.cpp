/*
 * Puts the offered buttons in reading order and moves the focus among them. The candidate list
 * must be refilled and ordered before Settle or Move is asked, since both judge the focus by that
 * list alone. It holds plain pointers, while the focus itself is kept in a Ref between calls.
 */
#include "engine/input/UIFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {
// Buttons whose middles are closer than this in height share a row.
constexpr float kRowTolerance = 24;
}  // namespace

void UIFocus::OrderCandidates() {
    // Reading order: by height first, then rows (middles within the
    // tolerance of the row's first) left to right.
    std::sort(_candidates.begin(), _candidates.end(), [this](const Component* a, const Component* b) {
        const Vec2 ma = middle(a), mb = middle(b);
        return ma.y != mb.y ? ma.y < mb.y : ma.x < mb.x;
    });
    // Rows need a second pass, as a tolerance inside the first comparison would give std::sort an
    // inconsistent order. Each row is measured from its topmost button: heights 100, 110 and 130
    // make a row of two and a new row, although 130 is within 24 of 110.
    for (size_t row = 0; row < _candidates.size();) {
        const float top = middle(_candidates[row]).y;
        size_t end = row + 1;
        while (end < _candidates.size() && middle(_candidates[end]).y - top < kRowTolerance) ++end;
        std::sort(_candidates.begin() + static_cast<std::ptrdiff_t>(row), _candidates.begin() + static_cast<std::ptrdiff_t>(end),
                  [this](const Component* a, const Component* b) { return middle(a).x < middle(b).x; });
        row = end;
    }
}

Component* UIFocus::defaultButton() const {
    for (Component* b : _candidates)
        if (_space.IsDefault(*b)) return b;
    return _candidates.empty() ? nullptr : _candidates.front();
}

Component* UIFocus::Settle() {
    auto candidate = [this](Component* b) {
        return b && std::find(_candidates.begin(), _candidates.end(), b) != _candidates.end();
    };
    Component* now = _focused.Get();
    if (candidate(now)) return now;
    // Asked before the default button, so closing a popup brings back the button focused beneath
    // it.
    if (Component* back = _covered.Get(); candidate(back)) {
        _covered = nullptr;
        _focused = back;
        return back;
    }
    // Still listening but not a candidate: something lies over it. Kept to come back to.
    if (now && _space.Listens(*now)) _covered = now;
    now = defaultButton();
    _focused = now;
    return now;
}

Component* UIFocus::along(const Component* from, Vec2 way) const {
    const Vec2 start = middle(from);
    Component* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Component* b : _candidates) {
        if (b == from) continue;
        const Vec2 d = middle(b) - start;
        // The way is a unit vector along one axis, so this is the distance that way and the cross
        // product below is the sideways one. Going right, a button at (100, 10) from the start
        // scores 100 + 20 = 120 and beats one at (60, 40) with 60 + 80 = 140. On a tie the earlier
        // in reading order stays.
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

Component* UIFocus::Move(FocusMove move) {
    Component* from = Settle();
    if (!from) return nullptr;
    const auto n = static_cast<std::ptrdiff_t>(_candidates.size());
    const auto at = std::find(_candidates.begin(), _candidates.end(), from) - _candidates.begin();
    // C++ keeps the sign in a remainder, hence the added n: from button 0 of 5, a step of -1 gives
    // -1, then 4, the last button. The list is not empty here, because Settle found a button.
    auto step = [&](int by) { return _candidates[static_cast<size_t>(((at + by) % n + n) % n)]; };
    Component* to = nullptr;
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
