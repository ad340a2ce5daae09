/*
 * Plays out advert calls without showing anything. Requests queue closures in m_due, and Update
 * runs them, so events never fire inside the call that asked for them.
 */
#include "game/services/ScriptedAdProvider.h"

namespace bopli {

std::optional<ScriptedAdProvider::Mode> ScriptedAdProvider::ParseMode(const std::string& name) {
    if (name == "available")
        return Mode::Available;
    if (name == "none")
        return Mode::None;
    if (name == "close-early")
        return Mode::CloseEarly;
    return std::nullopt;
}

void ScriptedAdProvider::ShowRewardedVideo() {
    ++videosShown;
    if (videoNeverOpens)
        return;
    if (mode == Mode::None || videoFailsToShow) {
        m_due.push_back([this] { rewardedVideoShowFailedEvent.Raise(AdError{"no video"}); });
        return;
    }
    m_due.push_back([this] {
        rewardedVideoOpenedEvent.Raise();
        // The mode is read at delivery, so changing it after the request still affects the
        // outcome.
        if (mode == Mode::Available) {
            impressionSuccessEvent.Raise(impression ? &*impression : nullptr);
            rewardedVideoRewardedEvent.Raise();
        }
        rewardedVideoClosedEvent.Raise();
    });
}

void ScriptedAdProvider::LoadBanner() {
    ++bannerLoads;
    m_due.push_back([this] {
        if (bannerFails)
            bannerLoadFailedEvent.Raise(AdError{"no fill"});
        else
            bannerLoadedEvent.Raise();
    });
}

void ScriptedAdProvider::Update() {
    std::vector<std::function<void()>> due;
    // The queue is emptied before delivery because a handler may request another advert. That
    // request then waits for the next Update and does not disturb this loop.
    due.swap(m_due);
    for (const auto& deliver : due)
        deliver();
}

}  // namespace bopli
