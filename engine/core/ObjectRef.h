#pragma once

#include <cstdint>

namespace bopli {

class GameObject;

// A weak reference to an object: empty once the object is destroyed (or marked for it).
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(GameObject* object);  // NOLINT: a reference is made from any object pointer

    GameObject* get() const;
    GameObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectRef& other) const { return m_id == other.m_id; }

private:
    uint64_t m_id = 0;
};

}  // namespace bopli
