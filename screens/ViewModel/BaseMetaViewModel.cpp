#include "screens/ViewModel/BaseMetaViewModel.h"

#include "engine/Errors.h"

namespace UI::MetaMVVM::ViewModel {

std::function<void()> BaseMetaViewModel::Raiser(const GameEventPtr& channel, const char* fieldName) const {
    return [channel, sender = Name(), fieldName] {
        if (!channel) throw Engine::NullReferenceError(std::string(fieldName) + " is null! " + sender);
        channel->Raise(sender);
    };
}

Engine::Task BaseMetaViewModel::WaitUntilEnabled() {
    co_await Engine::WaitUntil([this] { return IsActiveAndEnabled(); });
}

void BaseMetaViewModel::ThrowTypeOutOfRange(int value, const char* message) {
    throw Engine::ArgumentOutOfRangeError("type", std::to_string(value), message);
}

std::function<void(PlayerButtonType)> BaseMetaViewModel::ByPlayer(std::function<void()> blue,
                                                                  std::function<void()> red, const char* message) {
    return [blue = std::move(blue), red = std::move(red), message](PlayerButtonType type) {
        switch (type) {
            case PlayerButtonType::Red: red(); return;
            case PlayerButtonType::Blue: blue(); return;
        }
        ThrowTypeOutOfRange(static_cast<int>(type), message);
    };
}

std::function<void(CharType)> BaseMetaViewModel::ByColour(std::function<void()> black, std::function<void()> blue,
                                                          std::function<void()> red, const char* message) {
    return [black = std::move(black), blue = std::move(blue), red = std::move(red), message](CharType type) {
        switch (type) {
            case CharType::Red: red(); return;
            case CharType::Blue: blue(); return;
            case CharType::Black: black(); return;
        }
        ThrowTypeOutOfRange(static_cast<int>(type), message);
    };
}

void BaseMetaViewModel::failMissing(const char* fieldName) const {
    throw Engine::NullReferenceError(std::string(fieldName) + " is null! " + Name());
}

}  // namespace UI::MetaMVVM::ViewModel
