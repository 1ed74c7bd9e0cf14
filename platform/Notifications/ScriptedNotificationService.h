// A notification service whose permission answer is set beforehand, for
// tests: the request reads `pendingFrames` frame updates as pending, then
// `status` (0: at once). Everything the game asks for is kept in order.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "platform/Notifications/NotificationService.h"

namespace Platform {

class ScriptedNotificationService : public INotificationService {
public:
    PermissionStatus status = PermissionStatus::Allowed;
    int pendingFrames = 0;

    // "cancel displayed", "cancel scheduled", "group <id>", "channel <id>",
    // "send <channel>", "request permission", in call order.
    std::vector<std::string> calls;
    std::vector<NotificationChannelGroup> groups;
    std::vector<NotificationChannel> channels;
    std::vector<Notification> sent;
    std::shared_ptr<PermissionRequest> lastRequest;

    void CancelAllDisplayedNotifications() override { calls.push_back("cancel displayed"); }
    void CancelAllScheduledNotifications() override { calls.push_back("cancel scheduled"); }
    int SendNotification(const Notification& notification, const std::string& channelId) override;
    void RegisterNotificationChannelGroup(const NotificationChannelGroup& group) override;
    void RegisterNotificationChannel(const NotificationChannel& channel) override;
    std::shared_ptr<PermissionRequest> RequestPermission() override;
    bool HasNotificationChannel(const std::string& channelId) const override;

private:
    static Engine::Task answerAfter(std::shared_ptr<PermissionRequest> request, int frames, PermissionStatus status);
};

}  // namespace Platform
