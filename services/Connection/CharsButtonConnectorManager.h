// The switch between the players' on-screen buttons and the wrestlers: while
// connected, every press and release of the player-button screen reaches the
// receivers the round handed in; after Disconnect, nobody hears them.
//
// Connect adds one subscription each time it is called (nothing checks for an
// earlier one); Disconnect removes one. The stored model and receivers are kept
// after a disconnection.
#pragma once
#include <functional>
#include <memory>

#include "engine/core/Scene.h"
#include "foundation/Types/PlayerButtonType.h"
#include "screens/Model/PlayerButtonPopupModel.h"

namespace Services {

class CharsButtonConnectorManager : public Engine::Component {
public:
    using Receiver = std::function<void(PlayerButtonType)>;

    void Connect(std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonPopupModel> playerButtonPopupModel,
                 Receiver receiverPressed, Receiver receiverReleased);
    // Ignored when nothing was ever connected.
    void Disconnect();

    const std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonPopupModel>& ConnectedModel() const {
        return _playerButtonPopupModel;
    }

    void OnDestroy() override;

private:
    void buttonPressed(PlayerButtonType type);
    void buttonReleased(PlayerButtonType type);

    std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonPopupModel> _playerButtonPopupModel;
    Receiver _receiverPressed;
    Receiver _receiverReleased;
};

}  // namespace Services
