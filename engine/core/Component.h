#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"

namespace bopli {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

// Behaviour attached to a game object. The engine calls the hooks in this order: Awake when
// the object is first active, OnEnable/OnDisable as it is shown and hidden, Start once before
// the first fixed or frame update, then FixedUpdate (every physics step), Update and
// LateUpdate (every frame), and OnDestroy at the end of the frame it was destroyed in.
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

private:
    friend class GameObject;
    friend class Scene;

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool m_destroyed = false;
};

}  // namespace bopli
