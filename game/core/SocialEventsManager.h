#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace bopli {

// The social network's app-event logging as the game uses it.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name) = 0;
};

// Starts the social SDK, reports each activation of the app (its start and every resume) and
// the completions of the early levels. Lives on an object that survives scene changes. The
// desktop's SDK hands the app events to the analytics sinks as the "social" service.
class SocialEventsManager : public Component {
public:
    static constexpr const char* kActivateApp = "ACTIVATE_APP";

    // The SDK every call uses; the desktop's unless one is set (tests).
    static SocialSdk& Sdk();
    static void UseSdk(std::unique_ptr<SocialSdk> sdk);

    void Awake() override;

    // "COMPLETE_LEVEL_" + level, without value or parameters.
    static void TrackingCompleteLevel(int level);

private:
    void Activate();
    void OnPause(bool paused);
};

}  // namespace bopli
