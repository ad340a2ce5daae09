// The daily reminder on a simulated notification service.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "game/services/NotificationManager.h"

namespace bopli {
namespace {

using std::chrono::system_clock;

// Keeps what it is sent, as a device would across starts of the game.
struct SimulatedDevice {
    // Keyed by channel id, so registering a channel again replaces it.
    std::map<std::string, NotificationChannel> channels;
    std::map<int, LocalNotification> scheduled;
    // Sending under the same id overwrites the stored reminder, so the map's size would not reveal
    // a second send; this count does.
    int sends = 0;
};

// Holds only a reference to the device. The service goes away with its manager while the device
// keeps its state, which lets a test start the game twice; the device must be declared before the
// engine that uses it.
class SimulatedNotifications : public LocalNotifications {
public:
    explicit SimulatedNotifications(SimulatedDevice& device) : m_device(device) {}
    // This answer decides whether a start sends the reminder: an id not yet stored reports
    // Unknown.
    NotificationStatus CheckScheduledNotificationStatus(int id) override {
        return m_device.scheduled.contains(id) ? NotificationStatus::Scheduled
                                               : NotificationStatus::Unknown;
    }
    void RegisterChannel(const NotificationChannel& channel) override {
        m_device.channels[channel.id] = channel;
    }
    void SendNotification(const LocalNotification& notification, const std::string& channel,
                          int id) override {
        // A channel has to be registered before anything is sent to it, so the order of the
        // manager's calls is checked here.
        EXPECT_TRUE(m_device.channels.contains(channel));
        m_device.scheduled[id] = notification;
        ++m_device.sends;
    }

private:
    SimulatedDevice& m_device;
};

// 10:00 local time on a fixed day.
system_clock::time_point TenInTheMorning() {
    // Years count from 1900 and months from 0, so month 2 is March; minutes and seconds stay 0
    // from the braces. Building it as local time makes the distance to 18:00 the same in any time
    // zone.
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 14;
    local.tm_hour = 10;
    // Leaves it to mktime to find out whether daylight saving time applies; a fixed value could
    // shift the hour.
    local.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&local));
}

// Works like one start of the game on the given platform. No frame is run afterwards: activating
// the object is enough for the manager to do its scheduling.
void Start(Engine& engine, PlatformId platform, SimulatedDevice& device) {
    engine.System<Platform>().SetPlatform(platform);
    GameObject& object = engine.activeScene().CreateObject("NotificationManager");
    // The object is inactive while the component is added, so the manager does not start before it
    // has the simulated service and the fixed clock. Otherwise it would use the real time.
    object.SetActive(false);
    auto& manager = object.AddComponent<NotificationManager>();
    manager.SetService(std::make_unique<SimulatedNotifications>(device));
    manager.SetClock(&TenInTheMorning);
    object.SetActive(true);
}

TEST(NotificationManagerTest, TheFirstStartSchedulesTheDailyReminderAtSixAndLaterStartsKeepIt) {
    SimulatedDevice device;
    {
        // The inner scope ends the first run of the game: the engine and its manager are
        // destroyed, and only the device remains.
        Engine engine;
        Start(engine, PlatformId::Android, device);
    }
    // Stops the test if nothing was sent, as the lookups below would throw on a missing entry.
    ASSERT_EQ(device.sends, 1);
    const NotificationChannel& channel = device.channels.at("notification-18h");
    EXPECT_EQ(channel.name, "Channel 18h");
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_EQ(channel.importance, 3);
    EXPECT_FALSE(channel.canBypassDnd || channel.canShowBadge || channel.enableLights ||
                 channel.enableVibration);
    const LocalNotification& reminder = device.scheduled.at(1000);
    EXPECT_EQ(reminder.title, "Time to relax with BOPLI now!");
    EXPECT_EQ(reminder.text, "Let's play and enjoy");
    // From 10:00 to 18:00 on the same day is 8 hours. The reminder then repeats each 24 hours, so
    // one send covers the following days.
    EXPECT_EQ(reminder.fireTime - TenInTheMorning(), std::chrono::hours(8)) << "today at 18:00";
    EXPECT_EQ(reminder.repeatInterval, std::chrono::hours(24));

    // A new engine with the same device: the manager finds the reminder scheduled and sends
    // nothing, so the count stays at 1.
    Engine later;
    Start(later, PlatformId::Android, device);
    EXPECT_EQ(device.sends, 1) << "a scheduled reminder is left as it is";
}

TEST(NotificationManagerTest, OtherPlatformsScheduleNothing) {
    for (PlatformId platform : {PlatformId::Desktop, PlatformId::iOS}) {
        // A fresh device for each platform, so one cannot hide what the other did. The empty
        // channel map shows that not even the channel is registered.
        SimulatedDevice device;
        Engine engine;
        Start(engine, platform, device);
        EXPECT_EQ(device.sends, 0);
        EXPECT_TRUE(device.channels.empty());
    }
}

}  // namespace
}  // namespace bopli
