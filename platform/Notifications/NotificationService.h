// The OS local-notification service, as the onboarding uses it:
//
//   service->RegisterNotificationChannelGroup({"GrappleFiesta2", "Main notifications", ""});
//   service->RegisterNotificationChannel({"DefaultChannelID", "Default Channel", "Generic notifications",
//                                         "GrappleFiesta2", 3});
//   service->HasNotificationChannel("DefaultChannelID");           // still registered?
//   service->SendNotification(notification, "DefaultChannelID");   // scheduled for notification.fireTime
//   auto request = service->RequestPermission();                   // the OS prompt
//   request->Status();                                             // read once per frame until not pending
//
// Everything runs on the main thread.
#pragma once
#include <chrono>
#include <memory>
#include <string>

namespace Platform {

// What a permission request reads. A faulty service may report a value
// outside these six; callers must cope with that too.
enum class PermissionStatus : int {
    NotRequested = 0,
    Allowed = 1,
    Denied = 2,
    DeniedAndDontAskAgain = 3,
    RequestPending = 4,
    NotificationsBlocked = 5,
};

struct NotificationChannelGroup {
    std::string id;
    std::string name;
    std::string description;
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::string group;
    int importance = 3;  // the service's scale; 3 is "default"
};

using Clock = std::chrono::system_clock;

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    bool repeats = false;
    Clock::time_point fireTime;
};

// A runtime permission request. Its status may change from one frame to the
// next while the prompt is pending.
class PermissionRequest {
public:
    explicit PermissionRequest(PermissionStatus status = PermissionStatus::RequestPending) : _status(status) {}
    PermissionStatus Status() const {
        ++_reads;
        return _status;
    }
    int Reads() const { return _reads; }  // how often Status() was read

    // For implementations of the service.
    void SetStatus(PermissionStatus status) { _status = status; }

private:
    PermissionStatus _status;
    mutable int _reads = 0;
};

class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual void CancelAllDisplayedNotifications() = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    // Schedules `notification` on channel `channelId`; returns its id.
    virtual int SendNotification(const Notification& notification, const std::string& channelId) = 0;
    virtual void RegisterNotificationChannelGroup(const NotificationChannelGroup& group) = 0;
    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    // Whether a channel of this id is registered (the OS may lose its
    // channels, e.g. with the app's data).
    virtual bool HasNotificationChannel(const std::string& channelId) const = 0;
    // Starts a permission request (the OS may show its prompt).
    virtual std::shared_ptr<PermissionRequest> RequestPermission() = 0;
};

}  // namespace Platform
