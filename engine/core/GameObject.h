#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"

namespace bopli {

class Scene;

// An object of a scene: a name, a tag, a physics layer, an active flag, a transform in the
// scene's hierarchy, and the components that give it behaviour.
class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void SetLayer(int layer);

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    Scene& scene() const { return *m_scene; }
    uint64_t id() const { return m_id; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);
    bool isDestroyed() const { return m_destroyed; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed())
                return t;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed())
                out.push_back(t);
        }
        return out;
    }

    // Searches this object and then its descendants, depth first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || m_activeInHierarchy) {
            if (T* t = GetComponent<T>())
                return t;
        }
        for (Transform* child : m_transform.children()) {
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }

    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &m_transform; t; t = t->parent()) {
            if (T* c = t->gameObject().GetComponent<T>())
                return c;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // The live object with this id, or null once it was freed.
    static GameObject* FindById(uint64_t id);

    // Raised for every object just before it is freed (systems drop what refers to it).
    static inline Event<GameObject&> freeingEvent;

    // Deferred to the end of the frame; children go too.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);

private:
    friend class Scene;
    friend class Transform;
    friend class SceneManager;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged();
    void RefreshActive();
    void Activate(Component& component);
    void Deactivate(Component& component);

    Scene* m_scene;
    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    uint64_t m_id;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroyed = false;
    Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace bopli
