/*
 * Fixture for tests of single home popups: it opens one by type through MainController and hands
 * back its component, with the wall clock pinned so that results that depend on the day can be
 * repeated.
 */
#pragma once

#include "engine/core/WallClock.h"
#include "game/home/PopupManager.h"
#include "game/store/StoreTestSupport.h"

namespace bopli::test {

// The home's popups on their canvas with the small store configuration, on a fixed wall clock
// in a zone seven hours east of UTC.
class PopupsTest : public StoreTest {
protected:
    static constexpr int64_t kUtcOffset = 7 * 3600;
    static constexpr int64_t kDay = 24 * 3600;
    // 2026-03-02 12:00 local time.
    static constexpr int64_t kNoon = 1772452800 - kUtcOffset;

    PopupsTest() {
        // kNoon is 05:00 UTC, which the offset turns into 12:00 local time.
        WallClock::SetNow(kNoon);
        WallClock::SetUtcOffset(kUtcOffset);
    }
    ~PopupsTest() override {
        // The clock is shared state; without this reset the fixed time would carry over into later
        // tests.
        WallClock::SetNow(std::nullopt);
        WallClock::SetUtcOffset(std::nullopt);
    }

    template <typename T>
    T& Open(PopupType type) {
        // The type has to be one that PopupOf lists, and T has to sit on that popup, since the
        // result is dereferenced.
        MainController::OpenPopup(type);
        Frames(2);
        return *PopupOf(type)->template GetComponent<T>();
    }
    void Close(PopupType type) {
        MainController::ClosePopup(type);
        Seconds(0.4f);
    }
    GameObject* PopupOf(PopupType type) const {
        switch (type) {
            case PopupType::DailyReward:
                return manager->m_dailyReward;
            case PopupType::LuckySpin:
                return manager->m_luckySpin;
            case PopupType::RateUs:
                return manager->m_rateUs;
            case PopupType::UnlockSkin:
                return manager->m_unlockSkin;
            case PopupType::Treasure:
                return manager->m_treasure;
            case PopupType::Shop:
                return manager->m_shop;
            default:
                return nullptr;
        }
    }
};

}  // namespace bopli::test
