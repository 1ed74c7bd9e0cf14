// The match machine end to end on the real screen models: start-up, rounds,
// scoring, winning, replay, pause and teardown.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "tests/match/MatchScene.h"

namespace MatchTesting {
namespace {

// Checks the way from Init to the first idle visit, where no match is running yet and so no HUD
// may appear.
TEST(MatchFlow, StartUpPassesStartupAndInitThenIdlesWithoutHud) {
    MatchScene rig;
    rig.AnnounceModels();
    rig.machine->Init();
    EXPECT_EQ(rig.State(), rig.machine->_startupState);
    // Init enters the startup state within the call, so its log line must be there exactly once
    // before a frame has run.
    int startupEntries = 0;
    for (auto& line : rig.log.infos) startupEntries += line == "GPSM: StartupState";
    EXPECT_EQ(startupEntries, 1);

    ASSERT_TRUE(rig.RunTo(rig.machine->_idleState));
    // Gives the idle state a few frames in which it could show the HUD; without them the check for
    // its absence would prove little.
    rig.Step(3);
    EXPECT_TRUE(rig.InOrder({"raise:_uiIsNotClickable"}));
    EXPECT_FALSE(rig.Saw("HUD.Show"));
    EXPECT_TRUE(rig.log.errors.empty());
}

// Follows a whole one-player round from the game's start to live play, comparing the journal of
// screen calls and raised events with the expected order.
TEST(MatchFlow, OnePlayerRoundRunsFromPlayToPlay) {
    MatchScene rig;
    rig.Start();
    // Removes the start-up entries, some of which have the same names as those expected below.
    rig.journal.clear();
    rig.StartGame(1);
    EXPECT_EQ(rig.gameType->Value, 1);  // set before "Play"
    EXPECT_EQ(rig.State(), rig.machine->_welcomeState);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Saw("Welcome.Show"); }));
    rig.Step();
    rig.welcome->ButtonClickedCallback()();
    rig.PlayRoundFromMap();

    EXPECT_TRUE(rig.InOrder({"raise:_showRateusGE", "raise:_resetCamGE", "Holder.Show(Blue)", "Holder.Show(Black)",
                             "Welcome.Show", "raise:_uiIsClickable", "raise:_uiIsNotClickable", "Welcome.Hide",
                             "Map.Destroy"}));
    // The arena is drawn at run time, so its entry has to be composed from the current index and
    // cannot stand in the fixed list above.
    const int spawned = rig.Find("Map.Spawn(" + std::to_string(rig.activeIndex->Value) + ")");
    EXPECT_GT(spawned, rig.Find("Map.Destroy"));
    // Covers the round from the new pair to free play. The wrestlers are released and the bot is
    // set before the HUD shows; the bot and wrestler resume steps follow it.
    EXPECT_TRUE(rig.InOrder({"Chars.Destroy", "Chars.Spawn(true)", "Prompt.Show", "raise:_passCharsToCameraGE",
                             "raise:_startCamFollowGE", "Buttons.Show(Blue)", "Arrows.Show(Blue)",
                             "raise:_uiIsClickable", "Arrows.ShowOkay(Blue)", "raise:_uiIsNotClickable",
                             "Prompt.Hide", "Arrows.Hide(Blue)", "Ready.Show", "Ready.Hide", "Wrestle.Show",
                             "Wrestle.Hide", "raise:_uiIsClickable", "Chars.Release",
                             "Chars.BotActive(true)", "HUD.Show", "raise:_uiIsClickable", "raise:_resumeBotGE",
                             "Chars.Resume"}));
    // The camera must follow the Blue wrestler's arm from the pair that is in the scene.
    EXPECT_EQ(rig.cameraTarget, &rig.pair->FindDescendant("BlueArm")->transform);
    EXPECT_TRUE(rig.isGamePlay->Value);
    EXPECT_EQ(rig.State(), rig.machine->_idleState);

    // During play the Blue button reaches the Blue wrestler; a Red one is a
    // flow error logged by the state, never thrown back into the button screen.
    rig.buttons->ButtonPressedCallback()(PlayerButtonType::Blue);
    rig.buttons->ButtonReleasedCallback()(PlayerButtonType::Blue);
    EXPECT_NO_THROW(rig.buttons->ButtonPressedCallback()(PlayerButtonType::Red));
    EXPECT_EQ(rig.Count("Chars.Pressed(Blue)"), 1);
    EXPECT_EQ(rig.Count("Chars.Released(Blue)"), 1);
    EXPECT_TRUE(rig.log.HasError("OnePlayerGame but button type is Red!"));
}

// The ready state must take one release as the answer and disregard both early and repeated ones,
// or the okay arrow and the prompt's hiding would run more than once.
TEST(MatchFlow, OnlyTheFirstBlueReleaseCountsInTheOnePlayerReadyState) {
    MatchScene rig;
    rig.Start();
    rig.StartGame(1);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Saw("Welcome.Show"); }));
    rig.Step();
    rig.welcome->ButtonClickedCallback()();
    ASSERT_TRUE(rig.RunTo(rig.machine->_onePlayGameReadyState));
    rig.buttons->ButtonReleasedCallback()(PlayerButtonType::Blue);  // before the state listens: ignored
    // After two frames the state listens. That nothing has happened by then shows that the early
    // release was dropped and not kept for later.
    rig.Step(2);
    EXPECT_FALSE(rig.Saw("Arrows.ShowOkay(Blue)"));
    for (int i = 0; i < 3; ++i) rig.buttons->ButtonReleasedCallback()(PlayerButtonType::Blue);
    // Leaves time for the okay arrow and the hiding of the prompt, so that any doubled reaction
    // would have reached the journal before the counts are taken.
    rig.StepMs(1100);
    EXPECT_EQ(rig.Count("Arrows.ShowOkay(Blue)"), 1);
    EXPECT_EQ(rig.Count("Prompt.Hide"), 1);
    ASSERT_TRUE(rig.RunTo(rig.machine->_gameReadyState));
}

// A score below five stars starts the next round with a new arena and pair;
// the fifth star wins. The first star of a colour asks for a rate-us prompt.
TEST(MatchFlow, ScoringAddsAStarAndGoesOnOrWins) {
    // One scoring situation. The stars are those before the point, while the expected log line
    // shows the totals after it: Blue with 4 stars gives "Blue 5" and wins.
    struct Case {
        int gameType;
        CharType scorer;
        int starsBefore;
        const char* expectedLine;
        bool wins;
    };
    // The opponent named in the line depends on the game type: Black for one player, Red for two.
    // Going from 0 to 1 also covers the rate-us request, and from 4 to 5 the win.
    const Case cases[] = {
        {1, CharType::Blue, 0, "Score: Blue (Blue 1, Black 0)", false},
        {1, CharType::Black, 2, "Score: Black (Blue 0, Black 3)", false},
        {2, CharType::Red, 0, "Score: Red (Blue 0, Red 1)", false},
        {1, CharType::Blue, 4, "Score: Blue (Blue 5, Black 0)", true},
        {1, CharType::Black, 4, "Score: Black (Blue 0, Black 5)", true},
        {2, CharType::Red, 4, "Score: Red (Blue 0, Red 5)", true},
        {2, CharType::Blue, 4, "Score: Blue (Blue 5, Red 0)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedLine);
        MatchScene rig;
        rig.Start();
        rig.PlayFirstRound(c.gameType);
        auto& score = c.scorer == CharType::Blue ? *rig.blueScore : c.scorer == CharType::Red ? *rig.redScore
                                                                                             : *rig.blackScore;
        // Set after the first round has begun, because opening a match puts the scores back to
        // zero.
        score.Value = c.starsBefore;
        rig.journal.clear();
        const std::string colour = ToString(c.scorer);
        // Keeps the star from reporting by itself, so the test decides when it has shown and can
        // look at the state of things before that.
        rig.held.insert("Holder.Star(" + colour + ")");
        rig.Score(c.scorer);
        // Blue and Red remove the pair only once their star has shown; Black does not wait.
        ASSERT_TRUE(rig.RunUntil([&] { return rig.Saw("Scores.Hide(" + colour + ")"); }));
        // Extra frames in which Blue's or Red's state could wrongly remove the pair while its star
        // is still pending.
        rig.Step(3);
        EXPECT_EQ(rig.Saw("Chars.Destroy"), c.scorer == CharType::Black);
        rig.holder->ScoreShowedCallback()(c.scorer);
        // For Black this is already true; for Blue and Red it is the star's report just above that
        // lets the flow go on.
        ASSERT_TRUE(rig.RunUntil([&] { return rig.Saw("Chars.Destroy"); }));
        // Only a colour that had no star before asks for the prompt, so the cases starting from 2
        // or 4 expect none.
        EXPECT_EQ(rig.Count("raise:_prepareRateusGE"), c.starsBefore == 0 ? 1 : 0);
        EXPECT_EQ(score.Value, c.starsBefore + 1);
        EXPECT_TRUE(rig.log.Contains(c.expectedLine));
        std::vector<std::string> order = {"raise:_resetBotGE", "HUD.Hide", "raise:_uiIsNotClickable",
                                          "Chars.BotActive(false)", "Holder.Star(" + colour + ")",
                                          "Holder.Effect(" + colour + ")", "Scores.Show(" + colour + ")"};
        // With two players both buttons must go, Red before Blue; with one player only Blue's was
        // ever shown.
        if (c.gameType == 2) {
            order.push_back("Buttons.Hide(Red)");
            order.push_back("Buttons.Hide(Blue)");
        } else {
            order.push_back("Buttons.Hide(Blue)");
        }
        order.push_back("Scores.Hide(" + colour + ")");
        order.push_back("Chars.Destroy");
        EXPECT_TRUE(rig.InOrder(order));
        rig.Step(2);
        if (c.wins) {
            EXPECT_TRUE(rig.Saw("WinsStar.Show(" + colour + ")"));
            // The journal was cleared before the point was scored, so a spawn entry could only
            // come from a further round, which a won match must not start.
            EXPECT_FALSE(rig.Saw("Map.Spawn(" + std::to_string(rig.activeIndex->Value) + ")"));
        } else {
            ::StateMachine::Mono::IMonoState* nextReady = rig.machine->_onePlayGameReadyState;
            if (c.gameType == 2) nextReady = rig.machine->_twoPlayGamePlayersReadyState;
            EXPECT_TRUE(rig.RunTo(nextReady));  // a new round: MapState, CharsState, prompt, buttons
            // The flag passed to the spawn is true for one player and false for two, and the old
            // arena and pair must be gone before the new pair appears.
            EXPECT_TRUE(rig.InOrder({"Map.Destroy", "Chars.Destroy", "Chars.Spawn(" +
                                                                       std::string(c.gameType == 1 ? "true" : "false") +
                                                                       ")"}));
        }
        EXPECT_TRUE(rig.log.errors.empty()) << rig.log.errors.front();
    }
}

// Won: the big star shows and hides, the won popup shows, then the retry
// offer; retry replays the game type from the welcome, back tears down.
TEST(MatchFlow, WonMatchIsReplayedOrLeft) {
    for (bool again : {true, false}) {
        SCOPED_TRACE(again ? "retry" : "back");
        MatchScene rig;
        rig.Start();
        rig.PlayFirstRound(1);
        // With these values Blue's next point makes the result 4+1 to 2, the 5:2 expected in the
        // log.
        rig.blueScore->Value = 4;
        rig.blackScore->Value = 2;
        rig.Score(CharType::Blue);
        ASSERT_TRUE(rig.RunTo(rig.machine->_blueWonState));
        EXPECT_TRUE(rig.RunUntil([&] { return rig.log.Contains("Match won by Blue 5:2"); }, 5));
        // From here on the journal holds only what follows the win, which lets the checks below
        // say that something was not shown again.
        rig.journal.clear();
        rig.FinishMatch(again);
        EXPECT_EQ(rig.machine->_playAgainState->Winner(), CharType::Blue);
        if (again) {
            ASSERT_TRUE(rig.RunTo(rig.machine->_welcomeState));
            EXPECT_TRUE(rig.InOrder({"raise:_uiIsNotClickable", "HUD.Hide", "Retry.Hide", "Won.Hide(Blue)",
                                     "raise:_showInterstitialGE"}));
            ASSERT_TRUE(rig.RunUntil([&] { return rig.Saw("Welcome.Show"); }));
            EXPECT_EQ(rig.blueScore->Value, 0);
            EXPECT_EQ(rig.blackScore->Value, 0);
            // The holders are still up from the match: emptied, not shown again.
            EXPECT_TRUE(rig.InOrder({"Holder.Reset(Blue)", "Holder.Reset(Black)", "Welcome.Show"}));
            EXPECT_FALSE(rig.Saw("Holder.Show(Blue)"));
        } else {
            ASSERT_TRUE(rig.RunTo(rig.machine->_killGameState));
            EXPECT_FALSE(rig.isGamePlay->Value);
            // The second argument is where the search starts. The first HUD.Hide of all equals the
            // first one after Won.Hide(Blue), so none came earlier.
            EXPECT_EQ(rig.Find("HUD.Hide"), rig.Find("HUD.Hide", rig.Find("Won.Hide(Blue)")));  // left to the teardown
            ASSERT_TRUE(rig.RunTo(rig.machine->_idleState));
            // Unlike the journal, the log is not cleared, so it counts the first start-up as well
            // as the return after the teardown.
            int initEntries = 0;
            for (auto& line : rig.log.infos) initEntries += line == "GPSM: InitState";
            EXPECT_EQ(initEntries, 2);  // back through StartupState and InitState
            EXPECT_EQ(rig.blueScore->Value, 0);
            EXPECT_TRUE(rig.InOrder({"Chars.Destroy", "Map.Destroy", "HUD.Hide", "Holder.Hide(Black)",
                                     "Holder.Hide(Blue)", "raise:_showMainGE", "raise:_showInterstitialGE"}));
        }
        EXPECT_TRUE(rig.log.errors.empty()) << rig.log.errors.front();
    }
}

// Runs both answers of the pause popup for both game types, four matches in all, since the Red
// button takes part only with two players.
TEST(MatchFlow, PauseResumesAfterTheHudOrLeavesTheMatch) {
    for (int gameType : {1, 2})
        for (bool resume : {true, false}) {
            SCOPED_TRACE(std::to_string(gameType) + (resume ? " resume" : " main"));
            MatchScene rig;
            rig.Start();
            rig.PlayFirstRound(gameType);
            // A value other than zero, so that the reset on leaving the match can be seen.
            rig.blueScore->Value = 3;
            rig.journal.clear();
            rig.hud->PauseClickedCallback()();
            rig.hud->PauseClickedCallback()();  // a double tap pauses once
            // The first click changes the state within the callback, so the second one already
            // meets the pause state and must not pause the wrestlers again.
            EXPECT_EQ(rig.State(), rig.machine->_pauseState);
            EXPECT_EQ(rig.Count("Chars.Pause"), 1);
            ASSERT_TRUE(rig.RunUntil([&] { return rig.Saw("Pause.Show"); }));
            EXPECT_TRUE(rig.InOrder({"Chars.Pause", "raise:_uiIsNotClickable", "raise:_pauseBotGE",
                                     "Buttons.Hide(Blue)", "HUD.Hide", "Pause.Show"}));
            EXPECT_EQ(rig.Saw("Buttons.Hide(Red)"), gameType == 2);
            rig.Step();
            // Show and hide entries from the pause itself must not satisfy the order expected
            // after the answer.
            rig.journal.clear();
            if (resume) rig.pause->ResumeClickedCallback()();
            else rig.pause->MainClickedCallback()();
            if (resume) {
                ASSERT_TRUE(rig.RunUntil([&] { return rig.Saw("Chars.Resume"); }));
                // The wrestlers come last: they may move only once the popup is gone and the
                // buttons and the HUD are back.
                EXPECT_TRUE(rig.InOrder({"raise:_uiIsNotClickable", "Pause.Hide", "Buttons.Show(Blue)", "HUD.Show",
                                         "raise:_resumeBotGE", "Chars.Resume"}));
                EXPECT_EQ(rig.Saw("Buttons.Show(Red)"), gameType == 2);
                EXPECT_EQ(rig.State(), rig.machine->_idleState);
            } else {
                ASSERT_TRUE(rig.RunTo(rig.machine->_idleState));
                EXPECT_TRUE(rig.InOrder({"Chars.Destroy", "Map.Destroy", "HUD.Hide", "raise:_showMainGE",
                                         "raise:_showInterstitialGE"}));
                EXPECT_EQ(rig.blueScore->Value, 0);
                EXPECT_FALSE(rig.isGamePlay->Value);
                // The machine is idle again but no match is on, so a few frames must pass without
                // the HUD coming back.
                rig.Step(3);
                EXPECT_FALSE(rig.Saw("HUD.Show"));  // the next idle shows no HUD
            }
            EXPECT_TRUE(rig.log.errors.empty()) << rig.log.errors.front();
        }
}

// Both players must release before the prompt goes, and later both buttons must hide before the
// score popup does. The test holds back one side each time to show that the other alone is not
// enough.
TEST(MatchFlow, TwoPlayerRoundWaitsForBothPlayers) {
    MatchScene rig;
    rig.Start();
    rig.StartGame(2);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Saw("Welcome.Show"); }));
    rig.Step();
    rig.welcome->ButtonClickedCallback()();
    ASSERT_TRUE(rig.RunTo(rig.machine->_twoPlayGamePlayersReadyState));
    EXPECT_TRUE(rig.InOrder({"Holder.Show(Blue)", "Holder.Show(Red)", "Chars.Spawn(false)", "Buttons.Show(Blue)",
                             "Buttons.Show(Red)", "Arrows.Show(Blue)", "Arrows.Show(Red)"}));
    rig.Step(2);
    // Leaves Red's arrow without its hidden report until the test raises it below.
    rig.held.insert("Arrows.Hide(Red)");
    rig.buttons->ButtonReleasedCallback()(PlayerButtonType::Red);
    rig.buttons->ButtonReleasedCallback()(PlayerButtonType::Red);
    // Red's repeated release must count once, and however long Blue stays quiet, neither arrow may
    // start to hide.
    rig.StepMs(1500);
    EXPECT_EQ(rig.Count("Arrows.ShowOkay(Red)"), 1);
    EXPECT_FALSE(rig.Saw("Arrows.Hide(Blue)"));  // Blue has not released yet
    rig.buttons->ButtonReleasedCallback()(PlayerButtonType::Blue);
    rig.StepMs(1100);
    EXPECT_TRUE(rig.log.Contains("Waiting button done! blue:true red:true"));
    EXPECT_TRUE(rig.InOrder({"Arrows.ShowOkay(Red)", "Arrows.ShowOkay(Blue)", "raise:_uiIsNotClickable",
                             "Arrows.Hide(Blue)", "Arrows.Hide(Red)"}));
    // Blue's arrow has hidden by itself but Red's report is still held, so the prompt has to stay
    // up through these frames.
    rig.Step(5);
    EXPECT_FALSE(rig.Saw("Prompt.Hide"));  // until both arrows have hidden
    rig.arrows->HidedCallback()(PlayerButtonType::Red);
    ASSERT_TRUE(rig.RunTo(rig.machine->_idleState));
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Saw("Chars.Resume"); }));
    // The bot is switched off explicitly, since the second wrestler is played by a person.
    EXPECT_TRUE(rig.Saw("Chars.BotActive(false)"));
    EXPECT_FALSE(rig.Saw("Chars.BotActive(true)"));

    rig.buttons->ButtonPressedCallback()(PlayerButtonType::Red);
    EXPECT_TRUE(rig.Saw("Chars.Pressed(Red)"));
    // Red's popup hides only once both buttons have hidden.
    rig.held.insert("Buttons.Hide(Blue)");
    // Scoring changes the state at once; the time that follows lets both buttons be told to hide,
    // though Blue's report stays out.
    rig.Score(CharType::Red);
    EXPECT_EQ(rig.State(), rig.machine->_redScoresState);
    rig.StepMs(1200);
    EXPECT_TRUE(rig.InOrder({"Buttons.Hide(Red)", "Buttons.Hide(Blue)"}));
    EXPECT_FALSE(rig.Saw("Scores.Hide(Red)"));
    rig.buttons->HidedCallback()(PlayerButtonType::Blue);
    // Checked without a step in between: the last hidden report itself starts the hiding of the
    // popup.
    EXPECT_TRUE(rig.Saw("Scores.Hide(Red)"));
    ASSERT_TRUE(rig.RunTo(rig.machine->_tutorialState));
    EXPECT_TRUE(rig.log.errors.empty()) << rig.log.errors.front();
}

TEST(MatchFlow, RateUsAnswerIsAwaitedBeforeTheMatchOpens) {
    MatchScene rig;
    // Stops the rig from answering the prompt by itself, so the match has to wait for
    // AnswerRateus.
    rig.autoRateus = false;
    rig.Start();
    rig.StartGame(1);
    // Stands for scores left from an earlier match. They must survive the wait and be zeroed only
    // when the match opens.
    rig.blueScore->Value = 3;
    rig.StepMs(3000);
    EXPECT_TRUE(rig.Saw("raise:_showRateusGE"));
    EXPECT_FALSE(rig.Saw("raise:_resetCamGE"));
    EXPECT_FALSE(rig.Saw("Welcome.Show"));
    EXPECT_EQ(rig.blueScore->Value, 3);
    rig.AnswerRateus();
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Saw("Welcome.Show"); }));
    EXPECT_EQ(rig.blueScore->Value, 0);
}

// A trigger the current state does not know must throw with the names of machine, state and
// trigger, and leave the machine where it was.
TEST(MatchFlow, UnhandledTriggerNamesMachineStateAndTriggerAndChangesNothing) {
    MatchScene rig;
    rig.Start();
    rig.StartGame(1);
    try {
        rig.machine->Fire("Pause");
        // Reached only if Fire returned normally, which would mean the trigger had been accepted
        // or silently dropped.
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "GPSM UnhandledTrigger. State:WelcomeState in GPSM, Trigger:Pause");
    }
    EXPECT_EQ(rig.State(), rig.machine->_welcomeState);
}

// Impossible values stop the flow where they are met, with their message,
// and never unwind into the screen that reported.
TEST(MatchFlow, FlowErrorsAreLoggedAndStopTheFlowInPlace) {
    {
        MatchScene rig;  // unknown game type: the holders are left alone, the pair is not spawned
        rig.Start();
        rig.StartGame(1);
        // Overwrites the valid type that StartGame has just set, before the flow reads it to pick
        // holders and wrestlers.
        rig.gameType->Value = 3;
        ASSERT_TRUE(rig.RunUntil([&] { return rig.Saw("Welcome.Show"); }));
        rig.Step();
        rig.welcome->ButtonClickedCallback()();
        ASSERT_TRUE(rig.RunTo(rig.machine->_charsState));
        rig.Step(5);
        EXPECT_TRUE(rig.log.HasError("Game type is missing!"));
        // The error must not fire the next trigger: the machine stays in the state that met the
        // bad value.
        EXPECT_EQ(rig.State(), rig.machine->_charsState);
        EXPECT_FALSE(rig.Saw("Holder.Show(Blue)"));
        EXPECT_FALSE(rig.Saw("Chars.Spawn(true)"));
    }
    {
        MatchScene rig;  // no wrestler pair on the scene when the prompt has shown
        // The pair is looked up by its tag, so taking the tag away makes it absent although the
        // object is still in the scene.
        rig.pair->tag = "Untagged";
        rig.Start();
        rig.StartGame(1);
        ASSERT_TRUE(rig.RunUntil([&] { return rig.Saw("Welcome.Show"); }));
        rig.Step();
        rig.welcome->ButtonClickedCallback()();
        ASSERT_TRUE(rig.RunUntil([&] { return rig.Saw("Prompt.Show"); }));
        rig.Step(3);
        EXPECT_TRUE(rig.log.HasError("CharsView is not on the scene!"));
        EXPECT_FALSE(rig.Saw("raise:_passCharsToCameraGE"));
        EXPECT_EQ(rig.State(), rig.machine->_tutorialState);
    }
    {
        MatchScene rig;  // Red cannot score in a one-player game: the round is stopped anyway
        rig.Start();
        rig.PlayFirstRound(1);
        rig.journal.clear();
        EXPECT_NO_THROW(rig.Score(CharType::Red));
        EXPECT_TRUE(rig.log.HasError("OnePlayGame, RedScores type!"));
        // The steps that stop play run before the scorer is judged, so bot, HUD and buttons are
        // off even though no scoring state follows.
        EXPECT_TRUE(rig.InOrder({"raise:_resetBotGE", "HUD.Hide", "raise:_uiIsNotClickable", "Chars.BotActive(false)"}));
        EXPECT_EQ(rig.State(), rig.machine->_idleState);
        rig.buttons->ButtonPressedCallback()(PlayerButtonType::Blue);
        EXPECT_FALSE(rig.Saw("Chars.Pressed(Blue)"));  // disconnected
    }
    {
        MatchScene rig;  // a star of the wrong colour: Blue's state waits for its own
        rig.Start();
        rig.PlayFirstRound(1);
        // Blue's own star is held, so the wrong report below is the only one the state receives.
        rig.held.insert("Holder.Star(Blue)");
        rig.Score(CharType::Blue);
        rig.Step(2);
        EXPECT_NO_THROW(rig.holder->ScoreShowedCallback()(CharType::Black));
        EXPECT_TRUE(rig.log.HasError("CharType is missing!"));
        // Long enough for the flow to move on if the wrong colour had been taken for Blue's; the
        // right report afterwards shows that the state was still waiting.
        rig.StepMs(2000);
        EXPECT_EQ(rig.State(), rig.machine->_blueScoresState);
        rig.holder->ScoreShowedCallback()(CharType::Blue);
        ASSERT_TRUE(rig.RunTo(rig.machine->_tutorialState));
    }
}

// The arrows announce their model once; a later empty announcement must not
// take it from the states that drive them.
TEST(MatchFlow, EmptyArrowAnnouncementKeepsTheFirstModel) {
    MatchScene rig;
    rig.AnnounceModels();
    // Raises the same announcement again with no model, after the real one and before the machine
    // starts.
    rig.ports.playerButtonArrowReady->Raise(nullptr, "Screens");
    rig.machine->Init();
    ASSERT_TRUE(rig.RunTo(rig.machine->_idleState));
    rig.PlayFirstRound(1);
    EXPECT_TRUE(rig.InOrder({"Arrows.Show(Blue)", "Arrows.ShowOkay(Blue)", "Arrows.Hide(Blue)"}));
    // Compares the pointers, since the state must hold the very model that was first announced and
    // not merely some model.
    EXPECT_EQ(rig.machine->_blueButtonState->_playerButtonArrowPopupModel, rig.arrows);
    EXPECT_TRUE(rig.log.errors.empty()) << rig.log.errors.front();
}

// The wrestlers go the moment "wrestle" has hidden, not once the HUD has
// come in: nothing holds them still while it shows.
TEST(MatchFlow, WrestlersGoAsWrestleHidesWhileTheHudIsStillComingIn) {
    MatchScene rig;
    // Keeps the HUD from reporting that it has shown, which stretches the moment under test until
    // the callback below.
    rig.held.insert("HUD.Show");
    rig.Start();
    rig.StartGame(1);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Saw("Welcome.Show"); }));
    rig.Step();
    rig.welcome->ButtonClickedCallback()();
    ASSERT_TRUE(rig.RunTo(rig.machine->_onePlayGameReadyState));
    rig.Step(2);
    rig.buttons->ButtonReleasedCallback()(PlayerButtonType::Blue);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Saw("HUD.Show"); }));
    // For half a second the HUD is still on its way; the wrestlers must already be released and
    // must not be paused meanwhile.
    rig.StepMs(500);
    EXPECT_TRUE(rig.InOrder({"Chars.Release", "Chars.BotActive(true)", "HUD.Show"}));
    EXPECT_FALSE(rig.Saw("Chars.Pause"));
    rig.hud->ShowedCallback()();
    // The resume steps follow within the HUD's report, with no frame between, and only then.
    EXPECT_TRUE(rig.InOrder({"HUD.Show", "raise:_resumeBotGE", "Chars.Resume"}));
}

// A match left from the pause popup is never disconnected from the buttons;
// the next match must still hand each press to the wrestlers once.
TEST(MatchFlow, ButtonsStayConnectedOnceAcrossMatches) {
    // Leaves a first match through the pause popup and starts a second on the same machine, so a
    // connection left over from the first would show up as a doubled press.
    MatchScene rig;
    rig.Start();
    rig.PlayFirstRound(1);
    rig.hud->PauseClickedCallback()();
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Saw("Pause.Show"); }));
    rig.Step();
    rig.pause->MainClickedCallback()();
    ASSERT_TRUE(rig.RunTo(rig.machine->_killGameState));
    ASSERT_TRUE(rig.RunTo(rig.machine->_idleState));
    rig.Step(2);
    rig.PlayFirstRound(1);
    rig.journal.clear();
    rig.buttons->ButtonPressedCallback()(PlayerButtonType::Blue);
    // One press must give one entry; a second connection to the buttons would give two.
    EXPECT_EQ(rig.Count("Chars.Pressed(Blue)"), 1);
}

}  // namespace
}  // namespace MatchTesting

namespace MatchTesting {
namespace {

// The screens InitState switches on announce their models some frames later;
// the first idle visit, before any match, does not fail for want of them.
TEST(MatchFlow, FirstIdleVisitBeforeTheModelsArriveDoesNotFail) {
    MatchScene rig;
    rig.AnnounceModels();
    auto* idle = rig.machine->_idleState;
    // Takes the models from the idle state alone, after the general announcement and before Init,
    // so the other states still have theirs.
    idle->_gamePlayModel.reset();
    idle->_charsModel.reset();
    rig.machine->Init();
    ASSERT_TRUE(rig.RunTo(idle));
    // The idle state gets ten frames without its models, in which a missing one would have to show
    // up as a logged error.
    rig.Step(10);
    EXPECT_TRUE(rig.log.errors.empty()) << rig.log.errors.front();
    // Hands the models over while the machine is already idle, which the state must accept without
    // being entered again.
    idle->GamePlayModelCallback(rig.hud);
    idle->CharsModelCallback(rig.chars);
    rig.Step(2);
    rig.PlayFirstRound(1);
    rig.Score(CharType::Black);
    // Reaching the scoring state proves that the late models were really connected and not merely
    // stored.
    EXPECT_EQ(rig.State(), rig.machine->_blackScoresState);
    EXPECT_TRUE(rig.log.errors.empty()) << rig.log.errors.front();
}

}  // namespace
}  // namespace MatchTesting

namespace MatchTesting {
namespace {

// A screen reporting the wrong colour gets no exception back (its own
// show/hide step finishes); the state logs the error and stays.
TEST(MatchFlow, WrongColourFromAScreenIsLoggedNotThrownBack) {
    // One wrong report: the error it must log, the journal entry at which the machine is held,
    // whether a won match is needed to get there, and the callback to raise.
    struct Case {
        const char* message;
        const char* hold;  // keeps the machine in the state under test
        bool toWin;
        std::function<void(MatchScene&)> report;
    };
    // The first two reach the one-player flow while Blue's button is showing; the last two reach
    // Blue's win while its star is showing, once as hidden and once as shown.
    const Case cases[] = {
        {"OnePlayGame but button type is Red!", "Buttons.Show(Blue)", false,
         [](MatchScene& r) { r.buttons->ShowedCallback()(PlayerButtonType::Red); }},
        {"OnePlayGame but button arrow type is Red!", "Buttons.Show(Blue)", false,
         [](MatchScene& r) { r.arrows->ShowedCallback()(PlayerButtonType::Red); }},
        {"type is not Blue!", "WinsStar.Show(Blue)", true,
         [](MatchScene& r) { r.winsStar->PopupHidedCallback()(CharType::Red); }},
        {"type is not Blue!", "WinsStar.Show(Blue)", true,
         [](MatchScene& r) { r.winsStar->PopupShowedCallback()(CharType::Black); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        MatchScene rig;
        // Set before the game starts, so the step is held from its first occurrence.
        rig.held.insert(c.hold);
        rig.Start();
        rig.StartGame(1);
        ASSERT_TRUE(rig.RunUntil([&] { return rig.Saw("Welcome.Show"); }));
        rig.Step();
        rig.welcome->ButtonClickedCallback()();
        // The win cases first need a complete round and a fifth star, 4+1, to bring up the big
        // star.
        if (c.toWin) {
            rig.PlayRoundFromMap();
            rig.blueScore->Value = 4;
            rig.Score(CharType::Blue);
        }
        ASSERT_TRUE(rig.RunUntil([&] { return rig.Saw(c.hold); }));
        // Remembered before the report, so one comparison serves whichever state the case has
        // reached.
        auto* state = rig.State();
        rig.Step();
        EXPECT_NO_THROW(c.report(rig));
        // A trigger fired late because of the wrong colour would take effect in these frames and
        // be caught by the state check.
        rig.Step(2);
        EXPECT_TRUE(rig.log.HasError(c.message));
        EXPECT_EQ(rig.State(), state);
    }
}

}  // namespace
}  // namespace MatchTesting
