/*
 * Turns an Escape press on the menu into a yes/no dialog and ends the game when yes is chosen; the
 * dialog's callback clears the asking flag and notes the frame, which Update checks before it may
 * ask again.
 */
#include "services/Input/MenuQuitPrompt.h"

#include "engine/core/Game.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UIInput.h"
#include "platform/Dialogs/SystemDialog.h"

namespace Services {

bool MenuQuitPrompt::menuOnTop() const {
    Engine::UIInput& input = Engine::UIInput::Get();
    if (!input.keyboardEnabled || Platform::SystemDialog::Showing(GetScene())) return false;
    for (const Engine::UIButton* b : input.FocusCandidates())
        if (b->Object().name == menuButton) return true;
    return false;
}

void MenuQuitPrompt::Update() {
    if (_asking || !Engine::Input::GetKeyDown(SDLK_ESCAPE)) return;
    if (Engine::Time::FrameCount() == _closedFrame || !menuOnTop()) return;
    _asking = true;
    Engine::Log::Info("Main menu: asked whether to quit");
    Platform::SystemDialog::Show(GetScene(), {title, "", {{kYesButton, yes}, {kNoButton, no}}}, [this](int chosen) {
        _asking = false;
        _closedFrame = Engine::Time::FrameCount();
        // Choices count from 0 in the order handed to Show, so 0 is yes.
        if (chosen != 0) return;
        Engine::Log::Info("Main menu: quit chosen");
        Engine::Game::Current().Quit(0);
    });
}

}  // namespace Services
