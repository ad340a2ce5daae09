/*
 * Describes a reminder, the channel it is shown on and the interface that delivers it, so that
 * scheduling code does not depend on a particular device service.
 */
#pragma once

#include <chrono>
#include <string>

namespace bopli {

enum class NotificationStatus { Unavailable, Unknown, Scheduled, Delivered };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    int lockScreenVisibility = 0;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::chrono::system_clock::time_point fireTime;
    std::chrono::seconds repeatInterval{0};
};

// The device's local-notification service.
class LocalNotifications {
public:
    // Virtual because implementations are owned and deleted through a pointer to this base.
    virtual ~LocalNotifications() = default;
    // Takes the same id that SendNotification was given, which is how a caller finds an earlier
    // reminder.
    virtual NotificationStatus CheckScheduledNotificationStatus(int id) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void SendNotification(const LocalNotification& notification, const std::string& channel,
                                  int id) = 0;
};

}  // namespace bopli
