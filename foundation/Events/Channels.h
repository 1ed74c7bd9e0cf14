// Every named channel kind of the game with its listener (name + Listener).
//
// Core kinds carry a flag, a count, a text, a scene object or a transform.
// Model-ready kinds announce a model to the flow states and meta views; their
// payload is the shared model, except the arena entry, which is copied. Their
// listeners (all but the clickable-model one) fail when enabled without a
// channel, with the kind's message followed by the listener's object name.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "foundation/Events/GenericT0GameEvent.h"
#include "foundation/Events/ModelInterfaces.h"
#include "foundation/Types/MapData.h"

namespace Core::Events {

class GenericBoolT0GameEvent : public GenericT0GameEvent<bool> {};
class GenericBoolT0GameEventListener : public GenericT0GameEventListener<bool> {};

class GenericIntT0GameEvent : public GenericT0GameEvent<int32_t> {};
class GenericIntT0GameEventListener : public GenericT0GameEventListener<int32_t> {};

class GenericStringT0GameEvent : public GenericT0GameEvent<std::string> {};
class GenericStringT0GameEventListener : public GenericT0GameEventListener<std::string> {};

class SceneObjectGameEvent : public GenericT0GameEvent<Engine::SceneObject*> {};
class SceneObjectGameEventListener : public GenericT0GameEventListener<Engine::SceneObject*> {};

class TransformGameEvent : public GenericT0GameEvent<Engine::Transform*> {};
class TransformGameEventListener : public GenericT0GameEventListener<Engine::Transform*> {};

}  // namespace Core::Events

namespace ScriptableObjects::Events {

using Core::Events::GenericT0GameEvent;
using Core::Events::GenericT0GameEventListener;

class GenericTOSMetaModelT0GameEvent : public GenericT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::ITOSModel>> {};
class GenericTOSMetaModelT0GameEventListener
    : public GenericT0GameEventListener<std::shared_ptr<UI::MetaMVVM::Model::ITOSModel>> {
public:
    GenericTOSMetaModelT0GameEventListener() : GenericT0GameEventListener("GenericTOSMetaModelT0GameEvent is null! ") {}
};

class GenericShowHideModelT0GameEvent : public GenericT0GameEvent<std::shared_ptr<UI::MVVM::Model::IShowHideModel>> {};
class GenericShowHideModelT0GameEventListener
    : public GenericT0GameEventListener<std::shared_ptr<UI::MVVM::Model::IShowHideModel>> {
public:
    GenericShowHideModelT0GameEventListener()
        : GenericT0GameEventListener("GenericShowHideModelT0GameEvent is null! ") {}
};

class GenericRateUsMetaModelT0GameEvent
    : public GenericT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IRateUsModel>> {};
class GenericRateUsMetaModelT0GameEventListener
    : public GenericT0GameEventListener<std::shared_ptr<UI::MetaMVVM::Model::IRateUsModel>> {
public:
    GenericRateUsMetaModelT0GameEventListener()
        : GenericT0GameEventListener("GenericRateUsMetaModelT0GameEvent is null! ") {}
};

class GenericMainMetaModelT0GameEvent : public GenericT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IMainModel>> {};
class GenericMainMetaModelT0GameEventListener
    : public GenericT0GameEventListener<std::shared_ptr<UI::MetaMVVM::Model::IMainModel>> {
public:
    GenericMainMetaModelT0GameEventListener()
        : GenericT0GameEventListener("GenericMainMetaModelT0GameEvent is null! ") {}
};

class GenericLoadingMetaModelT0GameEvent
    : public GenericT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::ILoadingModel>> {};
class GenericLoadingMetaModelT0GameEventListener
    : public GenericT0GameEventListener<std::shared_ptr<UI::MetaMVVM::Model::ILoadingModel>> {
public:
    GenericLoadingMetaModelT0GameEventListener()
        : GenericT0GameEventListener("GenericLoadingMetaModelT0GameEvent is null! ") {}
};

class GenericWrestlePopupMetaModelT0GameEvent
    : public GenericT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IWrestlePopupModel>> {};
class GenericWrestlePopupMetaModelT0GameEventListener
    : public GenericT0GameEventListener<std::shared_ptr<UI::MetaMVVM::Model::IWrestlePopupModel>> {
public:
    GenericWrestlePopupMetaModelT0GameEventListener()
        : GenericT0GameEventListener("GenericWrestlePopupMetaModelT0GameEvent is null! ") {}
};

class GenericWonPopupMetaModelT0GameEvent
    : public GenericT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IWonPopupModel>> {};
class GenericWonPopupMetaModelT0GameEventListener
    : public GenericT0GameEventListener<std::shared_ptr<UI::MetaMVVM::Model::IWonPopupModel>> {
public:
    GenericWonPopupMetaModelT0GameEventListener()
        : GenericT0GameEventListener("GenericWonPopupMetaModelT0GameEvent is null! ") {}
};

class GenericWinsStarPopupMetaModelT0GameEvent
    : public GenericT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IWinsStarPopupModel>> {};
class GenericWinsStarPopupMetaModelT0GameEventListener
    : public GenericT0GameEventListener<std::shared_ptr<UI::MetaMVVM::Model::IWinsStarPopupModel>> {
public:
    GenericWinsStarPopupMetaModelT0GameEventListener()
        : GenericT0GameEventListener("GenericWinsStarMetaModelT0GameEvent is null! ") {}
};

class GenericWelcomePopupMetaModelT0GameEvent
    : public GenericT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IWelcomePopupModel>> {};
class GenericWelcomePopupMetaModelT0GameEventListener
    : public GenericT0GameEventListener<std::shared_ptr<UI::MetaMVVM::Model::IWelcomePopupModel>> {
public:
    GenericWelcomePopupMetaModelT0GameEventListener()
        : GenericT0GameEventListener("GenericWelcomePopupMetaModelT0GameEvent is null! ") {}
};

class GenericScoreStarsHolderMetaModelT0GameEvent
    : public GenericT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IScoreStarsHolderModel>> {};
class GenericScoreStarsHolderMetaModelT0GameEventListener
    : public GenericT0GameEventListener<std::shared_ptr<UI::MetaMVVM::Model::IScoreStarsHolderModel>> {
public:
    GenericScoreStarsHolderMetaModelT0GameEventListener()
        : GenericT0GameEventListener("GenericScoreStarsHolderMetaModelT0GameEvent is null! ") {}
};

class GenericScoresPopupMetaModelT0GameEvent
    : public GenericT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IScoresPopupModel>> {};
class GenericScoresPopupMetaModelT0GameEventListener
    : public GenericT0GameEventListener<std::shared_ptr<UI::MetaMVVM::Model::IScoresPopupModel>> {
public:
    GenericScoresPopupMetaModelT0GameEventListener()
        : GenericT0GameEventListener("GenericScoresPopupMetaModelT0GameEvent is null! ") {}
};

class GenericRetryButtonPopupMetaModelT0GameEvent
    : public GenericT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IRetryButtonPopupModel>> {};
class GenericRetryButtonPopupMetaModelT0GameEventListener
    : public GenericT0GameEventListener<std::shared_ptr<UI::MetaMVVM::Model::IRetryButtonPopupModel>> {
public:
    GenericRetryButtonPopupMetaModelT0GameEventListener()
        : GenericT0GameEventListener("GenericRetryButtonPopupMetaModelT0GameEvent is null! ") {}
};

class GenericReadyPopupMetaModelT0GameEvent
    : public GenericT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IReadyPopupModel>> {};
class GenericReadyPopupMetaModelT0GameEventListener
    : public GenericT0GameEventListener<std::shared_ptr<UI::MetaMVVM::Model::IReadyPopupModel>> {
public:
    GenericReadyPopupMetaModelT0GameEventListener()
        : GenericT0GameEventListener("GenericReadyPopupMetaModelT0GameEvent is null! ") {}
};

class GenericPressButtonMetaModelT0GameEvent
    : public GenericT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IPressButtonPopupModel>> {};
class GenericPressButtonMetaModelT0GameEventListener
    : public GenericT0GameEventListener<std::shared_ptr<UI::MetaMVVM::Model::IPressButtonPopupModel>> {
public:
    GenericPressButtonMetaModelT0GameEventListener()
        : GenericT0GameEventListener("GenericPressButtonPopupMetaModelT0GameEvent is null! ") {}
};

class GenericPlayerButtonPopupMetaModelGameEvent
    : public GenericT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonPopupModel>> {};
class GenericPlayerButtonPopupMetaModelGameEventListener
    : public GenericT0GameEventListener<std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonPopupModel>> {
public:
    GenericPlayerButtonPopupMetaModelGameEventListener()
        : GenericT0GameEventListener("GenericPlayerButtonPopupMetaModelT0GameEvent is null! ") {}
};

class GenericPlayerButtonArrowMetaModelT0GameEvent
    : public GenericT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonArrowPopupModel>> {};
class GenericPlayerButtonArrowMetaModelT0GameEventListener
    : public GenericT0GameEventListener<std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonArrowPopupModel>> {
public:
    GenericPlayerButtonArrowMetaModelT0GameEventListener()
        : GenericT0GameEventListener("GenericPlayerButtonArrowMetaModelT0GameEvent is null! ") {}
};

class GenericPausePopupMetaModelT0GameEvent
    : public GenericT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IPausePopupModel>> {};
class GenericPausePopupMetaModelT0GameEventListener
    : public GenericT0GameEventListener<std::shared_ptr<UI::MetaMVVM::Model::IPausePopupModel>> {
public:
    GenericPausePopupMetaModelT0GameEventListener()
        : GenericT0GameEventListener("GenericPausePopupMetaModelT0GameEvent is null! ") {}
};

class GenericGamePlayMetaModelT0GameEvent
    : public GenericT0GameEvent<std::shared_ptr<UI::MetaMVVM::Model::IGamePlayModel>> {};
class GenericGamePlayMetaModelT0GameEventListener
    : public GenericT0GameEventListener<std::shared_ptr<UI::MetaMVVM::Model::IGamePlayModel>> {
public:
    GenericGamePlayMetaModelT0GameEventListener()
        : GenericT0GameEventListener("GenericGamePlayMetaModelT0GameEvent is null! ") {}
};

class GenericClickableModelT0GameEvent : public GenericT0GameEvent<std::shared_ptr<UI::MVVM::Model::IButtonModel>> {};
// Does not check its channel when enabled.
class GenericClickableModelT0GameEventListener
    : public GenericT0GameEventListener<std::shared_ptr<UI::MVVM::Model::IButtonModel>> {};

class GenericMapModelT0GameEvent : public GenericT0GameEvent<std::shared_ptr<Map::MVVM::Model::IMapModel>> {};
class GenericMapModelT0GameEventListener
    : public GenericT0GameEventListener<std::shared_ptr<Map::MVVM::Model::IMapModel>> {
public:
    GenericMapModelT0GameEventListener() : GenericT0GameEventListener("GenericMapModelT0GameEvent is null! ") {}
};

class GenericMapMetaModelT0GameEvent : public GenericT0GameEvent<std::shared_ptr<Map::MetaMVVM::Model::IMapModel>> {};
class GenericMapMetaModelT0GameEventListener
    : public GenericT0GameEventListener<std::shared_ptr<Map::MetaMVVM::Model::IMapModel>> {
public:
    GenericMapMetaModelT0GameEventListener() : GenericT0GameEventListener("GenericMapMetaModelT0GameEvent is null! ") {}
};

class GenericMapDataT0GameEvent : public GenericT0GameEvent<Map::MapData> {};
class GenericMapDataT0GameEventListener : public GenericT0GameEventListener<Map::MapData> {
public:
    GenericMapDataT0GameEventListener() : GenericT0GameEventListener("GenericMapDataT0GameEvent is null! ") {}
};

class GenericCharsModelT0GameEvent : public GenericT0GameEvent<std::shared_ptr<Chars::MVVM::Model::ICharsModel>> {};
class GenericCharsModelT0GameEventListener
    : public GenericT0GameEventListener<std::shared_ptr<Chars::MVVM::Model::ICharsModel>> {
public:
    GenericCharsModelT0GameEventListener() : GenericT0GameEventListener("GenericCharsModelT0GameEvent is null! ") {}
};

class GenericCharsMetaModelT0GameEvent
    : public GenericT0GameEvent<std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel>> {};
class GenericCharsMetaModelT0GameEventListener
    : public GenericT0GameEventListener<std::shared_ptr<Chars::MetaMVVM::Model::ICharsModel>> {
public:
    GenericCharsMetaModelT0GameEventListener()
        : GenericT0GameEventListener("GenericCharsMetaModelT0GameEvent is null! ") {}
};

class GenericCharModelT0GameEvent : public GenericT0GameEvent<std::shared_ptr<Chars::MVVM::Model::ICharModel>> {};
class GenericCharModelT0GameEventListener
    : public GenericT0GameEventListener<std::shared_ptr<Chars::MVVM::Model::ICharModel>> {
public:
    GenericCharModelT0GameEventListener() : GenericT0GameEventListener("GenericCharModelT0GameEvent is null! ") {}
};

}  // namespace ScriptableObjects::Events
