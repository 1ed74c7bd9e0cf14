#include "flow/App/AndroidLocalNotificationState.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "platform/Notifications/DesktopNotificationService.h"

namespace Logic::StateMachine::App {

using Engine::Preferences;
using Platform::PermissionStatus;

void AndroidLocalNotificationState::OnStateEnter(bool clearStatus, bool activateMVVMs) {
    FlowState::OnStateEnter(clearStatus, activateMVVMs);
    enter(Visit());
}

Engine::Task AndroidLocalNotificationState::enter(uint64_t visit) {
    co_await BaseWorkDone();
    if (!StillIn(visit)) co_return;
    if (Preferences::GetString("NotifyPermission", "") != TRUE) {
        askForPermission(visit);
    } else {
        // Allowed before: the channels normally stay registered, but the OS
        // may have lost them (its data cleared or damaged, or a kill between
        // storing the permission and registering them).
        if (!notifications().HasNotificationChannel(NotifyDefaultID)) registerChannels();
        scheduleReminders();
        Fire("Done");
    }
}

void AndroidLocalNotificationState::askForPermission(uint64_t visit) {
    // From Android 13 on, notifications need the user's permission at run time.
    if (operatingSystem().SdkLevel() > 12) {
        // The routine fires "Done" itself once the request has an answer, so this branch must
        // return without firing.
        permissionRoutine(visit);
        Engine::Log::Info("Running on Android version 13 or above.");
        return;
    }
    allowed();
    Engine::Log::Info("Running on Android version below 13.");
    Fire("Done");
}

// | status read                         | then                                     |
// |-------------------------------------|------------------------------------------|
// | request pending (4)                 | read again at the next frame update      |
// | allowed (1)                         | store, register, schedule, "Done"        |
// | denied (2), do not ask again (3),   | "Done" (nothing stored: the next start   |
// | blocked (5)                         | asks again)                              |
// | not requested (0), anything else    | logged as an error, then "Done"          |
Engine::Task AndroidLocalNotificationState::permissionRoutine(uint64_t visit) {
    // Held for the whole loop, so each pass reads the status of this one request instead of asking
    // the player again.
    const std::shared_ptr<Platform::PermissionRequest> request = notifications().RequestPermission();
    for (;;) {
        const PermissionStatus status = request->Status();
        switch (status) {
            case PermissionStatus::RequestPending:
                co_await Engine::Frames(1);
                // The state may have been left during the frame's wait; a late "Done" would then
                // act on whichever state is current.
                if (!StillIn(visit)) co_return;
                // Continues the for loop, not the switch, so the status is read afresh.
                continue;
            case PermissionStatus::Allowed:
                allowed();
                Fire("Done");
                co_return;
            case PermissionStatus::Denied:
            case PermissionStatus::DeniedAndDontAskAgain:
            case PermissionStatus::NotificationsBlocked:
                Fire("Done");
                co_return;
            default:
                // The request never reached the user: without "Done" the
                // application would stay in this step for ever.
                Engine::Log::Error("Notification permission request reads status {0} ({1}); going on without reminders",
                                   static_cast<int>(status),
                                   status == PermissionStatus::NotRequested ? "not requested" : "unknown");
                Fire("Done");
                co_return;
        }
    }
}

// The answer is saved before any service call, so later starts go straight to scheduling.
void AndroidLocalNotificationState::allowed() {
    Preferences::SetString("NotifyPermission", TRUE);
    Preferences::Save();
    registerChannels();
    scheduleReminders();
}

// The group goes first because the channel refers to it through NotifyGroupID.
void AndroidLocalNotificationState::registerChannels() {
    auto& service = notifications();
    service.RegisterNotificationChannelGroup({NotifyGroupID, "Main notifications", ""});
    service.RegisterNotificationChannel({NotifyDefaultID, "Default Channel", "Generic notifications", NotifyGroupID, 3});
}

// Clearing the old schedule first keeps starts from piling up reminders. After a start at 10:00
// and another at 10:30, the one-hour reminder due at 11:00 is gone and its replacement is due at
// 11:30.
void AndroidLocalNotificationState::scheduleReminders() {
    auto& service = notifications();
    service.CancelAllDisplayedNotifications();
    service.CancelAllScheduledNotifications();
    for (const auto delay : kReminderDelays) {
        // Each from the time at its own scheduling.
        const Platform::Clock::time_point now = _clock ? _clock() : Platform::Clock::now();
        Platform::Notification reminder;
        reminder.title = "Time To Have FUN!";
        reminder.text = "Wrestling Time!";
        reminder.smallIcon = "icon_origin_small";
        reminder.largeIcon = "icon_origin_large";
        reminder.repeats = false;
        reminder.fireTime = now + delay;
        service.SendNotification(reminder, NotifyDefaultID);
    }
}

// The created service is kept in the field, so cancelling and sending reach the same object.
Platform::INotificationService& AndroidLocalNotificationState::notifications() {
    if (!_notificationService) _notificationService = std::make_shared<Platform::DesktopNotificationService>();
    return *_notificationService;
}

Platform::IOperatingSystem& AndroidLocalNotificationState::operatingSystem() {
    if (!_operatingSystem) _operatingSystem = std::make_shared<Platform::DesktopOperatingSystem>();
    return *_operatingSystem;
}

}  // namespace Logic::StateMachine::App
