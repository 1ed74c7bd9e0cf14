// The switch the flow states use to make the UI clickable or not: it turns all
// four kinds of input of the UI input receiver on or off together.
#pragma once
#include "engine/core/Scene.h"
#include "engine/ui/UIInput.h"

namespace Services {

class UICameraManager : public Engine::Component {
public:
    // The receiver switched; the current game's when not set.
    Engine::UIInput* _uiInput = nullptr;

    // Heard from the flow states' _uiIsClickable / _uiIsNotClickable channels.
    void ClickableCallback();
    void UnClickableCallback();

private:
    Engine::UIInput& receiver() const { return _uiInput ? *_uiInput : Engine::UIInput::Get(); }
};

}  // namespace Services
