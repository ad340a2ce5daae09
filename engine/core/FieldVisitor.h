#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"

namespace bopli {

class GameObject;

// Visits the editor fields of a component by name, so that level and scene data can set
// them and report a wrong name or type. Components list their fields once:
//   void Fields(FieldVisitor& v) override { v.Field("m_speed", m_speed); }
// A visitor leaves a field it has no value for unchanged, so constructor defaults apply.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, int& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, Vector2& value) = 0;
    virtual void Field(std::string_view name, Vector3& value) = 0;
    virtual void Field(std::string_view name, Color& value) = 0;
    virtual void Field(std::string_view name, LayerMask& value) = 0;
    virtual void Field(std::string_view name, std::vector<std::string>& value) = 0;
    // Points in world space (a path, an outline).
    virtual void Field(std::string_view name, std::vector<Vector2>& value) = 0;
    virtual void Field(std::string_view name, std::vector<Vector3>& value) = 0;
    // A reference to another object of the same level or scene (its root object).
    virtual void Field(std::string_view name, GameObject*& value) = 0;
    virtual void Field(std::string_view name, std::vector<GameObject*>& value) = 0;

    // Enumerations travel as their integer value.
    template <typename E>
    requires std::is_enum_v<E>
    void Field(std::string_view name, E& value) {
        int raw = static_cast<int>(value);
        Field(name, raw);
        value = static_cast<E>(raw);
    }
};

}  // namespace bopli
