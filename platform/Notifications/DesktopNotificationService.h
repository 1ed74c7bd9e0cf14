// The notification service of the desktop build. Nothing pops up outside the
// game: channels and scheduled notifications are kept in the reminders file
// (ReminderStore), and a notification whose time has come counts as
// displayed. The permission request answers as the platform settings say:
//
//   | "permission"    | the request reads                                       |
//   |-----------------|---------------------------------------------------------|
//   | "ask"           | pending while an in-game dialog asks the player, then   |
//   |                 | allowed (Allow) or denied (Don't allow)                 |
//   | "allow"         | allowed at once                                         |
//   | "deny"          | denied at once                                          |
//   | "deny-forever"  | denied and do not ask again, at once                    |
//   | "blocked"       | notifications blocked for the app, at once              |
//   | "pending:N"     | pending for N frame updates, then allowed               |
//   | "not-requested" | not requested, for ever                                 |
#pragma once
#include <iosfwd>
#include <memory>

#include "engine/core/Task.h"
#include "platform/Dialogs/SystemDialog.h"
#include "platform/Notifications/NotificationService.h"
#include "platform/Notifications/ReminderStore.h"

namespace Platform {

class DesktopNotificationService : public INotificationService {
public:
    static constexpr const char* kAllowButton = "PermissionAllowButton";
    static constexpr const char* kDenyButton = "PermissionDenyButton";
    static SystemDialogContent PromptContent();

    // Keeps its state in `store` (loaded now); by default beside the preferences store.
    explicit DesktopNotificationService(ReminderStore store = ReminderStore());

    void CancelAllDisplayedNotifications() override;
    void CancelAllScheduledNotifications() override;
    int SendNotification(const Notification& notification, const std::string& channelId) override;
    void RegisterNotificationChannelGroup(const NotificationChannelGroup& group) override;
    void RegisterNotificationChannel(const NotificationChannel& channel) override;
    std::shared_ptr<PermissionRequest> RequestPermission() override;
    bool HasNotificationChannel(const std::string& channelId) const override;

    const ReminderStore& Store() const { return _store; }

    // Prints the reminders kept in `path` (by default beside the open
    // preferences store), changing nothing. Returns how many there are.
    static int ListReminders(std::ostream& out, const std::string& path = ReminderStore::PathBesidePreferences());

private:
    void cancelWhere(bool due);
    static Engine::Task allowAfter(std::shared_ptr<PermissionRequest> request, int frames);

    ReminderStore _store;
};

}  // namespace Platform
