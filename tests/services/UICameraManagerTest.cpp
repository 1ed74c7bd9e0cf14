// The UI input switch turns all four kinds of input of its receiver on or off.
#include <gtest/gtest.h>

#include "engine/ui/UIInput.h"
#include "services/Input/UICameraManager.h"
#include "tests/support/TestGame.h"

namespace {

// Works on a receiver of its own, so the game's input is left alone. The flags are reached through
// pointers to members, which lets one loop check all four and name the kind that fails.
TEST(UICameraManager, SwitchesEveryKindOfInputTogether) {
    Testing::TestGame t;
    Engine::UIInput receiver;
    auto* uiSwitch = t.scene().CreateObject("UI Camera")->AddComponent<Services::UICameraManager>();
    uiSwitch->_uiInput = &receiver;
    struct Kind {
        const char* name;
        bool Engine::UIInput::*flag;
    };
    const Kind kinds[] = {{"mouse", &Engine::UIInput::mouseEnabled},
                          {"touch", &Engine::UIInput::touchEnabled},
                          {"keyboard", &Engine::UIInput::keyboardEnabled},
                          {"controller", &Engine::UIInput::controllerEnabled}};

    receiver.touchEnabled = false;  // a mixed start: the switch sets each kind, it does not toggle
    uiSwitch->UnClickableCallback();
    for (const Kind& k : kinds) EXPECT_FALSE(receiver.*k.flag) << k.name << " after UnClickable";
    // The second call tells setting from toggling once more: a toggle would turn all four back on
    // here.
    uiSwitch->UnClickableCallback();
    for (const Kind& k : kinds) EXPECT_FALSE(receiver.*k.flag) << k.name << " after a second UnClickable";
    uiSwitch->ClickableCallback();
    for (const Kind& k : kinds) EXPECT_TRUE(receiver.*k.flag) << k.name << " after Clickable";
}

// With _uiInput left unset the switch falls back to the shared UIInput::Get().
TEST(UICameraManager, WithoutAReceiverItSwitchesTheGamesOwn) {
    Testing::TestGame t;
    auto* uiSwitch = t.scene().CreateObject("UI Camera")->AddComponent<Services::UICameraManager>();
    uiSwitch->UnClickableCallback();
    EXPECT_FALSE(Engine::UIInput::Get().touchEnabled);
    EXPECT_FALSE(Engine::UIInput::Get().mouseEnabled);
    // Besides being checked, this turns the shared input on again, which later tests in the
    // process would otherwise find switched off.
    uiSwitch->ClickableCallback();
    EXPECT_TRUE(Engine::UIInput::Get().touchEnabled);
    EXPECT_TRUE(Engine::UIInput::Get().mouseEnabled);
}

}  // namespace
