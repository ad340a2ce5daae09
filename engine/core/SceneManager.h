#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace bopli {

// A scene loading in the background. Its progress stops at 0.9 until activation is allowed.
struct SceneLoad {
    std::string name;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

// Scenes by name, built by registered builders. One scene is active; objects marked to
// survive switches live in a scene of their own. Switches happen at the end of the frame.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    void Register(const std::string& name, Builder builder);
    bool HasScene(const std::string& name) const { return m_builders.contains(name); }

    void LoadScene(const std::string& name);
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    void ReloadActiveScene();

    Scene& activeScene() { return *m_active; }
    Scene& persistentScene() { return *m_persistent; }
    // Moves the object's root, with its whole hierarchy, into the surviving scene.
    void DontDestroyOnLoad(GameObject& object);

    // All live scenes: the active one, then the surviving one.
    template <typename Fn>
    void ForEachScene(Fn fn) {
        fn(*m_active);
        fn(*m_persistent);
    }

    // Called by the engine at the end of each frame.
    void ApplyPendingLoad();

    Event<Scene&> sceneLoadedEvent;
    Event<Scene&> sceneUnloadingEvent;

private:
    void Switch(const std::string& name);

    std::map<std::string, Builder> m_builders;
    std::unique_ptr<Scene> m_active;
    std::unique_ptr<Scene> m_persistent;
    std::string m_pending;
    std::shared_ptr<SceneLoad> m_async;
};

}  // namespace bopli
