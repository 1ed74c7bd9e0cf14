// The score stars: a holder of five slots per wrestler, the star revealed in a
// slot, its burst effect, and the wins-star popup.
#pragma once
#include <array>

#include "ui/View/UIPanelView.h"

namespace UI::View {

// The filled star of one slot (its own object carries its animator).
class ScoreStarComponent : public UIPanelView {
public:
    Engine::Animator* _star = nullptr;
    void ShowCallback();
    // Does nothing while the star is switched off (after a reset).
    void HideCallback();

protected:
    void BuildItems() override;
};

// The burst over a revealed star: shows and then hides itself.
class ScoreStarEffectComponent : public UIPanelView {
public:
    Engine::Animator* _effect = nullptr;
    void ShowCallback();

protected:
    void BuildItems() override;
};

// Five star slots (groups 0 to 4), 100 ms apart, on a strip that shows with
// the first. Revealed stars are switched off when a hide completes after at
// least one was shown, or on reset.
class ScoreStarsHolderPopup : public UIPanelView {
public:
    std::array<Engine::Animator*, 5> _slots{};
    Engine::Animator* _strip = nullptr;  // the solid backing of the row; optional
    ScoreStarComponent* _starOneObj = nullptr;
    ScoreStarComponent* _starTwoObj = nullptr;
    ScoreStarComponent* _starThreeObj = nullptr;
    ScoreStarComponent* _starFourObj = nullptr;
    ScoreStarComponent* _starFiveObj = nullptr;
    ScoreStarEffectComponent* _starOneEffectObj = nullptr;
    ScoreStarEffectComponent* _starTwoEffectObj = nullptr;
    ScoreStarEffectComponent* _starThreeEffectObj = nullptr;
    ScoreStarEffectComponent* _starFourEffectObj = nullptr;
    ScoreStarEffectComponent* _starFiveEffectObj = nullptr;

    void Start() override;
    void OnShowPanelCallback();
    void OnHidePanelCallback();
    void ShowStarOneCallback();
    void ShowStarTwoCallback();
    void ShowStarThreeCallback();
    void ShowStarFourCallback();
    void ShowStarFiveCallback();
    void ShowStarOneEffectCallback();
    void ShowStarTwoEffectCallback();
    void ShowStarThreeEffectCallback();
    void ShowStarFourEffectCallback();
    void ShowStarFiveEffectCallback();
    void ResetPopupStarsCallback();
    bool IsScored() const { return _isScored; }

protected:
    void BuildItems() override;
    void AllItemsHided() override;

private:
    void showStar(ScoreStarComponent* star);
    void showEffect(ScoreStarEffectComponent* effect);
    bool _isScored = false;
};

// Star (0) and label (1): shown 500 ms apart, hidden 200 ms apart.
class WinsStarComponent : public UIPanelView {
public:
    Engine::Animator* _star = nullptr;
    Engine::Animator* _label = nullptr;
    void OnShowPanelCallback();
    void OnHidePanelCallback();

protected:
    void BuildItems() override;
};

}  // namespace UI::View
