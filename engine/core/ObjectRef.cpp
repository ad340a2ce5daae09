/*
 * Holds an object's id instead of its pointer, so each access looks the object up again.
 */
#include "engine/core/ObjectRef.h"

#include "engine/core/GameObject.h"

namespace bopli {

ObjectRef::ObjectRef(GameObject* object) : m_id(object ? object->id() : 0) {}

GameObject* ObjectRef::get() const {
    GameObject* object = GameObject::FindById(m_id);
    return object && !object->isDestroyed() ? object : nullptr;
}

}  // namespace bopli
