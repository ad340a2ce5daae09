/*
 * Switches between scenes that registered builders fill, one active at a time beside a persistent
 * one. Load calls only record a request; ApplyPendingLoad carries it out, so the active scene is
 * not destroyed under the code that asked.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"

namespace bopli {

SceneManager::SceneManager()
    : m_active(std::make_unique<Scene>("empty")),
      m_persistent(std::make_unique<Scene>("persistent")) {}

SceneManager::~SceneManager() {
    // Member destruction alone would end the persistent scene first; here the active scene goes
    // first, while both exist.
    m_active->DestroyAll();
    m_persistent->DestroyAll();
}

void SceneManager::Register(const std::string& name, Builder builder) {
    m_builders[name] = std::move(builder);
}

void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("scene '{}' is not registered", name);
        return;
    }
    // Overwrites an earlier request, so the last one before the switch wins.
    m_pending = name;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->name = name;
    if (!HasScene(name)) {
        Log::Error("scene '{}' is not registered", name);
        return load;
    }
    m_async = load;
    return load;
}

void SceneManager::ReloadActiveScene() {
    LoadScene(m_active->name());
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    Transform* root = &object.transform();
    // Moving a child alone would leave its parent to die with the old scene.
    while (root->parent())
        root = root->parent();
    Scene& from = root->gameObject().scene();
    if (&from == m_persistent.get())
        return;
    std::vector<GameObject*> hierarchy;
    std::function<void(Transform&)> collect = [&](Transform& t) {
        hierarchy.push_back(&t.gameObject());
        for (Transform* child : t.children())
            collect(*child);
    };
    collect(*root);
    for (GameObject* o : hierarchy) {
        if (auto owned = from.Release(*o))
            m_persistent->Adopt(std::move(owned));
    }
}

void SceneManager::ApplyPendingLoad() {
    if (m_async && !m_async->isDone) {
        // Scene data is in memory, so loading is ready at once; only activation waits.
        m_async->progress = 0.9f;
        if (m_async->allowSceneActivation) {
            // Moved out first, so a load requested during Switch lands in an empty m_async and is
            // kept.
            auto load = std::move(m_async);
            Switch(load->name);
            load->progress = 1;
            load->isDone = true;
            // A plain request that is also pending waits for the next call.
            return;
        }
    }
    if (!m_pending.empty())
        Switch(std::exchange(m_pending, {}));
}

void SceneManager::Switch(const std::string& name) {
    // Listeners still see the old objects alive.
    sceneUnloadingEvent.Raise(*m_active);
    m_active->DestroyAll();
    m_active = std::make_unique<Scene>(name);
    Log::Info("scene '{}' loaded", name);
    m_active->BeginBuild();
    m_builders.at(name)(*m_active);
    m_active->EndBuild();
    // Raised after EndBuild, so listeners find the queued Awake hooks already run.
    sceneLoadedEvent.Raise(*m_active);
}

}  // namespace bopli
