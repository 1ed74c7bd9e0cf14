/*
 * Keeps channels and reminders in a ReminderStore and saves it after each change. Nothing is
 * delivered when a reminder falls due: the fire time is compared with the clock when notifications
 * are cancelled, and those already due count as displayed. RequestPermission is separate from the
 * store; it hands back a shared request whose status is set at once, after some frames by
 * allowAfter, or by the player's choice in a dialog, depending on the platform setting.
 */
#include "platform/Notifications/DesktopNotificationService.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <ostream>

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "platform/PlatformSettings.h"

namespace Platform {

SystemDialogContent DesktopNotificationService::PromptContent() {
    return {"Allow Grapple Fiesta to send you notifications?",
            "We will remind you now and then when it is time to wrestle.",
            {{kAllowButton, "Allow"}, {kDenyButton, "Don't allow"}}};
}

DesktopNotificationService::DesktopNotificationService(ReminderStore store) : _store(std::move(store)) {
    // A damaged file is moved aside rather than overwritten by the next save.
    if (!_store.Load()) _store.KeepAside();
}

// Removes the notifications whose due state equals the argument: true takes those with a fire time
// at or before now, false those still ahead. The clock is read once so that all are judged against
// the same moment, and the file is written only if something was removed.
void DesktopNotificationService::cancelWhere(bool due) {
    const auto now = Clock::now();
    const auto before = _store.notifications.size();
    std::erase_if(_store.notifications, [&](const ScheduledNotification& n) { return (n.content.fireTime <= now) == due; });
    if (_store.notifications.size() != before) _store.Save();
}

void DesktopNotificationService::CancelAllDisplayedNotifications() { cancelWhere(true); }

void DesktopNotificationService::CancelAllScheduledNotifications() { cancelWhere(false); }

int DesktopNotificationService::SendNotification(const Notification& notification, const std::string& channelId) {
    // An unregistered channel is logged but does not stop the call: the notification is still
    // stored and gets an id.
    if (!HasNotificationChannel(channelId)) Engine::Log::Error("Notification \"{0}\" is sent to channel \"{1}\", which is not registered", notification.title, channelId);
    // The counter goes back to 1 before INT_MAX is handed out, because incrementing past it would
    // overflow.
    if (_store.nextId == INT_MAX) _store.nextId = 1;
    const int id = _store.nextId++;
    _store.notifications.push_back({id, channelId, notification});
    _store.Save();
    return id;
}

void DesktopNotificationService::RegisterNotificationChannelGroup(const NotificationChannelGroup& group) {
    // Registering again updates the group, as the OS does.
    auto it = std::find_if(_store.groups.begin(), _store.groups.end(), [&](auto& g) { return g.id == group.id; });
    if (it != _store.groups.end()) *it = group;
    else _store.groups.push_back(group);
    _store.Save();
}

void DesktopNotificationService::RegisterNotificationChannel(const NotificationChannel& channel) {
    auto it = std::find_if(_store.channels.begin(), _store.channels.end(), [&](auto& c) { return c.id == channel.id; });
    if (it != _store.channels.end()) *it = channel;
    else _store.channels.push_back(channel);
    _store.Save();
}

std::shared_ptr<PermissionRequest> DesktopNotificationService::RequestPermission() {
    const std::string& answer = PlatformSettings::Current().permission;
    auto request = std::make_shared<PermissionRequest>(PermissionStatus::RequestPending);
    if (answer == "allow") request->SetStatus(PermissionStatus::Allowed);
    else if (answer == "deny") request->SetStatus(PermissionStatus::Denied);
    else if (answer == "deny-forever") request->SetStatus(PermissionStatus::DeniedAndDontAskAgain);
    else if (answer == "blocked") request->SetStatus(PermissionStatus::NotificationsBlocked);
    else if (answer == "not-requested") request->SetStatus(PermissionStatus::NotRequested);
    else if (answer.starts_with("pending:")) {
        // The number starts after the eight characters of "pending:", so "pending:30" allows after
        // 30 frame updates. If no number can be read there, frames stays 1.
        int frames = 1;
        std::from_chars(answer.data() + 8, answer.data() + answer.size(), frames);
        allowAfter(request, frames);
    } else {
        // Reached for "ask" and for any other value not matched above.
        Engine::Scene* scene = Engine::Game::Current().ActiveScene();
        if (!scene) throw Engine::NullReferenceError("no scene is loaded to show the notification permission prompt in");
        // The dialog holds the request weakly, so a choice made after the caller has dropped it
        // changes nothing. allowAfter shares ownership instead, which keeps the request alive
        // until its frames have passed.
        std::weak_ptr<PermissionRequest> weak = request;
        SystemDialog::Show(*scene, PromptContent(), [weak](int chosen) {
            if (auto r = weak.lock()) r->SetStatus(chosen == 0 ? PermissionStatus::Allowed : PermissionStatus::Denied);
        });
    }
    return request;
}

Engine::Task DesktopNotificationService::allowAfter(std::shared_ptr<PermissionRequest> request, int frames) {
    co_await Engine::Frames(frames);
    request->SetStatus(PermissionStatus::Allowed);
}

bool DesktopNotificationService::HasNotificationChannel(const std::string& channelId) const {
    return std::any_of(_store.channels.begin(), _store.channels.end(),
                       [&](const NotificationChannel& c) { return c.id == channelId; });
}

int DesktopNotificationService::ListReminders(std::ostream& out, const std::string& path) {
    ReminderStore store(path);
    store.Load();  // a damaged file is reported and left as it is
    return store.List(out);
}

}  // namespace Platform
