#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/EngineSystem.h"

namespace bopli {

enum class PlatformId { Desktop, Android, iOS };

// Facts about the device and requests to it. A system without per-frame work, so every
// engine (and so every test) starts from the defaults:
//   auto& platform = Engine::Current().System<Platform>();
// Pause, focus and quit notifications are Engine::pauseEvent, focusEvent and quitEvent.
class Platform : public EngineSystem {
public:
    using UrlOpener = std::function<bool(const std::string& url)>;

    // The platform built for; SetPlatform simulates another.
    PlatformId platform() const { return m_platform; }
    void SetPlatform(PlatformId platform) { m_platform = platform; }

    // Two or three lowercase letters ("vi"). Unless set, read from the locale environment
    // (LC_ALL, then LC_MESSAGES, then LANG); "en" when that names no language.
    std::string deviceLanguage() const;
    // "" goes back to the environment.
    void SetDeviceLanguage(std::string language) { m_language = std::move(language); }
    // "vi_VN.UTF-8" -> "vi"; "C", "POSIX" and malformed names -> "en".
    static std::string LanguageFromLocale(std::string_view locale);

    const std::string& applicationIdentifier() const { return m_applicationIdentifier; }
    void SetApplicationIdentifier(std::string id) { m_applicationIdentifier = std::move(id); }

    // Opens an http or https URL in the browser (SDL_OpenURL, which runs no shell); on Android
    // also "market://details?id=" with a package name, the app store's page. Other schemes and
    // malformed URLs are logged and refused. Returns whether it was opened.
    bool OpenURL(const std::string& url);
    // Replaces what opens a validated URL (tests; other platform layers).
    void SetUrlOpener(UrlOpener opener) { m_opener = std::move(opener); }

    // Frames per second the main loop aims for; 0 or less: as fast as the display allows.
    int targetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int fps) { m_targetFrameRate = fps; }

    // Keep the display from dimming while the game runs (read by the window layer).
    bool keepScreenOn() const { return m_keepScreenOn; }
    void SetKeepScreenOn(bool on) { m_keepScreenOn = on; }

private:
    PlatformId m_platform = BuildPlatform();
    std::string m_language;
    std::string m_applicationIdentifier = "com.bopli.game";
    UrlOpener m_opener;
    int m_targetFrameRate = 60;
    bool m_keepScreenOn = false;

    static PlatformId BuildPlatform();
};

}  // namespace bopli
