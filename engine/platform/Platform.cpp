/*
 * Reports which platform and language the engine runs with, and opens URLs that pass a check.
 * OpenURL runs the file's two URL tests before anything leaves the engine, then hands the string
 * to the installed opener or, without one, to SDL. deviceLanguage prefers the language that was
 * set and otherwise cuts one down from a locale variable.
 */
#include "engine/platform/Platform.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace bopli {

namespace {

constexpr std::string_view kDefaultLanguage = "en";

// The cast matters: std::tolower is undefined for a negative char, which a non-ASCII byte can be.
char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "http://" or "https://" (any case), a host, and nothing a URL cannot hold unescaped.
bool IsWebUrl(std::string_view url) {
    std::string scheme;
    // Without a colon, find gives npos and the whole string counts as the scheme; a bare "http"
    // passes the next test but fails the "://" one.
    for (char c : url.substr(0, url.find(':')))
        scheme += Lower(c);
    if (scheme != "http" && scheme != "https")
        return false;
    std::string_view rest = url.substr(scheme.size());
    if (rest.substr(0, 3) != "://" || rest.size() == 3 || rest[3] == '/')
        return false;
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

// "market://details?id=" and a package name: Android hands it to its app store.
bool IsStorePageUrl(std::string_view url) {
    constexpr std::string_view kPrefix = "market://details?id=";
    if (url.substr(0, kPrefix.size()) != kPrefix || url.size() == kPrefix.size())
        return false;
    const std::string_view id = url.substr(kPrefix.size());
    return std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_';
    });
}

}  // namespace

PlatformId Platform::BuildPlatform() {
#if defined(__ANDROID__)
    return PlatformId::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    return PlatformId::iOS;
#else
    return PlatformId::Desktop;
#endif
}

std::string Platform::LanguageFromLocale(std::string_view locale) {
    const std::size_t end = locale.find_first_of("_-.@");
    const std::string_view language = locale.substr(0, end);
    // "fil_PH" is cut to "fil" and kept.
    if (language.size() < 2 || language.size() > 3 ||
        !std::all_of(language.begin(), language.end(), IsAsciiLetter))
        return std::string(kDefaultLanguage);
    std::string lower;
    for (char c : language)
        lower += Lower(c);
    return lower;
}

std::string Platform::deviceLanguage() const {
    if (!m_language.empty())
        return m_language;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset. The first non-empty one decides alone: LC_ALL=C gives
        // "en" even when LANG is "vi_VN".
        if (value && *value)
            return LanguageFromLocale(value);
    }
    return std::string(kDefaultLanguage);
}

bool Platform::OpenURL(const std::string& url) {
    // Tests m_platform, not the build, so simulating Android with SetPlatform also admits store
    // pages.
    const bool storePage = m_platform == PlatformId::Android && IsStorePageUrl(url);
    if (!IsWebUrl(url) && !storePage) {
        Log::Warning("refusing to open '{}': only http and https URLs are opened", url);
        return false;
    }
    if (m_opener)
        return m_opener(url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("could not open '{}': {}", url, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace bopli
