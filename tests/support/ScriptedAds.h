#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/services/AdsManager.h"
#include "game/services/ScriptedAdProvider.h"

namespace bopli::test {

// An AdsManager over a scripted advert service, as the one instance every caller reaches.
inline ScriptedAdProvider& InstallScriptedAds(
    Engine& engine, ScriptedAdProvider::Mode mode = ScriptedAdProvider::Mode::Available) {
    GameObject& object = engine.activeScene().CreateObject("AdsManager");
    object.SetActive(false);
    auto provider = std::make_unique<ScriptedAdProvider>(mode);
    ScriptedAdProvider& scripted = *provider;
    object.AddComponent<AdsManager>().SetProvider(std::move(provider));
    object.SetActive(true);
    return scripted;
}

}  // namespace bopli::test
