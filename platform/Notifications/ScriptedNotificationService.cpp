/*
 * Keeps what it is asked in public lists instead of showing anything, and answers permission
 * requests from the preset status. Registering a channel adds it to the same list that the channel
 * lookup searches.
 */
#include "platform/Notifications/ScriptedNotificationService.h"

namespace Platform {

int ScriptedNotificationService::SendNotification(const Notification& notification, const std::string& channelId) {
    calls.push_back("send " + channelId);
    sent.push_back(notification);
    // The id is the count after the push, so the first notification gets 1 and the third gets 3.
    return static_cast<int>(sent.size());
}

void ScriptedNotificationService::RegisterNotificationChannelGroup(const NotificationChannelGroup& group) {
    calls.push_back("group " + group.id);
    groups.push_back(group);
}

void ScriptedNotificationService::RegisterNotificationChannel(const NotificationChannel& channel) {
    calls.push_back("channel " + channel.id);
    channels.push_back(channel);
}

bool ScriptedNotificationService::HasNotificationChannel(const std::string& channelId) const {
    for (const auto& c : channels)
        if (c.id == channelId) return true;
    return false;
}

std::shared_ptr<PermissionRequest> ScriptedNotificationService::RequestPermission() {
    calls.push_back("request permission");
    lastRequest = std::make_shared<PermissionRequest>(pendingFrames > 0 ? PermissionStatus::RequestPending : status);
    if (pendingFrames > 0) answerAfter(lastRequest, pendingFrames, status);
    return lastRequest;
}

// Static with by-value parameters, so the coroutine owns the request and the status chosen at the
// call, even if lastRequest or the service's status changes during the wait.
Engine::Task ScriptedNotificationService::answerAfter(std::shared_ptr<PermissionRequest> request, int frames,
                                                      PermissionStatus status) {
    co_await Engine::Frames(frames);
    request->SetStatus(status);
}

}  // namespace Platform
