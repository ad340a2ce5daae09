#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Subscriptions.h"

namespace bopli {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

// Behaviour attached to a game object. The engine calls the hooks in this order: Awake when
// the object is first active, OnEnable/OnDisable as it is shown and hidden, Start once before
// the first fixed or frame update, then FixedUpdate (every physics step), Update and
// LateUpdate (every frame), and OnDestroy at the end of the frame it was destroyed in.
// Handlers subscribed with Listen are removed as soon as the component or its object is
// destroyed, before OnDestroy, so a destroyed component is never called by an event.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return m_destroyed; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}

    // Editor fields, by their m_ names.
    virtual void Fields(FieldVisitor&) {}

    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Subscribes object->method (object is this, or part of it) until the component is
    // destroyed or Unlisten removes it. Does nothing once the component is destroyed.
    template <typename T, typename... Args>
    void Listen(Event<Args...>& event, T* object, void (T::*method)(Args...)) {
        if (!isDestroyed() && !ownerDestroyed())
            m_subscriptions.Add(event, object, method);
    }

    template <typename T, typename... Args>
    void Unlisten(Event<Args...>& event, T* object, void (T::*method)(Args...)) {
        m_subscriptions.Remove(event, object, method);
    }

private:
    friend class GameObject;
    friend class Scene;

    bool ownerDestroyed() const;

    GameObject* m_gameObject = nullptr;
    Subscriptions m_subscriptions;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool m_destroyed = false;
};

}  // namespace bopli
