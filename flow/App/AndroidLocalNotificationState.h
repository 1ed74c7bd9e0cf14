// The notification step: asks for the notification permission where the OS
// version needs it (SDK level above 12), registers the reminders' channel
// group and channel once allowed (and again on a later start that finds them
// missing), and schedules the seven reminders from now
// on every start. Ends with "Done" on every path, a refusal included.
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "foundation/StateMachine/FlowState.h"
#include "platform/Notifications/NotificationService.h"
#include "platform/OS/OperatingSystem.h"

namespace Logic::StateMachine::App {

class AndroidLocalNotificationState : public ::StateMachine::Mono::FlowState {
public:
    std::string TRUE = "TRUE";                         // stored under "NotifyPermission" once allowed
    std::string NotifyGroupID = "GrappleFiesta2";      // the reminders' channel group
    std::string NotifyDefaultID = "DefaultChannelID";  // the channel every reminder is posted to

    // Set by the wiring; the desktop stand-ins when unset at entry.
    std::shared_ptr<Platform::INotificationService> _notificationService;
    std::shared_ptr<Platform::IOperatingSystem> _operatingSystem;
    // The current local time; the system clock when unset.
    std::function<Platform::Clock::time_point()> _clock;

    // From the moment of scheduling, in this order.
    static constexpr std::chrono::hours kReminderDelays[] = {std::chrono::hours(1),  std::chrono::hours(3),
                                                             std::chrono::hours(5),  std::chrono::hours(8),
                                                             std::chrono::hours(24), std::chrono::hours(48),
                                                             std::chrono::hours(72)};

    void OnStateEnter(bool clearStatus, bool activateMVVMs) override;

private:
    Engine::Task enter(uint64_t visit);
    void askForPermission(uint64_t visit);
    Engine::Task permissionRoutine(uint64_t visit);
    void allowed();
    void registerChannels();
    void scheduleReminders();
    Platform::INotificationService& notifications();
    Platform::IOperatingSystem& operatingSystem();
};

}  // namespace Logic::StateMachine::App
