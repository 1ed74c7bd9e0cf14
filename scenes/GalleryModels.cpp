/*
 * Connects the screen models to the director's counters. Each Take operation stores the model,
 * where the shots' actions find it, then adds handlers that turn the model's callbacks into
 * counter increments. Screens of different kinds feed the same show and hide counters, which works
 * because the director waits for one step to complete before it starts the next. The director
 * pointer has to be set before the first Take, since the handlers keep the value it has then.
 */
#include "scenes/GalleryModels.h"

namespace Scenes {

void GalleryModels::TakeLoading(std::shared_ptr<UI::MetaMVVM::Model::ILoadingModel> model) {
    // Storing the model makes it visible to code that tests this pointer, such as a shot's ready
    // check. The handlers follow in the same call, so a step started after it returns has its
    // completion counted.
    loading = model;
    // A local copy lets the handlers capture the director itself rather than this object; changing
    // the director field later does not redirect handlers already added.
    auto* d = director;
    // Added with +=, so other subscribers stay in place. Taking the same model twice would count
    // each of its completions twice.
    model->ShowedCallback() += [d] { d->Showed(); };
    model->HidedCallback() += [d] { d->Hided(); };
}

void GalleryModels::TakeMain(std::shared_ptr<UI::MetaMVVM::Model::IMainModel> model) {
    main = model;
    auto* d = director;
    model->ShowedCallback() += [d] { d->Showed(); };
    model->HidedCallback() += [d] { d->Hided(); };
}

void GalleryModels::TakeRateUs(std::shared_ptr<UI::MetaMVVM::Model::IRateUsModel> model) {
    rateUs = model;
    auto* d = director;
    model->ShowedCallback() += [d] { d->Showed(); };
    model->HidedCallback() += [d] { d->Hided(); };
}

void GalleryModels::TakeTos(std::shared_ptr<UI::MetaMVVM::Model::ITOSModel> model) {
    tos = model;
    auto* d = director;
    model->ShowedCallback() += [d] { d->Showed(); };
    model->HidedCallback() += [d] { d->Hided(); };
}

void GalleryModels::TakeGamePlay(std::shared_ptr<UI::MetaMVVM::Model::IGamePlayModel> model) {
    gamePlay = model;
    auto* d = director;
    model->ShowedCallback() += [d] { d->Showed(); };
    model->HidedCallback() += [d] { d->Hided(); };
}

void GalleryModels::TakePlayerButton(std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonPopupModel> model) {
    playerButton = model;
    auto* d = director;
    // The button type is dropped: blue and red raise the same counter. Showing blue and then red
    // moves it from 0 to 1 to 2, and the director waits for each increase in turn.
    model->ShowedCallback() += [d](PlayerButtonType) { d->Showed(); };
    model->HidedCallback() += [d](PlayerButtonType) { d->Hided(); };
}

void GalleryModels::TakePlayerButtonArrow(std::shared_ptr<UI::MetaMVVM::Model::IPlayerButtonArrowPopupModel> model) {
    playerButtonArrow = model;
    auto* d = director;
    model->ShowedCallback() += [d](PlayerButtonType) { d->Showed(); };
    model->HidedCallback() += [d](PlayerButtonType) { d->Hided(); };
}

void GalleryModels::TakePressButton(std::shared_ptr<UI::MetaMVVM::Model::IPressButtonPopupModel> model) {
    pressButton = model;
    auto* d = director;
    model->ShowedCallback() += [d] { d->Showed(); };
    model->HidedCallback() += [d] { d->Hided(); };
}

void GalleryModels::TakeReady(std::shared_ptr<UI::MetaMVVM::Model::IReadyPopupModel> model) {
    ready = model;
    auto* d = director;
    // Here the model's callbacks carry the Popup prefix, but they feed the same two counters as
    // the plain ones.
    model->PopupShowedCallback() += [d] { d->Showed(); };
    model->PopupHidedCallback() += [d] { d->Hided(); };
}

void GalleryModels::TakeRetryButton(std::shared_ptr<UI::MetaMVVM::Model::IRetryButtonPopupModel> model) {
    retryButton = model;
    auto* d = director;
    model->PopupShowedCallback() += [d] { d->Showed(); };
    model->PopupHidedCallback() += [d] { d->Hided(); };
}

void GalleryModels::TakeWelcome(std::shared_ptr<UI::MetaMVVM::Model::IWelcomePopupModel> model) {
    welcome = model;
    auto* d = director;
    model->PopupShowedCallback() += [d] { d->Showed(); };
    model->PopupHidedCallback() += [d] { d->Hided(); };
}

void GalleryModels::TakeWrestle(std::shared_ptr<UI::MetaMVVM::Model::IWrestlePopupModel> model) {
    wrestle = model;
    auto* d = director;
    model->PopupShowedCallback() += [d] { d->Showed(); };
    model->PopupHidedCallback() += [d] { d->Hided(); };
}

void GalleryModels::TakePause(std::shared_ptr<UI::MetaMVVM::Model::IPausePopupModel> model) {
    pause = model;
    auto* d = director;
    model->PopupShowedCallback() += [d] { d->Showed(); };
    model->PopupHidedCallback() += [d] { d->Hided(); };
}

void GalleryModels::TakeScores(std::shared_ptr<UI::MetaMVVM::Model::IScoresPopupModel> model) {
    scores = model;
    auto* d = director;
    // The character is ignored, so a step cannot tell whose popup completed; it relies on no other
    // show being under way.
    model->PopupShowedCallback() += [d](CharType) { d->Showed(); };
    model->PopupHidedCallback() += [d](CharType) { d->Hided(); };
}

void GalleryModels::TakeScoreStarsHolder(std::shared_ptr<UI::MetaMVVM::Model::IScoreStarsHolderModel> model) {
    scoreStarsHolder = model;
    auto* d = director;
    // The row itself counts as an ordinary show or hide, while its stars and their effect have
    // counters of their own. A row with 3 stars and the effect gives one show, three score
    // completions and one effect completion, so a late star cannot be mistaken for the row
    // appearing.
    model->HolderShowedCallback() += [d](CharType) { d->Showed(); };
    model->HolderHidedCallback() += [d](CharType) { d->Hided(); };
    model->ScoreShowedCallback() += [d](CharType) { d->ScoreShowed(); };
    model->ScoreEffectShowedCallback() += [d](CharType) { d->EffectShowed(); };
}

void GalleryModels::TakeWinsStar(std::shared_ptr<UI::MetaMVVM::Model::IWinsStarPopupModel> model) {
    winsStar = model;
    auto* d = director;
    model->PopupShowedCallback() += [d](CharType) { d->Showed(); };
    model->PopupHidedCallback() += [d](CharType) { d->Hided(); };
}

void GalleryModels::TakeWon(std::shared_ptr<UI::MetaMVVM::Model::IWonPopupModel> model) {
    won = model;
    auto* d = director;
    model->PopupShowedCallback() += [d](CharType) { d->Showed(); };
    model->PopupHidedCallback() += [d](CharType) { d->Hided(); };
}

}  // namespace Scenes
