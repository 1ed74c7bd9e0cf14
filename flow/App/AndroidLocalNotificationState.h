// The notification step (permission and reminders). Until the notification
// service is in, it passes straight through with "Done".
#pragma once
#include <string>

#include "flow/App/PassThroughState.h"

namespace Logic::StateMachine::App {

class AndroidLocalNotificationState : public PassThroughState {
public:
    std::string TRUE = "TRUE";                         // stored under "NotifyPermission" once allowed
    std::string NotifyGroupID = "GrappleFiesta2";      // the reminders' channel group
    std::string NotifyDefaultID = "DefaultChannelID";  // the channel every reminder is posted to
};

}  // namespace Logic::StateMachine::App
