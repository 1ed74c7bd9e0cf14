/*
 * Builds the commands that raise event channels on behalf of the meta view models. Each Get
 * compares the kept action with the channel fields, the owner's name and any message passed in,
 * replaces it on a mismatch, and returns a small callable that shares it. Player and colour
 * actions then pick a channel by switching on the argument.
 */
#include "screens/ViewModel/BaseMetaViewModel.h"

#include "engine/core/Errors.h"

namespace UI::MetaMVVM::ViewModel {

void BaseMetaViewModel::RaiseAction::operator()() const {
    if (!channel) throw Engine::NullReferenceError(std::string(fieldName) + " is null! " + sender);
    channel->Raise(sender);
}

BaseMetaViewModel::Command BaseMetaViewModel::KeptCommand::Get(const BaseMetaViewModel& owner, ChannelField field) {
    // A rebuild replaces only this pointer: commands handed out earlier hold their own reference
    // to the old action and go on raising the old channel. An unset channel is kept like any other
    // and throws only when the command runs.
    if (!_action || !_action->Raises(field, owner.Name()))
        _action = std::make_shared<const RaiseAction>(RaiseAction{field.channel, field.fieldName, owner.Name()});
    return [action = _action] { (*action)(); };
}

void BaseMetaViewModel::KeptPlayerCommand::Action::operator()(PlayerButtonType type) const {
    switch (type) {
        case PlayerButtonType::Red: red(); return;
        case PlayerButtonType::Blue: blue(); return;
    }
    // Reached only by a value that matches no case, such as an integer cast to the enumeration.
    ThrowTypeOutOfRange(static_cast<int>(type), message);
}

BaseMetaViewModel::PlayerCommand BaseMetaViewModel::KeptPlayerCommand::Get(const BaseMetaViewModel& owner,
                                                                           ChannelField blue, ChannelField red,
                                                                           const char* message) {
    const std::string& name = owner.Name();
    // The message is compared by address, so equal text stored elsewhere merely causes a rebuild.
    if (!_action || !_action->blue.Raises(blue, name) || !_action->red.Raises(red, name) ||
        _action->message != message)
        _action = std::make_shared<const Action>(
            Action{{blue.channel, blue.fieldName, name}, {red.channel, red.fieldName, name}, message});
    return [action = _action](PlayerButtonType type) { (*action)(type); };
}

void BaseMetaViewModel::KeptColourCommand::Action::operator()(CharType type) const {
    switch (type) {
        case CharType::Red: red(); return;
        case CharType::Blue: blue(); return;
        case CharType::Black: black(); return;
    }
    ThrowTypeOutOfRange(static_cast<int>(type), message);
}

BaseMetaViewModel::ColourCommand BaseMetaViewModel::KeptColourCommand::Get(const BaseMetaViewModel& owner,
                                                                           ChannelField black, ChannelField blue,
                                                                           ChannelField red, const char* message) {
    const std::string& name = owner.Name();
    // The initialisers below are positional and share one type, so they must stay in the declared
    // order black, blue, red; a swap would compile and raise the wrong colour's channel.
    if (!_action || !_action->black.Raises(black, name) || !_action->blue.Raises(blue, name) ||
        !_action->red.Raises(red, name) || _action->message != message)
        _action = std::make_shared<const Action>(Action{{black.channel, black.fieldName, name},
                                                        {blue.channel, blue.fieldName, name},
                                                        {red.channel, red.fieldName, name},
                                                        message});
    return [action = _action](CharType type) { (*action)(type); };
}

Engine::Task BaseMetaViewModel::WaitUntilEnabled() {
    // The predicate reads this component on every test, so it must not outlive it.
    co_await Engine::WaitUntil([this] { return IsActiveAndEnabled(); });
}

void BaseMetaViewModel::ThrowTypeOutOfRange(int value, const char* message) {
    throw Engine::ArgumentOutOfRangeError("type", std::to_string(value), message);
}

void BaseMetaViewModel::failMissing(const char* fieldName) const {
    throw Engine::NullReferenceError(std::string(fieldName) + " is null! " + Name());
}

}  // namespace UI::MetaMVVM::ViewModel
