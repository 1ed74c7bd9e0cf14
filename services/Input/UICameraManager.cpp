/*
 * Writes one value to the four input flags of the receiver, which is looked up again on each call,
 * so a changed _uiInput counts from the next call.
 */
#include "services/Input/UICameraManager.h"

namespace Services {

void UICameraManager::ClickableCallback() {
    Engine::UIInput& input = receiver();
    input.mouseEnabled = true;
    input.touchEnabled = true;
    input.keyboardEnabled = true;
    input.controllerEnabled = true;
}

void UICameraManager::UnClickableCallback() {
    Engine::UIInput& input = receiver();
    input.mouseEnabled = false;
    input.touchEnabled = false;
    input.keyboardEnabled = false;
    input.controllerEnabled = false;
}

}  // namespace Services
