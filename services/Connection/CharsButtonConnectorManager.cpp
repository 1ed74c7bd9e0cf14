/*
 * Subscribes a press and a release handler on the model, each passing the button type to its
 * stored receiver. The handlers read the receivers when they run, so after a second Connect the
 * older pair also calls the newest ones.
 */
#include "services/Connection/CharsButtonConnectorManager.h"

#include "engine/core/Delegate.h"

namespace Services {

void CharsButtonConnectorManager::Connect(
    std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonPopupModel> playerButtonPopupModel, Receiver receiverPressed,
    Receiver receiverReleased) {
    _playerButtonPopupModel = std::move(playerButtonPopupModel);
    _receiverPressed = std::move(receiverPressed);
    _receiverReleased = std::move(receiverReleased);
    // Without a model nothing is subscribed, yet the stored receivers have already been replaced.
    if (!_playerButtonPopupModel) return;
    using Reports = Engine::Delegate<void(PlayerButtonType)>;
    const auto key = Engine::DelegateKey::Explicit(this, ++_connects);
    auto& model = _playerButtonPopupModel;
    _connections.emplace_back(model, model->ButtonPressedCallback(),
                              Reports::Handler{key, [this](PlayerButtonType type) { buttonPressed(type); }});
    _connections.emplace_back(model, model->ButtonReleasedCallback(),
                              Reports::Handler{key, [this](PlayerButtonType type) { buttonReleased(type); }});
}

void CharsButtonConnectorManager::Disconnect() {
    if (!_playerButtonPopupModel || _connections.size() < 2) return;
    // Connect appends two entries, so the last two are the newest pair.
    _connections.pop_back();
    _connections.pop_back();
}

void CharsButtonConnectorManager::buttonPressed(PlayerButtonType type) {
    // An empty receiver is skipped, since calling an empty std::function throws.
    if (_receiverPressed) _receiverPressed(type);
}

void CharsButtonConnectorManager::buttonReleased(PlayerButtonType type) {
    if (_receiverReleased) _receiverReleased(type);
}

}  // namespace Services
