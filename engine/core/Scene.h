#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace bopli {

class Scene;

// A template object: a builder that creates the object (and its children) in a scene.
using Prefab = std::function<GameObject&(Scene& scene, GameObject* parent)>;

// The objects of one scene, flat, in creation order; the hierarchy lives in the transforms.
class Scene {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return m_name; }

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Builds a copy of the template; Awake and OnEnable of everything it creates run once
    // the whole copy is built and its fields are set.
    GameObject& Instantiate(const Prefab& prefab, GameObject* parent = nullptr);

    // While a build scope is open, Awake and OnEnable are queued and run when it closes, so
    // that builders can set fields and references first.
    void BeginBuild() { ++m_buildDepth; }
    void EndBuild();

    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    GameObject* FindWithTag(std::string_view tag) const;
    GameObject* Find(std::string_view name) const;

    template <typename T>
    T* FindObjectOfType() const {
        for (const auto& object : m_objects) {
            if (object->isDestroyed() || !object->activeInHierarchy())
                continue;
            if (T* t = object->GetComponent<T>())
                return t;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (const auto& object : m_objects) {
            if (object->isDestroyed() || !object->activeInHierarchy())
                continue;
            for (T* t : object->GetComponents<T>())
                out.push_back(t);
        }
        return out;
    }

    std::size_t ObjectCount() const { return m_objects.size(); }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return m_objects; }

    // Frame passes, called by the engine.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void FlushDestroyed();
    void DestroyAll();

private:
    friend class GameObject;
    friend class SceneManager;

    void Register(Component& component);
    void QueueAwake(Component& component);
    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    std::unique_ptr<GameObject> Release(GameObject& object);
    void Adopt(std::unique_ptr<GameObject> object);
    template <typename Hook>
    void ForEachRunning(Hook hook);

    std::string m_name;
    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<Component*> m_components;
    std::vector<Component*> m_pendingStart;
    std::vector<Component*> m_pendingAwake;
    std::vector<GameObject*> m_destroyObjects;
    std::vector<Component*> m_destroyComponents;
    int m_buildDepth = 0;
};

}  // namespace bopli
