#pragma once

#include <chrono>
#include <memory>

#include "engine/core/Component.h"
#include "game/services/LocalNotifications.h"

namespace bopli {

// Schedules the daily reminder at 18:00 local time, once per installation, through the
// device's local-notification service; on platforms other than Android it does nothing.
// Lives on an object that survives scene changes.
class NotificationManager : public Component {
public:
    static constexpr const char* CHANNEL_18H = "notification-18h";
    static constexpr int ID_18H = 1000;
    static constexpr int kHour = 18;

    // Before the object is activated (a device's service, or a simulated one in tests); none
    // leaves Android without reminders.
    void SetService(std::unique_ptr<LocalNotifications> service) { m_service = std::move(service); }
    // The clock the first delivery is taken from (tests).
    using Clock = std::chrono::system_clock::time_point (*)();
    void SetClock(Clock clock) { m_now = clock; }

    void Awake() override;
    void ScheduleLocal();

    // Today's date at 18:00:00 local time.
    static std::chrono::system_clock::time_point TodayAt18(
        std::chrono::system_clock::time_point now);

private:
    void ScheduleAndroid18H();
    static bool IsAndroid();

    std::unique_ptr<LocalNotifications> m_service;
    Clock m_now = &std::chrono::system_clock::now;
};

}  // namespace bopli
