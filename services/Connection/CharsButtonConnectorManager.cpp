#include "services/Connection/CharsButtonConnectorManager.h"

#include "engine/core/Delegate.h"

namespace Services {

using Engine::Bind;

void CharsButtonConnectorManager::Connect(
    std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonPopupModel> playerButtonPopupModel, Receiver receiverPressed,
    Receiver receiverReleased) {
    _playerButtonPopupModel = std::move(playerButtonPopupModel);
    _receiverPressed = std::move(receiverPressed);
    _receiverReleased = std::move(receiverReleased);
    if (!_playerButtonPopupModel) return;
    _playerButtonPopupModel->ButtonPressedCallback() += Bind(this, &CharsButtonConnectorManager::buttonPressed);
    _playerButtonPopupModel->ButtonReleasedCallback() += Bind(this, &CharsButtonConnectorManager::buttonReleased);
}

void CharsButtonConnectorManager::Disconnect() {
    if (!_playerButtonPopupModel) return;
    _playerButtonPopupModel->ButtonPressedCallback() -= Bind(this, &CharsButtonConnectorManager::buttonPressed);
    _playerButtonPopupModel->ButtonReleasedCallback() -= Bind(this, &CharsButtonConnectorManager::buttonReleased);
}

// The model can outlive the scene's components: take every subscription of
// this component out of it when the component goes.
void CharsButtonConnectorManager::OnDestroy() {
    if (!_playerButtonPopupModel) return;
    const auto pressed = Bind(this, &CharsButtonConnectorManager::buttonPressed).key;
    const auto released = Bind(this, &CharsButtonConnectorManager::buttonReleased).key;
    while (_playerButtonPopupModel->ButtonPressedCallback().Contains(pressed))
        _playerButtonPopupModel->ButtonPressedCallback().Remove(pressed);
    while (_playerButtonPopupModel->ButtonReleasedCallback().Contains(released))
        _playerButtonPopupModel->ButtonReleasedCallback().Remove(released);
}

void CharsButtonConnectorManager::buttonPressed(PlayerButtonType type) {
    if (_receiverPressed) _receiverPressed(type);
}

void CharsButtonConnectorManager::buttonReleased(PlayerButtonType type) {
    if (_receiverReleased) _receiverReleased(type);
}

}  // namespace Services
