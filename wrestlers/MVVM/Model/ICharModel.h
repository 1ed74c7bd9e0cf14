// What one wrestler offers its pair view: leg and arm commands (handled by
// its CharViewModel) and the ground callbacks its limbs report through.
#pragma once
#include <memory>

#include "engine/core/Delegate.h"
#include "foundation/Events/ModelReadyChannel.h"

namespace Chars::MVVM::Model {

class ICharModel {
public:
    using Slot = Engine::Delegate<void()>;

    virtual ~ICharModel() = default;

    virtual Slot& OpenUpperLegCommand() = 0;
    virtual Slot& CloseUpperLegCommand() = 0;
    virtual Slot& OpenLowerLegCommand() = 0;
    virtual Slot& CloseLowerLegCommand() = 0;
    virtual Slot& ReleaseArmCommand() = 0;
    // The head's first touch of the ground.
    virtual Slot& OnHeadSmashedGroundCallback() = 0;
    virtual Slot& OnLowerLegTouchGroundCallback() = 0;
    virtual Slot& OnLowerLegUnTouchGroundCallback() = 0;
};

}  // namespace Chars::MVVM::Model

namespace ScriptableObjects::Events {

// Announces a ready ICharModel.
class GenericCharModelT0GameEventListener
    : public Core::Events::ModelReadyT0GameEventListener<
          std::shared_ptr<Chars::MVVM::Model::ICharModel>, "GenericCharModelT0GameEvent"> {};
class GenericCharModelT0GameEvent
    : public Core::Events::ModelReadyT0GameEvent<std::shared_ptr<Chars::MVVM::Model::ICharModel>,
                                                 GenericCharModelT0GameEventListener> {};

}  // namespace ScriptableObjects::Events
