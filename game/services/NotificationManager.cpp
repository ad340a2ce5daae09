/*
 * Sets up the daily reminder on Android. Awake and ScheduleLocal both end in ScheduleAndroid18H,
 * which asks the service about the fixed id before sending, so repeated calls do not send again
 * while the reminder is known.
 */
#include "game/services/NotificationManager.h"

#include <ctime>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"

namespace bopli {

void NotificationManager::Awake() {
    Engine::Current().scenes().DontDestroyOnLoad(gameObject());
    if (IsAndroid())
        ScheduleAndroid18H();
}

void NotificationManager::ScheduleLocal() {
    if (IsAndroid())
        ScheduleAndroid18H();
}

bool NotificationManager::IsAndroid() {
    return Engine::Current().System<Platform>().platform() == PlatformId::Android;
}

// Only the time of day is replaced, so the result can lie before `now`: 20:15 gives 18:00 of the
// same day.
std::chrono::system_clock::time_point NotificationManager::TodayAt18(
    std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    local.tm_hour = kHour;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;  // the offset of that moment, across a daylight-saving change
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// A reminder already scheduled or delivered stays as it is: it repeats on its own.
void NotificationManager::ScheduleAndroid18H() {
    if (!m_service)
        return;
    const NotificationStatus status = m_service->CheckScheduledNotificationStatus(ID_18H);
    // Only these two states mean that no reminder exists under the id yet.
    if (status != NotificationStatus::Unavailable && status != NotificationStatus::Unknown)
        return;
    // The channel comes first because the notification sent below refers to it by id.
    m_service->RegisterChannel(
        NotificationChannel{CHANNEL_18H, "Channel 18h", "Generic notifications"});
    const LocalNotification reminder{"Time to relax with BOPLI now!", "Let's play and enjoy",
                                     TodayAt18(m_now()), std::chrono::hours(24)};
    m_service->SendNotification(reminder, CHANNEL_18H, ID_18H);
}

}  // namespace bopli
