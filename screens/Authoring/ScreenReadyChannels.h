// The seventeen model-ready channels of the screens, created by the scene
// builder and shared by the screens (which announce on them) and whoever takes
// the models (the flow states, the gallery).
#pragma once
#include <memory>
#include <string>

#include "foundation/Events/PrivateChannel.h"
#include "screens/Model/GamePlayModel.h"
#include "screens/Model/LoadingModel.h"
#include "screens/Model/MainModel.h"
#include "screens/Model/PausePopupModel.h"
#include "screens/Model/PlayerButtonArrowPopupModel.h"
#include "screens/Model/PlayerButtonPopupModel.h"
#include "screens/Model/PressButtonPopupModel.h"
#include "screens/Model/RateUsModel.h"
#include "screens/Model/ReadyPopupModel.h"
#include "screens/Model/RetryButtonPopupModel.h"
#include "screens/Model/ScoreStarsHolderModel.h"
#include "screens/Model/ScoresPopupModel.h"
#include "screens/Model/TOSModel.h"
#include "screens/Model/WelcomePopupModel.h"
#include "screens/Model/WinsStarPopupModel.h"
#include "screens/Model/WonPopupModel.h"
#include "screens/Model/WrestlePopupModel.h"

namespace UI::MetaMVVM::Authoring {

// Holds one shared channel per screen, over which a screen's meta view model hands its finished
// model to the rest of the program. Default construction makes a full set through New, so no
// member starts out waiting to be filled in. The builders take the set by const reference and pass
// the pointer for their screen on to the meta view model. Copying the struct copies the pointers
// and keeps the same channels, while default-constructing a second one makes a separate set: a
// model announced on one is not heard by listeners on the other. Listeners and builders must
// therefore work from the same set.
struct ScreenReadyChannels {
    // Named "ScreenReadyChannels/<member>" in the raise trace.
    template <class T>
    static std::shared_ptr<T> New(const char* member) {
        // T can't be deduced from the arguments, so each member names its event type explicitly.
        // For "won" the trace name becomes "ScreenReadyChannels/won".
        return Core::Events::PrivateChannel<T>(std::string("ScreenReadyChannels/") + member);
    }

    // The string passed to New is not checked against the member's name; when renaming a member,
    // change both or the trace will show the old name.
    std::shared_ptr<ScriptableObjects::Events::GenericLoadingMetaModelT0GameEvent> loading =
        New<ScriptableObjects::Events::GenericLoadingMetaModelT0GameEvent>("loading");
    std::shared_ptr<ScriptableObjects::Events::GenericMainMetaModelT0GameEvent> main =
        New<ScriptableObjects::Events::GenericMainMetaModelT0GameEvent>("main");
    std::shared_ptr<ScriptableObjects::Events::GenericRateUsMetaModelT0GameEvent> rateUs =
        New<ScriptableObjects::Events::GenericRateUsMetaModelT0GameEvent>("rateUs");
    std::shared_ptr<ScriptableObjects::Events::GenericTOSMetaModelT0GameEvent> tos =
        New<ScriptableObjects::Events::GenericTOSMetaModelT0GameEvent>("tos");
    // Carries a shared_ptr to IGamePlayModel, so a listener works through the interface and can
    // keep the model alive by holding on to the pointer.
    std::shared_ptr<ScriptableObjects::Events::GenericGamePlayMetaModelT0GameEvent> gamePlay =
        New<ScriptableObjects::Events::GenericGamePlayMetaModelT0GameEvent>("gamePlay");
    // This event type has no "T0" in its name, unlike the other members' types.
    std::shared_ptr<ScriptableObjects::Events::GenericPlayerButtonPopupMetaModelGameEvent> playerButton =
        New<ScriptableObjects::Events::GenericPlayerButtonPopupMetaModelGameEvent>("playerButton");
    std::shared_ptr<ScriptableObjects::Events::GenericPlayerButtonArrowMetaModelT0GameEvent> playerButtonArrow =
        New<ScriptableObjects::Events::GenericPlayerButtonArrowMetaModelT0GameEvent>("playerButtonArrow");
    std::shared_ptr<ScriptableObjects::Events::GenericPressButtonMetaModelT0GameEvent> pressButton =
        New<ScriptableObjects::Events::GenericPressButtonMetaModelT0GameEvent>("pressButton");
    std::shared_ptr<ScriptableObjects::Events::GenericReadyPopupMetaModelT0GameEvent> ready =
        New<ScriptableObjects::Events::GenericReadyPopupMetaModelT0GameEvent>("ready");
    std::shared_ptr<ScriptableObjects::Events::GenericRetryButtonPopupMetaModelT0GameEvent> retryButton =
        New<ScriptableObjects::Events::GenericRetryButtonPopupMetaModelT0GameEvent>("retryButton");
    std::shared_ptr<ScriptableObjects::Events::GenericWelcomePopupMetaModelT0GameEvent> welcome =
        New<ScriptableObjects::Events::GenericWelcomePopupMetaModelT0GameEvent>("welcome");
    std::shared_ptr<ScriptableObjects::Events::GenericWrestlePopupMetaModelT0GameEvent> wrestle =
        New<ScriptableObjects::Events::GenericWrestlePopupMetaModelT0GameEvent>("wrestle");
    // The IPausePopupModel delivered here names its callbacks PopupShowedCallback and
    // PopupHidedCallback, where the game play and main models use ShowedCallback and
    // HidedCallback.
    std::shared_ptr<ScriptableObjects::Events::GenericPausePopupMetaModelT0GameEvent> pause =
        New<ScriptableObjects::Events::GenericPausePopupMetaModelT0GameEvent>("pause");
    // BuildScoresScreen passes this to BuildColourMeta, which stores it as the meta view model's
    // _modelInitedGE; winsStar and won take the same route.
    std::shared_ptr<ScriptableObjects::Events::GenericScoresPopupMetaModelT0GameEvent> scores =
        New<ScriptableObjects::Events::GenericScoresPopupMetaModelT0GameEvent>("scores");
    // A single channel covers the black, blue and red holders, because their three meta views
    // share one meta view model.
    std::shared_ptr<ScriptableObjects::Events::GenericScoreStarsHolderMetaModelT0GameEvent> scoreStarsHolder =
        New<ScriptableObjects::Events::GenericScoreStarsHolderMetaModelT0GameEvent>("scoreStarsHolder");
    std::shared_ptr<ScriptableObjects::Events::GenericWinsStarPopupMetaModelT0GameEvent> winsStar =
        New<ScriptableObjects::Events::GenericWinsStarPopupMetaModelT0GameEvent>("winsStar");
    std::shared_ptr<ScriptableObjects::Events::GenericWonPopupMetaModelT0GameEvent> won =
        New<ScriptableObjects::Events::GenericWonPopupMetaModelT0GameEvent>("won");
};

}  // namespace UI::MetaMVVM::Authoring
