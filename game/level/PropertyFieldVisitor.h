#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "game/level/LevelBuildState.h"

namespace bopli {

// Sets a component's fields from the custom properties of its map object, checking each
// property's type against the field's, and reports the properties no field took.
//
// Values by field type (a property of another type is a problem):
//   bool: bool.  int and enums: int.  float: float or int.  string: string or file.
//   Color: color ("" leaves the field).  LayerMask: int (the bits) or string of layer names
//   ("Ground, Physic").  Vector2, Vector3: string "x, y[, z]" in world units, or object (the
//   referenced object's position).  GameObject*: object (0 for none).
//   Lists take either one property NAME or the properties NAME[0], NAME[1], ...:
//   std::vector<std::string>: one comma-separated string, or strings.
//   std::vector<Vector2>, std::vector<Vector3>: one object, a polyline or polygon, whose
//   points are taken in world space, or items as for Vector2.
//   std::vector<GameObject*>: one string of comma-separated ids or one object, or objects.
// References are resolved once every object is built (LevelBuildState::references).
class PropertyFieldVisitor final : public FieldVisitor {
public:
    PropertyFieldVisitor(const TiledObject& object, std::string where, LevelBuildState& state);

    void Field(std::string_view name, bool& value) override;
    void Field(std::string_view name, int& value) override;
    void Field(std::string_view name, float& value) override;
    void Field(std::string_view name, std::string& value) override;
    void Field(std::string_view name, Vector2& value) override;
    void Field(std::string_view name, Vector3& value) override;
    void Field(std::string_view name, Color& value) override;
    void Field(std::string_view name, LayerMask& value) override;
    void Field(std::string_view name, std::vector<std::string>& value) override;
    void Field(std::string_view name, std::vector<Vector2>& value) override;
    void Field(std::string_view name, std::vector<Vector3>& value) override;
    void Field(std::string_view name, GameObject*& value) override;
    void Field(std::string_view name, std::vector<GameObject*>& value) override;

    // Reports every property that no field took.
    void ReportUnused();

private:
    struct Entry {
        const TiledProperty* property;
        bool used = false;
    };
    // A list field's source: one property, or numbered items in order.
    struct ListSource {
        const TiledProperty* whole = nullptr;
        std::vector<const TiledProperty*> items;
    };

    const TiledProperty* Take(std::string_view name);
    std::optional<ListSource> TakeList(std::string_view name);
    bool Expect(const TiledProperty& property, std::initializer_list<TiledPropertyType> types,
                std::string_view expected);
    void Problem(const TiledProperty& property, std::string_view what);

    // The object an object-typed property names, which must exist; none for id 0.
    std::optional<const TiledObject*> Target(const TiledProperty& property);
    std::optional<Vector3> PointOf(const TiledProperty& property, std::size_t maxComponents);
    std::optional<std::vector<Vector3>> PointsOf(std::string_view name, std::size_t components);
    template <typename V>
    void Points(std::string_view name, std::vector<V>& value, std::size_t components);
    // The ids of a whole-list reference property: comma-separated in a string, or one object.
    std::optional<std::vector<int>> IdsOf(const TiledProperty& list);
    void Reference(std::string_view name, std::vector<int> ids, GameObject** slot,
                   std::vector<GameObject*>* list);

    std::string m_where;
    LevelBuildState& m_state;
    std::vector<Entry> m_entries;
};

}  // namespace bopli
