// The wrestlers as the match flow sees them: colours and whole-match verbs.
#pragma once
#include <memory>

#include "engine/core/Delegate.h"
#include "foundation/Events/ModelReadyChannel.h"
#include "foundation/Types/CharType.h"

namespace Chars::MetaMVVM::Model {

class ICharsModel {
public:
    using Slot = Engine::Delegate<void()>;
    using BoolSlot = Engine::Delegate<void(bool)>;
    using ColourSlot = Engine::Delegate<void(CharType)>;

    virtual ~ICharsModel() = default;

    virtual BoolSlot& SpawnCommand() = 0;  // (isBot)
    virtual Slot& ReleaseCommand() = 0;
    virtual Slot& DestroyCommand() = 0;
    virtual BoolSlot& BotActiveCommand() = 0;  // (active)
    virtual ColourSlot& ButtonPressedCommand() = 0;
    virtual ColourSlot& ButtonReleasedCommand() = 0;
    virtual Slot& PauseCharsCommand() = 0;
    virtual Slot& ResumeCharsCommand() = 0;
    // Invoked with the colour that scored.
    virtual ColourSlot& ScoresCallback() = 0;
};

}  // namespace Chars::MetaMVVM::Model

namespace ScriptableObjects::Events {

// Announces a ready ICharsModel.
class GenericCharsMetaModelT0GameEventListener
    : public Core::Events::ModelReadyT0GameEventListener<
          std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel>, "GenericCharsMetaModelT0GameEvent"> {};
class GenericCharsMetaModelT0GameEvent
    : public Core::Events::ModelReadyT0GameEvent<std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel>,
                                                 GenericCharsMetaModelT0GameEventListener> {};

}  // namespace ScriptableObjects::Events
