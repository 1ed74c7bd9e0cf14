/*
 * Composes the shots that have several screens up together, and writes the match variables behind
 * a result card. Each chained call on Combo appends show steps to one list and, where there is
 * something to undo, a hide step to another; Shot() then joins both into a finished shot with the
 * hides reversed. Nothing is shown while the chain is built: the steps are lambdas that look up
 * the models when they run. SetFinalScore also serves the single result card shots of the gallery.
 */
#include "scenes/GalleryCombos.h"

#include <string>
#include <utility>

#include "engine/core/Assets.h"
#include "foundation/Variables/IntVariable.h"

namespace Scenes {

namespace {

using Await = GalleryDirector::Await;
using Step = GalleryDirector::Step;

// One combination: screens are shown in the order added and hidden in reverse.
class Combo {
public:
    // Keeps a reference to the models, which must outlive the finished shots and not just this
    // builder.
    Combo(GalleryModels& m, std::string name) : _m(m), _name(std::move(name)) {}

    Combo& PressButton() {
        // The local reference lets the lambdas capture the models instead of this builder. In
        // ComboShots the builder is a temporary that is gone before any step runs, so capturing
        // `this` would dangle. The other methods do the same.
        auto& m = _m;
        return add("press-button prompt", [&m] { m.pressButton->ShowCommand()(); },
                   [&m] { m.pressButton->HideCommand()(); });
    }
    Combo& Button(PlayerButtonType p) {
        auto& m = _m;
        return add(std::string(ToString(p)) + " button", [&m, p] { m.playerButton->ShowCommand()(p); },
                   [&m, p] { m.playerButton->HideCommand()(p); });
    }
    Combo& Arrow(PlayerButtonType p) {
        auto& m = _m;
        return add(std::string(ToString(p)) + " arrow", [&m, p] { m.playerButtonArrow->ShowCommand()(p); },
                   [&m, p] { m.playerButtonArrow->HideCommand()(p); });
    }
    Combo& Hud() {
        auto& m = _m;
        return add("HUD", [&m] { m.gamePlay->ShowCommand()(); }, [&m] { m.gamePlay->HideCommand()(); });
    }
    // A colour's star row with `stars` stars revealed; with `effect` the last
    // one bursts as a fresh score does.
    Combo& Holder(CharType c, int stars, bool effect = false) {
        auto& m = _m;
        const std::string who = std::string(ToString(c)) + " stars";
        // Only the row gets a hide step; the stars added below have none of their own.
        add(who, [&m, c] { m.scoreStarsHolder->ShowHolderCommand()(c); },
            [&m, c] { m.scoreStarsHolder->HideHolderCommand()(c); });
        // One command per star, each waited for. Holder(Blue, 2) thus adds three steps before the
        // picture, the row and two stars, and one after it.
        for (int i = 1; i <= stars; ++i)
            _before.push_back({who + " " + std::to_string(i), [&m, c] { m.scoreStarsHolder->ShowScoreCommand()(c); },
                               Await::ScoreShowed});
        // Without a revealed star there is nothing to burst, so the effect is skipped for an empty
        // row.
        if (effect && stars > 0)
            _before.push_back({who + " effect", [&m, c] { m.scoreStarsHolder->ShowScoreEffectCommand()(c); },
                               Await::EffectShowed});
        return *this;
    }
    Combo& Scores(CharType c) {
        auto& m = _m;
        return add(std::string(ToString(c)) + " scores", [&m, c] { m.scores->ShowPopupCommand()(c); },
                   [&m, c] { m.scores->HidePopupCommand()(c); });
    }
    // Has no hide step, as it only writes variables. Call it before Won in the chain, so that the
    // score is set when the card opens.
    Combo& Final(CharType winner, int loserStars, int gameType) {
        _before.push_back({"final score", [=] { SetFinalScore(winner, loserStars, gameType); }, Await::Nothing});
        return *this;
    }
    Combo& Won(CharType c) {
        auto& m = _m;
        return add(std::string(ToString(c)) + " won", [&m, c] { m.won->ShowPopupCommand()(c); },
                   [&m, c] { m.won->HidePopupCommand()(c); });
    }
    Combo& Retry() {
        auto& m = _m;
        return add("retry", [&m] { m.retryButton->ShowPopupCommand()(); },
                   [&m] { m.retryButton->HidePopupCommand()(); });
    }
    Combo& Pause() {
        auto& m = _m;
        return add("pause", [&m] { m.pause->ShowCommand()(); }, [&m] { m.pause->HideCommand()(); });
    }

    GalleryDirector::Shot Shot() const {
        auto& m = _m;
        // Waits for all nine models a combination can use, even when this one needs fewer, so one
        // test fits every chain.
        auto ready = [&m] {
            return m.pressButton && m.playerButton && m.playerButtonArrow && m.gamePlay && m.scoreStarsHolder &&
                   m.scores && m.won && m.retryButton && m.pause;
        };
        // Hides run last shown, first hidden: prompt, button, arrow come down as arrow, button,
        // prompt. The lists are copied, so the shot does not depend on the builder.
        return {_name, ready, _before, {_after.rbegin(), _after.rend()}};
    }

private:
    // Keeps each show paired with its hide, both waited for, which is what lets a shot leave the
    // screens as it found them.
    Combo& add(const std::string& what, std::function<void()> show, std::function<void()> hide) {
        _before.push_back({"show " + what, std::move(show), Await::Showed});
        _after.push_back({"hide " + what, std::move(hide), Await::Hided});
        return *this;
    }

    GalleryModels& _m;
    std::string _name;
    // The lists can differ in length, since stars, effects and the final score add steps only to
    // the first.
    std::vector<Step> _before, _after;
};

}  // namespace

void SetFinalScore(CharType winner, int loserStars, int gameType) {
    auto& db = Engine::AssetDatabase::Instance();
    using Core::Variables::IntVariable;
    // The variables are shared assets and keep their values after the shot, so every result card
    // needs its own call.
    db.GetOrCreate<IntVariable>("Match/GameType")->Value = gameType;
    // Blue is in every match, so it is the loser whenever another colour wins. If Blue wins, the
    // game type decides: Red for 2, otherwise Black.
    const CharType loser = winner != CharType::Blue ? CharType::Blue : gameType == 2 ? CharType::Red : CharType::Black;
    // The colour that did not play is set to 0, which clears what an earlier shot left there.
    // SetFinalScore(Blue, 4, 2) gives Blue 5, Red 4, Black 0.
    for (CharType c : {CharType::Black, CharType::Blue, CharType::Red})
        db.GetOrCreate<IntVariable>(std::string("Match/") + ToString(c) + "Score")->Value =
            c == winner ? 5 : c == loser ? loserStars : 0;
}

std::vector<GalleryDirector::Shot> ComboShots(GalleryModels& m) {
    using P = PlayerButtonType;
    using C = CharType;
    // Where a result card is shown, the star counts given to Holder have to agree with Final by
    // hand: Black 5 and Blue 3 go with Final(Black, 3, 1).
    return {
        // A round's set-up: the prompt, then each player's button with its arrow.
        Combo(m, "Combo-Setup-1P").PressButton().Button(P::Blue).Arrow(P::Blue).Shot(),
        Combo(m, "Combo-Setup-2P").PressButton().Button(P::Blue).Arrow(P::Blue).Button(P::Red).Arrow(P::Red).Shot(),
        // Play: the star rows, the HUD and the players' buttons.
        Combo(m, "Combo-Play-1P").Holder(C::Black, 1).Holder(C::Blue, 2).Hud().Button(P::Blue).Shot(),
        Combo(m, "Combo-Play-2P")
            .Holder(C::Red, 2)
            .Holder(C::Blue, 3)
            .Hud()
            .Button(P::Blue)
            .Button(P::Red)
            .Shot(),
        // A score: the new star bursts while the popup shows.
        Combo(m, "Combo-Score").Holder(C::Black, 2).Holder(C::Blue, 3, true).Scores(C::Blue).Shot(),
        // The end of a match: result card, retry button and the HUD's back button.
        Combo(m, "Combo-Won-1P").Holder(C::Black, 5).Holder(C::Blue, 3).Final(C::Black, 3, 1).Won(C::Black).Retry().Hud().Shot(),
        Combo(m, "Combo-Won-2P").Holder(C::Red, 4).Holder(C::Blue, 5).Final(C::Blue, 4, 2).Won(C::Blue).Retry().Hud().Shot(),
        // The pause popup over the rows; HUD and buttons are hidden while paused.
        Combo(m, "Combo-Pause").Holder(C::Black, 1).Holder(C::Blue, 2).Pause().Shot(),
    };
}

}  // namespace Scenes
