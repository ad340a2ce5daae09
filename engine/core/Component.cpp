/*
 * Forwards a component's enable switch to its game object and its routines to the current engine's
 * scheduler, once the component and its object are in a state to take them.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace bopli {

Transform& Component::transform() const {
    return m_gameObject->transform();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    // The flag is already stored, so a change made while the object is inactive is kept without
    // running hooks.
    if (m_destroyed || !m_gameObject->activeInHierarchy())
        return;
    if (enabled) {
        m_gameObject->Activate(*this);
    } else {
        m_gameObject->Deactivate(*this);
    }
}

bool Component::ownerDestroyed() const {
    return m_gameObject->isDestroyed();
}

bool Component::isActiveAndEnabled() const {
    return m_enabled && !m_destroyed && m_gameObject->activeInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
    // Does not look at m_enabled: a disabled component on an active object can still start
    // routines.
    if (m_destroyed || !m_gameObject->activeInHierarchy())
        return 0;
    return Engine::Current().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (id != 0)
        Engine::Current().routines().Stop(id);
}

void Component::StopAllRoutines() {
    if (Engine::HasCurrent())
        Engine::Current().routines().StopAll(this);
}

}  // namespace bopli
