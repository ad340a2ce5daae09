/*
 * Owns a scene's objects and drives the lifecycle hooks of their components. Objects own their
 * components, while the scene keeps raw pointers to them in its running, start and awake lists, so
 * a component has to leave those lists before it is freed. Start runs before a component takes
 * part in the update passes. Destroy requests only mark and queue; FlushDestroyed runs the closing
 * hooks and frees the memory. Release and Adopt move a live object between scenes without those
 * hooks.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace bopli {

Scene::Scene(std::string name) : m_name(std::move(name)) {}

Scene::~Scene() {
    // Runs in the destructor body, while the scene's members still exist for the hooks to use.
    DestroyAll();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    m_objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    // Each object has its own heap allocation, so this reference stays valid when m_objects grows.
    GameObject& object = *m_objects.back();
    if (parent)
        object.transform().SetParent(&parent->transform(), false);
    return object;
}

// Wraps the prefab in a build, so queued components wake only after the prefab has finished
// putting its objects together.
GameObject& Scene::Instantiate(const Prefab& prefab, GameObject* parent) {
    BeginBuild();
    GameObject& object = prefab(*this, parent);
    EndBuild();
    return object;
}

void Scene::EndBuild() {
    // Builds nest when one prefab instantiates another: the inner call takes the depth from 2 to 1
    // and leaves the queue to the outer one.
    if (--m_buildDepth > 0)
        return;
    // Hooks may create more objects; those join the queue and run in order.
    for (std::size_t i = 0; i < m_pendingAwake.size(); ++i) {
        Component* c = m_pendingAwake[i];
        // An object destroyed while it was being built never wakes.
        if (c->m_destroyed || c->gameObject().isDestroyed() || !c->gameObject().activeInHierarchy())
            continue;
        c->gameObject().Activate(*c);
    }
    m_pendingAwake.clear();
}

void Scene::QueueAwake(Component& component) {
    m_pendingAwake.push_back(&component);
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& object : m_objects) {
        if (!object->isDestroyed() && object->activeInHierarchy() && object->tag() == tag)
            out.push_back(object.get());
    }
    return out;
}

// The first match in list order wins when several objects share the tag; inactive objects are not
// found.
GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& object : m_objects) {
        if (!object->isDestroyed() && object->activeInHierarchy() && object->tag() == tag)
            return object.get();
    }
    return nullptr;
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& object : m_objects) {
        if (!object->isDestroyed() && object->activeInHierarchy() && object->name() == name)
            return object.get();
    }
    return nullptr;
}

// List order is also the order in which components start and update.
void Scene::Register(Component& component) {
    m_components.push_back(&component);
    m_pendingStart.push_back(&component);
}

void Scene::RunStarts() {
    // Start may create components; they start on the next pass.
    std::vector<Component*> pending;
    // Swapping leaves m_pendingStart empty, so Start can register components without changing the
    // vector being walked.
    pending.swap(m_pendingStart);
    for (Component* c : pending) {
        if (c->m_destroyed || c->gameObject().isDestroyed())
            continue;
        if (!c->isActiveAndEnabled()) {
            // Stays queued until a pass finds it active and enabled.
            m_pendingStart.push_back(c);
            continue;
        }
        // ForEachRunning skips a component until this is set, which keeps its updates from running
        // before Start.
        c->m_started = true;
        c->Start();
    }
}

template <typename Hook>
void Scene::ForEachRunning(Hook hook) {
    // The count is taken first, so components registered by a hook wait for the next pass. Access
    // is by index because such a registration may reallocate the vector. The list must not shrink
    // during a pass.
    const std::size_t count = m_components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_components[i];
        if (c->m_started && !c->m_destroyed && c->m_enabled && c->gameObject().activeInHierarchy())
            hook(*c);
    }
}

void Scene::RunFixedUpdates() {
    ForEachRunning([](Component& c) { c.FixedUpdate(); });
}

void Scene::RunUpdates() {
    ForEachRunning([](Component& c) { c.Update(); });
}

void Scene::RunLateUpdates() {
    ForEachRunning([](Component& c) { c.LateUpdate(); });
}

void Scene::RequestDestroy(GameObject& object) {
    // An object can be reached twice, through its parent and through DestroyAll's own loop; this
    // check queues it once.
    if (object.m_destroyed)
        return;
    object.m_destroyed = true;
    m_destroyObjects.push_back(&object);
    // Cleared at request time, although the components themselves live on until the flush.
    for (auto& c : object.m_components)
        c->m_subscriptions.Clear();
    for (Transform* child : object.transform().children())
        RequestDestroy(child->gameObject());
}

void Scene::RequestDestroy(Component& component) {
    if (component.m_destroyed)
        return;
    component.m_destroyed = true;
    m_destroyComponents.push_back(&component);
    component.m_subscriptions.Clear();
}

void Scene::FlushDestroyed() {
    while (!m_destroyObjects.empty() || !m_destroyComponents.empty()) {
        // The queues are swapped into locals, so a destroy request made by a hook does not alter
        // the vectors being iterated.
        std::vector<Component*> components;
        components.swap(m_destroyComponents);
        std::vector<GameObject*> objects;
        objects.swap(m_destroyObjects);

        for (Component* c : components) {
            GameObject& owner = c->gameObject();
            if (c->m_enabledCalled)
                owner.Deactivate(*c);
            c->StopAllRoutines();
            // A component that never woke gets no OnDestroy.
            if (c->m_awoken)
                c->OnDestroy();
        }
        for (GameObject* object : objects) {
            for (auto& c : object->m_components) {
                if (c->m_enabledCalled)
                    object->Deactivate(*c);
                // RequestDestroy marked only the object, and the filter below finds components by
                // their own flag.
                c->m_destroyed = true;
                c->StopAllRoutines();
                if (c->m_awoken)
                    c->OnDestroy();
            }
        }
        auto dead = [](Component* c) { return c->m_destroyed; };
        // These lists hold raw pointers and the filter reads through them, so they are purged
        // before the owning pointers are erased.
        std::erase_if(m_components, dead);
        std::erase_if(m_pendingStart, dead);
        std::erase_if(m_pendingAwake, dead);
        for (Component* c : components) {
            if (c->gameObject().m_destroyed)
                continue;  // goes with its object below
            std::erase_if(c->gameObject().m_components,
                          [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        // Detach from surviving parents, then free.
        for (GameObject* object : objects) {
            // Raised while the object and its components are still whole, so handlers can inspect
            // it.
            GameObject::freeingEvent.Raise(*object);
            Transform* parent = object->transform().parent();
            // A surviving parent would otherwise keep a dangling child pointer; a dying parent
            // needs no update.
            if (parent && !parent->gameObject().m_destroyed)
                std::erase(parent->m_children, &object->transform());
        }
        std::erase_if(m_objects,
                      [](const std::unique_ptr<GameObject>& o) { return o->m_destroyed; });
    }
}

void Scene::DestroyAll() {
    for (auto& object : m_objects)
        RequestDestroy(*object);
    FlushDestroyed();
}

// Hands over ownership without running any hook, and returns null when the object is not in this
// scene. Its descendants are not moved along.
std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    auto it =
        std::find_if(m_objects.begin(), m_objects.end(),
                     [&](const std::unique_ptr<GameObject>& o) { return o.get() == &object; });
    if (it == m_objects.end())
        return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    m_objects.erase(it);
    for (auto& c : owned->m_components) {
        std::erase(m_components, c.get());
        std::erase(m_pendingStart, c.get());
    }
    return owned;
}

// The object must not be null, which Release can return.
void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->m_scene = this;
    for (auto& c : object->m_components) {
        m_components.push_back(c.get());
        // A component that already started in its former scene is not queued, so its Start does
        // not run again.
        if (!c->m_started)
            m_pendingStart.push_back(c.get());
    }
    // Comes last because the move empties the pointer used above.
    m_objects.push_back(std::move(object));
}

}  // namespace bopli
