#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"

namespace bopli {

// A weak reference to a component: empty once the component or its object is destroyed.
template <typename T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* component)  // NOLINT: made from any component pointer
        : m_object(component ? &component->gameObject() : nullptr), m_component(component) {}

    T* get() const {
        GameObject* object = m_object.get();
        if (!object)
            return nullptr;
        for (const auto& c : object->components()) {
            if (c.get() == m_component && !c->isDestroyed())
                return m_component;
        }
        return nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    ObjectRef m_object;
    T* m_component = nullptr;
};

}  // namespace bopli
