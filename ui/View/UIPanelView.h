// Common wiring of the panels: one commander over the panel's item adapters,
// whose group and set completions raise the shared group channels and the
// panel's own _allShowedGE / _allHidedGE (with the object's name as sender).
//
// The commander is built when the panel starts, or by the first show or hide
// that comes earlier (a panel under an inactive parent has not started yet).
#pragma once
#include <chrono>
#include <memory>

#include "engine/animation/Animator.h"
#include "ui/Animation/GenericShowHideAnimatorCommander.h"
#include "ui/View/GenericButtonComponent.h"
#include "ui/View/UIBaseView.h"

namespace UI::View {

using namespace std::chrono_literals;
using UI::Animation::TimeSpan;

class UIPanelView : public UIBaseView {
public:
    // Set by the scene.
    Channel _allShowedGE, _allHidedGE;

    void Start() override { EnsureCommander(); }
    UI::Animation::GenericShowHideAnimatorCommander* Commander() const { return _commander.get(); }

protected:
    // Adds the panel's adapters to the commander (runs once).
    virtual void BuildItems() = 0;
    virtual TimeSpan AutoshowWait() const { return 0ms; }
    // What the panel does when the commander reports all items hidden.
    virtual void AllItemsHided() { RaiseAllHided(); }

    // An info item (a label, a background: no effect).
    void AddInfo(Engine::Animator* item, int32_t group);
    // A generic item without effect (a star slot).
    void AddGeneric(Engine::Animator* item, int32_t group);
    // A button item: its own animator, with the button's press effect as effect item.
    void AddButton(GenericButtonComponent* button, int32_t group);
    void AddAdapter(std::shared_ptr<UI::Animation::IShowHideAnimatorAdapter> adapter, int32_t group);

    void EnsureCommander();
    void ShowItems(TimeSpan span, bool autoHide = false);
    void HideItems(TimeSpan span);
    void RaiseAllShowed();
    void RaiseAllHided();

    std::unique_ptr<UI::Animation::GenericShowHideAnimatorCommander> _commander;
};

}  // namespace UI::View
