// The model interfaces announced on the model-ready channels. Each layer that
// owns one defines it in exactly this namespace; the channels only need the
// names.
#pragma once

namespace UI::MetaMVVM::Model {
class ITOSModel;
class IRateUsModel;
class IMainModel;
class ILoadingModel;
class IWrestlePopupModel;
class IWonPopupModel;
class IWinsStarPopupModel;
class IWelcomePopupModel;
class IScoreStarsHolderModel;
class IScoresPopupModel;
class IRetryButtonPopupModel;
class IReadyPopupModel;
class IPressButtonPopupModel;
class IPlayerButtonPopupModel;
class IPlayerButtonArrowPopupModel;
class IPausePopupModel;
class IGamePlayModel;
}  // namespace UI::MetaMVVM::Model

namespace UI::MVVM::Model {
class IShowHideModel;
class IButtonModel;
}  // namespace UI::MVVM::Model

namespace Map::MVVM::Model {
class IMapModel;
}
namespace Map::MetaMVVM::Model {
class IMapModel;
}

namespace Chars::MVVM::Model {
class ICharsModel;
class ICharModel;
}  // namespace Chars::MVVM::Model
namespace Chars::MetaMVVM::Model {
class ICharsModel;
}
