/*
 * Wires the application's start sequence as a transition table and sets it going. Each state fires
 * a trigger when its work is over, and the table alone decides what follows, so states need no
 * knowledge of their successors. The platform step splits the path in two, and both branches meet
 * again in the idle state. A trigger string here must match the one the state fires, character for
 * character.
 */
#include "flow/App/AppStateMachine.h"

namespace Logic::StateMachine::App {

// | from                          | trigger   | to                            |
// |-------------------------------|-----------|-------------------------------|
// | StartupState                  | "Startup" | StartupState (re-entry)       |
// | StartupState                  | "Done"    | PlatformState                 |
// | PlatformState                 | "Android" | GooglePlaySigninState         |
// | PlatformState                 | "iOS"     | iOSSigninState                |
// | GooglePlaySigninState         | "Done"    | AndroidLocalNotificationState |
// | iOSSigninState                | "Done"    | iOSLocalNotificationState     |
// | AndroidLocalNotificationState | "Done"    | AndroidGDPRState              |
// | AndroidGDPRState              | "Done"    | IdleState                     |
// | iOSLocalNotificationState     | "Done"    | IdleState                     |
// | IdleState                     | "Restart" | RestartState                  |
// RestartState permits nothing.
void AppStateMachine::Init() {
    MonoStateMachine::Init();
    AdoptStates({_startupState, _platformState, _googlePlaySigninState, _iOSSigninState,
                 _androidLocalNotificationState, _iOSLocalNotificationState, _idleState, _restartState,
                 _androidGdprState});
    CreateMachine(_startupState);

    // The first pair of flags applies on entry and the second on exit. This is the one state here
    // that activates its view-model groups on entry.
    ConfigureState(_startupState, {.clearStatus = true, .mvvms = true}, {.clearStatus = false, .mvvms = false})
        .PermitReentry("Startup")
        .Permit("Done", _platformState);
    // The trigger is the text held in PlatformState::_platform, so a new value there needs a
    // Permit here.
    ConfigureState(_platformState, {.clearStatus = true, .mvvms = false}, {.clearStatus = true, .mvvms = false})
        .Permit("Android", _googlePlaySigninState)
        .Permit("iOS", _iOSSigninState);
    ConfigureState(_googlePlaySigninState, {.clearStatus = true, .mvvms = false}, {.clearStatus = true, .mvvms = false})
        .Permit("Done", _androidLocalNotificationState);
    ConfigureState(_iOSSigninState, {.clearStatus = true, .mvvms = false}, {.clearStatus = true, .mvvms = false})
        .Permit("Done", _iOSLocalNotificationState);
    ConfigureState(_androidLocalNotificationState, {.clearStatus = true, .mvvms = false},
                   {.clearStatus = true, .mvvms = false})
        .Permit("Done", _androidGdprState);
    // Neither entry nor exit clears the status, unlike the notification step before it.
    ConfigureState(_androidGdprState, {.clearStatus = false, .mvvms = false}, {.clearStatus = false, .mvvms = false})
        .Permit("Done", _idleState);
    // This branch goes straight to idle, without a consent step.
    ConfigureState(_iOSLocalNotificationState, {.clearStatus = true, .mvvms = false},
                   {.clearStatus = true, .mvvms = false})
        .Permit("Done", _idleState);
    ConfigureState(_idleState, {.clearStatus = true, .mvvms = false}, {.clearStatus = true, .mvvms = false})
        .Permit("Restart", _restartState);
    // The way out of this state is the scene load it requests on entry, so it needs no transition.
    ConfigureState(_restartState, {.clearStatus = true, .mvvms = false}, {.clearStatus = true, .mvvms = false});

    InstallUnhandledTriggerHandler();
    // Must stay last: it re-enters StartupState through the table, so the transitions and the
    // handler have to be in place.
    Fire("Startup");
}

}  // namespace Logic::StateMachine::App
