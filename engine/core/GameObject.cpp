/*
 * Keeps components' hooks in step with whether their object is active, which takes both its own
 * flag and an active parent. RefreshActive works this out from the object down through its
 * children and activates or deactivates components where the state changed. While the scene's
 * build depth is above zero, activation is queued with the scene instead of run at once. The
 * constructor and destructor keep the id registry current, so the id of a freed object finds null,
 * not a dangling pointer.
 */
#include "engine/core/GameObject.h"

#include <atomic>
#include <unordered_map>

#include "engine/core/Scene.h"

namespace bopli {

namespace {
// Ids come from a pre-increment, so the first is 1 and 0 stays free to mean no object, as FindById
// expects.
std::atomic<uint64_t> g_nextId{0};
// Objects live on the main thread; the registry only maps ids of live objects.
std::unordered_map<uint64_t, GameObject*>& Registry() {
    // Created on first use, so it does not depend on the initialization order of statics in other
    // files.
    static std::unordered_map<uint64_t, GameObject*> registry;
    return registry;
}
}  // namespace

GameObject::GameObject(Scene& scene, std::string name)
    : m_scene(&scene), m_name(std::move(name)), m_id(++g_nextId), m_transform(*this) {
    Registry()[m_id] = this;
}

GameObject::~GameObject() {
    Registry().erase(m_id);
}

GameObject* GameObject::FindById(uint64_t id) {
    if (id == 0)
        return nullptr;
    auto it = Registry().find(id);
    return it == Registry().end() ? nullptr : it->second;
}

void GameObject::SetLayer(int layer) {
    m_layer = layer;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Must come before registration and Awake, since a hook may call gameObject() or transform().
    c.m_gameObject = this;
    m_components.push_back(std::move(component));
    m_scene->Register(c);
    if (!m_activeInHierarchy)
        return;
    if (m_scene->m_buildDepth > 0) {
        m_scene->QueueAwake(c);
    } else {
        Activate(c);
    }
}

// Awake runs once, even for a disabled component. Its flag is set first, so that a SetEnabled call
// inside Awake, which may lead back here, does not run it again.
void GameObject::Activate(Component& c) {
    if (!c.m_awoken) {
        c.m_awoken = true;
        c.Awake();
    }
    // Checked after Awake, which may have disabled, destroyed or hidden the component, or already
    // caused OnEnable through a nested call.
    if (c.m_enabled && !c.m_enabledCalled && !c.m_destroyed && m_activeInHierarchy) {
        c.m_enabledCalled = true;
        c.OnEnable();
    }
}

void GameObject::Deactivate(Component& c) {
    // Each OnDisable answers an earlier OnEnable; a component that was not enabled gets none.
    if (!c.m_enabledCalled)
        return;
    c.m_enabledCalled = false;
    c.OnDisable();
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active)
        return;
    m_activeSelf = active;
    RefreshActive();
}

void GameObject::OnParentChanged() {
    RefreshActive();
}

void GameObject::RefreshActive() {
    const Transform* parent = m_transform.parent();
    bool now = m_activeSelf && (!parent || parent->gameObject().m_activeInHierarchy);
    if (now != m_activeInHierarchy) {
        m_activeInHierarchy = now;
        // Goes by index because a hook may add a component, and the vector's growth would
        // invalidate iterators. The reference stays valid, as each component has its own
        // allocation.
        for (std::size_t i = 0; i < m_components.size(); ++i) {
            Component& c = *m_components[i];
            if (c.m_destroyed)
                continue;
            if (now) {
                if (m_scene->m_buildDepth > 0) {
                    m_scene->QueueAwake(c);
                } else {
                    Activate(c);
                }
            } else {
                // A hidden object's routines end, as they would with the object.
                c.StopAllRoutines();
                Deactivate(c);
            }
        }
    }
    // Runs after this object's state is updated, because each child reads its parent's.
    for (Transform* child : m_transform.children())
        child->gameObject().RefreshActive();
}

void GameObject::Destroy(GameObject* object) {
    if (object)
        object->m_scene->RequestDestroy(*object);
}

void GameObject::Destroy(Component* component) {
    if (component)
        component->gameObject().m_scene->RequestDestroy(*component);
}

}  // namespace bopli
