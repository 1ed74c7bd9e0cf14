// What the wrestler pair offers the wrestlers' meta layer: spawn and destroy
// a pair, pair-wide commands, per-side leg commands and the two score reports.
#pragma once
#include <memory>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "foundation/Events/ModelReadyChannel.h"

namespace Chars::MVVM::Model {

class ICharsModel {
public:
    using Slot = Engine::Delegate<void()>;
    using SpawnSlot = Engine::Delegate<void(Engine::Vec3 position, bool isBot)>;

    virtual ~ICharsModel() = default;

    virtual SpawnSlot& SpawnCharsCommand() = 0;
    virtual Slot& DestroyCharsCommand() = 0;
    virtual Slot& StartupCharsCommand() = 0;
    virtual Slot& ReleaseCharsCommand() = 0;
    virtual Slot& OpenLeftCharLegCommand() = 0;
    virtual Slot& CloseLeftCharLegCommand() = 0;
    virtual Slot& OpenRightCharLegCommand() = 0;
    virtual Slot& CloseRightCharLegCommand() = 0;
    virtual Slot& LockCharsCommand() = 0;
    virtual Slot& UnlockCharsCommand() = 0;
    virtual Slot& LeftCharScoresCallback() = 0;
    virtual Slot& RightCharScoresCallback() = 0;
};

}  // namespace Chars::MVVM::Model

namespace ScriptableObjects::Events {

// Announces a ready ICharsModel.
class GenericCharsModelT0GameEventListener
    : public Core::Events::ModelReadyT0GameEventListener<
          std::shared_ptr<Chars::MVVM::Model::ICharsModel>, "GenericCharsModelT0GameEvent"> {};
class GenericCharsModelT0GameEvent
    : public Core::Events::ModelReadyT0GameEvent<std::shared_ptr<Chars::MVVM::Model::ICharsModel>,
                                                 GenericCharsModelT0GameEventListener> {};

}  // namespace ScriptableObjects::Events
