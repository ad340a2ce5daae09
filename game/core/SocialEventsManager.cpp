/*
 * Reports app activations and finished levels through a replaceable social SDK. The component
 * survives scene changes and activates the SDK when it awakes and at each resume, initializing it
 * first if needed. Unless another SDK is set, events end up in Analytics.
 */
#include "game/core/SocialEventsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/Analytics.h"

namespace bopli {

namespace {

// App events go to the analytics sinks, marked as the social network's.
class LocalSocialSdk : public SocialSdk {
public:
    bool IsInitialized() const override { return m_initialized; }
    void Init(std::function<void()> done) override {
        // Set before the callback, so code run by done already sees an initialized SDK.
        m_initialized = true;
        done();
    }
    void ActivateApp() override { LogAppEvent(SocialEventsManager::kActivateApp); }
    void LogAppEvent(const std::string& name) override {
        AnalyticsEvent event{name, {}};
        event.service = "social";
        Analytics::LogEvent(std::move(event));
    }

private:
    bool m_initialized = false;
};

std::unique_ptr<SocialSdk>& Current() {
    static std::unique_ptr<SocialSdk> sdk = std::make_unique<LocalSocialSdk>();
    return sdk;
}

}  // namespace

SocialSdk& SocialEventsManager::Sdk() {
    return *Current();
}

void SocialEventsManager::UseSdk(std::unique_ptr<SocialSdk> sdk) {
    // Passing null brings back the local SDK, so Sdk always has an object to return.
    Current() = sdk ? std::move(sdk) : std::make_unique<LocalSocialSdk>();
}

void SocialEventsManager::Awake() {
    Engine::Current().scenes().DontDestroyOnLoad(gameObject());
    Listen(Engine::Current().pauseEvent, this, &SocialEventsManager::OnPause);
    Activate();
}

void SocialEventsManager::OnPause(bool paused) {
    if (!paused)
        Activate();
}

// The callback asks for Sdk() again instead of capturing the reference, which UseSdk could have
// made invalid before a late callback.
void SocialEventsManager::Activate() {
    SocialSdk& sdk = Sdk();
    if (sdk.IsInitialized())
        sdk.ActivateApp();
    else
        sdk.Init([] { Sdk().ActivateApp(); });
}

void SocialEventsManager::TrackingCompleteLevel(int level) {
    // The level is part of the event name: level 12 logs COMPLETE_LEVEL_12.
    Sdk().LogAppEvent("COMPLETE_LEVEL_" + std::to_string(level));
}

}  // namespace bopli
