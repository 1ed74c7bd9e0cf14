// The switch between the players' on-screen buttons and the wrestlers: while
// connected, every press and release of the player-button screen reaches the
// receivers the round handed in; after Disconnect, nobody hears them.
//
// Connect adds one subscription each time it is called (nothing checks for an
// earlier one); Disconnect removes the newest. The stored model and receivers
// are kept after a disconnection; the subscriptions left go with the component.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"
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

private:
    void buttonPressed(PlayerButtonType type);
    void buttonReleased(PlayerButtonType type);

    std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonPopupModel> _playerButtonPopupModel;
    Receiver _receiverPressed;
    Receiver _receiverReleased;
    // A pressed and a released subscription per Connect, the newest last.
    std::vector<Engine::Subscription> _connections;
    // Gives each connection's handlers their own key, so a second Connect adds
    // a second pair instead of taking the first one's place.
    int32_t _connects = 0;
};

}  // namespace Services
