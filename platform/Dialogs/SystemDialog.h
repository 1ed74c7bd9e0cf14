// The in-game stand-in for a system dialog (a permission prompt, a consent
// form, a store's "thanks" card): a dim full-screen backdrop, a card with a
// title, a text and one or two buttons, on its own canvas above every other.
//
//   SystemDialog::Show(scene, {"Allow Grapple Fiesta to send you notifications?", "...",
//                              {{"PermissionAllowButton", "Allow"}, {"PermissionDenyButton", "Don't allow"}}},
//                      [](int chosen) { ... });   // 0: the first button
//
// | input                           | effect                                         |
// |---------------------------------|------------------------------------------------|
// | mouse / finger on a button      | that button (click on release over it)         |
// | Enter (or keypad Enter)         | the first button                               |
// | Escape                          | the last button (the only one, if just one)    |
// | pointer anywhere else           | swallowed by the backdrop                      |
// | any other button's shortcut key | swallowed by the backdrop                      |
//
// While it shows, the UI input receiver is kept switched on (the game may
// have switched it off for its own screens: onboarding runs with taps off);
// when the player chooses, the switch is put back as the game last set it,
// the dialog goes away and `onChosen` runs once. A dialog shown while
// another shows lies on top of it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/UIButton.h"

namespace Platform {

struct SystemDialogButton {
    std::string name;   // the button's object name (scripted players tap it by name)
    std::string label;
};

struct SystemDialogContent {
    std::string title;  // '\n' starts a new line, in the title and the text
    std::string text;
    std::vector<SystemDialogButton> buttons;  // one or two: positive first
};

class SystemDialog : public Engine::Component {
public:
    using Chosen = std::function<void(int chosen)>;

    static constexpr int kSortingOrder = 100000;
    static constexpr const char* kObjectName = "SystemDialog";

    // Builds the dialog in `scene` and shows it at once. Throws
    // std::invalid_argument unless there are one or two buttons.
    static SystemDialog* Show(Engine::Scene& scene, const SystemDialogContent& content, Chosen onChosen);
    // The top-most dialog showing in `scene`, or null.
    static SystemDialog* Showing(const Engine::Scene& scene);

    const SystemDialogContent& Content() const { return _content; }
    // As if the player chose button `index` (ignored once a choice was made).
    void Choose(int index);

    void Update() override;

private:
    void build();
    void keepInputOn();
    void swallowOtherKeys();

    SystemDialogContent _content;
    Chosen _onChosen;
    bool _chosen = false;
    std::vector<Engine::Ref<Engine::UIButton>> _buttons;
    Engine::Ref<Engine::UIButton> _backdrop;
    // The receiver's switches as the game last set them, put back on close.
    bool _mouse = true, _touch = true, _keyboard = true, _controller = true;
    std::vector<Engine::UIButton*> _scratch;
};

}  // namespace Platform
