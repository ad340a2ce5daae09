/*
 * Copies the custom properties of one map object into a component's fields. Each Field overload
 * takes the property of its name, marks it used, checks its type and writes the value only when
 * all of it is valid; otherwise the field keeps its default and, for bad input, a problem is added
 * to the shared build state. Fields that point to game objects are not filled here: their ids and
 * addresses are queued in the state to be resolved later. ReportUnused belongs after the last
 * Field call.
 */
#include "game/level/PropertyFieldVisitor.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "game/gameplay/Layers.h"

namespace bopli {

namespace {

// Strips spaces and tabs, no other white space.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The trimmed parts of a comma-separated list; none for an empty or blank text.
std::vector<std::string_view> SplitList(std::string_view text) {
    std::vector<std::string_view> parts;
    if (Trim(text).empty())
        return parts;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        // For the last part `comma` is npos, and substr cuts the oversized count at the end of the
        // text. "a, b" gives "a" and "b"; "a,,b" keeps an empty middle part, which number parsing
        // then refuses.
        parts.push_back(Trim(text.substr(start, comma - start)));
        if (comma == std::string_view::npos)
            return parts;
        start = comma + 1;
    }
}

// The whole text must be the number: "12px" fails because parsing stops before the end, and a
// value out of range gives an error. from_chars also reads "inf" and "nan" as floats, hence the
// test for finite values.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || text.empty())
        return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value))
            return std::nullopt;
    }
    return value;
}

// The index of an item property "NAME[i]" of the list NAME, written without leading zeros.
std::optional<std::size_t> ItemIndex(std::string_view property, std::string_view list) {
    // The shortest item name is three characters longer than the list's: "m_path[0]" has 9 against
    // 6. Its digits start at 7 and their count is 9 - 6 - 2 = 1.
    if (property.size() < list.size() + 3 || !property.starts_with(list) ||
        property[list.size()] != '[' || property.back() != ']')
        return std::nullopt;
    const std::string_view digits =
        property.substr(list.size() + 1, property.size() - list.size() - 2);
    // With leading zeros, "[1]" and "[01]" would be two properties for the same index.
    if (digits.size() > 1 && digits[0] == '0')
        return std::nullopt;
    return ParseNumber<std::size_t>(digits);
}

}  // namespace

PropertyFieldVisitor::PropertyFieldVisitor(const TiledObject& object, std::string where,
                                           LevelBuildState& state)
    : m_where(std::move(where)), m_state(state) {
    // The entries point into the object's own property list, so the object has to outlive the
    // visitor and its properties must not be changed meanwhile.
    for (const TiledProperty& property : object.properties)
        m_entries.push_back({&property});
}

void PropertyFieldVisitor::Problem(const TiledProperty& property, std::string_view what) {
    m_state.problems.push_back(fmt::format("{}: property \"{}\" {}", m_where, property.name, what));
}

// Marks the property used before its type is checked, so a property of the wrong type is not
// reported a second time as unknown.
const TiledProperty* PropertyFieldVisitor::Take(std::string_view name) {
    for (Entry& entry : m_entries) {
        if (entry.property->name == name) {
            entry.used = true;
            return entry.property;
        }
    }
    return nullptr;
}

// A list comes either whole, in one property, or as items "NAME[0]", "NAME[1]" and so on. The
// result is empty both when the list is absent and when it is faulty; callers treat the two alike
// and keep the default.
std::optional<PropertyFieldVisitor::ListSource> PropertyFieldVisitor::TakeList(
    std::string_view name) {
    ListSource source;
    source.whole = Take(name);
    std::map<std::size_t, const TiledProperty*> items;
    // Items are marked used before any error return, so a faulty list does not also yield unknown
    // properties. The map sorts them by index, whatever their order in the object.
    for (Entry& entry : m_entries) {
        if (const auto index = ItemIndex(entry.property->name, name)) {
            entry.used = true;
            items.emplace(*index, entry.property);
        }
    }
    if (!source.whole && items.empty())
        return std::nullopt;
    if (source.whole && !items.empty()) {
        Problem(*source.whole, fmt::format("and \"{}\" both give the list; use one form",
                                           items.begin()->second->name));
        return std::nullopt;
    }
    for (const auto& [index, property] : items) {
        // Indices must run from 0 without gaps. With items 0 and 2, one item is stored when index
        // 2 arrives, so the problem names the missing "[1]".
        if (index != source.items.size()) {
            Problem(*property,
                    fmt::format("has no \"{}[{}]\" before it", name, source.items.size()));
            return std::nullopt;
        }
        source.items.push_back(property);
    }
    return source;
}

bool PropertyFieldVisitor::Expect(const TiledProperty& property,
                                  std::initializer_list<TiledPropertyType> types,
                                  std::string_view expected) {
    if (std::find(types.begin(), types.end(), property.type) != types.end())
        return true;
    Problem(property, fmt::format("has type {}, expected {}", TiledPropertyTypeName(property.type),
                                  expected));
    return false;
}

// Called before all fields were visited, this would report properties that simply had not been
// asked for yet.
void PropertyFieldVisitor::ReportUnused() {
    for (const Entry& entry : m_entries) {
        if (!entry.used)
            m_state.problems.push_back(
                fmt::format("{}: unknown property \"{}\"", m_where, entry.property->name));
    }
}

void PropertyFieldVisitor::Field(std::string_view name, bool& value) {
    if (const TiledProperty* p = Take(name); p && Expect(*p, {TiledPropertyType::Bool}, "bool"))
        value = p->boolValue;
}

void PropertyFieldVisitor::Field(std::string_view name, int& value) {
    if (const TiledProperty* p = Take(name); p && Expect(*p, {TiledPropertyType::Int}, "int"))
        value = p->intValue;
}

void PropertyFieldVisitor::Field(std::string_view name, float& value) {
    const TiledProperty* p = Take(name);
    // An int is accepted too, so a whole number need not be stored as a float.
    if (!p || !Expect(*p, {TiledPropertyType::Float, TiledPropertyType::Int}, "float"))
        return;
    value = p->type == TiledPropertyType::Int ? float(p->intValue) : p->floatValue;
}

void PropertyFieldVisitor::Field(std::string_view name, std::string& value) {
    const TiledProperty* p = Take(name);
    if (p && Expect(*p, {TiledPropertyType::String, TiledPropertyType::File}, "string"))
        value = p->text;
}

void PropertyFieldVisitor::Field(std::string_view name, Color& value) {
    const TiledProperty* p = Take(name);
    // A color property with empty text counts as not set and keeps the default, without a problem.
    if (!p || !Expect(*p, {TiledPropertyType::Color}, "color") || p->text.empty())
        return;
    value = {p->color.r / 255.0f, p->color.g / 255.0f, p->color.b / 255.0f, p->color.a / 255.0f};
}

void PropertyFieldVisitor::Field(std::string_view name, LayerMask& value) {
    const TiledProperty* p = Take(name);
    if (!p || !Expect(*p, {TiledPropertyType::Int, TiledPropertyType::String},
                      "int or string of layer names"))
        return;
    if (p->type == TiledPropertyType::Int) {
        // An int is taken as the raw bits: 5 sets bits 0 and 2.
        value.bits = uint32_t(p->intValue);
        return;
    }
    // Collected in a local mask, so an unknown name among valid ones leaves the field untouched
    // rather than half filled.
    LayerMask mask;
    for (std::string_view layerName : SplitList(p->text)) {
        const auto layer = Layers::ByName(layerName);
        if (!layer) {
            Problem(*p, fmt::format("names the unknown layer \"{}\"", layerName));
            return;
        }
        mask = mask | LayerMask::Of(*layer);
    }
    value = mask;
}

// Three outcomes: null for id 0, which means no object; the object; or an empty optional when the
// id does not exist and the problem has been reported. Callers must test the optional before the
// pointer inside it.
std::optional<const TiledObject*> PropertyFieldVisitor::Target(const TiledProperty& property) {
    if (property.intValue == 0)
        return nullptr;
    m_state.referenced.insert(property.intValue);
    if (const TiledObject* target = m_state.map.FindObject(property.intValue))
        return target;
    Problem(property, fmt::format("refers to object {}, which does not exist", property.intValue));
    return std::nullopt;
}

// Reads a point from text or from the position of a referenced object, which is converted to world
// space. Text is used as written, so "1, 2" becomes (1, 2, 0).
std::optional<Vector3> PropertyFieldVisitor::PointOf(const TiledProperty& property,
                                                     std::size_t maxComponents) {
    const std::string_view expected =
        maxComponents == 2 ? "string \"x, y\" or object" : "string \"x, y[, z]\" or object";
    if (!Expect(property, {TiledPropertyType::String, TiledPropertyType::Object}, expected))
        return std::nullopt;
    if (property.type == TiledPropertyType::Object) {
        const auto target = Target(property);
        if (!target)
            return std::nullopt;
        if (!*target) {
            Problem(property, "refers to no object");
            return std::nullopt;
        }
        return Vector3(m_state.ParentToWorld(m_state.map.PoseOf(**target).position));
    }
    const auto parts = SplitList(property.text);
    float xyz[3] = {0, 0, 0};
    // The upper limit also keeps the loop inside `xyz`, so `maxComponents` must not exceed 3. The
    // loop ends at the first part that is not a number.
    bool ok = parts.size() >= 2 && parts.size() <= maxComponents;
    for (std::size_t i = 0; ok && i < parts.size(); ++i) {
        const auto number = ParseNumber<float>(parts[i]);
        ok = number.has_value();
        xyz[i] = number.value_or(0);
    }
    if (!ok) {
        Problem(property, fmt::format("is \"{}\", expected {}", property.text, expected));
        return std::nullopt;
    }
    return Vector3{xyz[0], xyz[1], xyz[2]};
}

void PropertyFieldVisitor::Field(std::string_view name, Vector2& value) {
    if (const TiledProperty* p = Take(name)) {
        if (const auto point = PointOf(*p, 2))
            value = point->xy();
    }
}

void PropertyFieldVisitor::Field(std::string_view name, Vector3& value) {
    if (const TiledProperty* p = Take(name)) {
        if (const auto point = PointOf(*p, 3))
            value = *point;
    }
}

// A whole list has to be an object with a polyline or polygon, whose points are converted to world
// space; single items may each be text or an object, as PointOf reads them.
std::optional<std::vector<Vector3>> PropertyFieldVisitor::PointsOf(std::string_view name,
                                                                   std::size_t components) {
    const auto source = TakeList(name);
    if (!source)
        return std::nullopt;
    std::vector<Vector3> points;
    if (source->whole) {
        const TiledProperty& p = *source->whole;
        if (!Expect(p, {TiledPropertyType::Object}, "object (a polyline or polygon)"))
            return std::nullopt;
        const auto target = Target(p);
        // Id 0 ends here without a problem and keeps the default, whereas an item with id 0 is
        // reported by PointOf.
        if (!target || !*target)
            return std::nullopt;
        const TiledObject& path = **target;
        if (path.shape != TiledShape::Polyline && path.shape != TiledShape::Polygon) {
            Problem(
                p, fmt::format("refers to object {}, which is not a polyline or polygon", path.id));
            return std::nullopt;
        }
        for (Vector2 point : m_state.map.WorldPoints(path))
            points.push_back(m_state.ParentToWorld(point));
        return points;
    }
    for (const TiledProperty* item : source->items) {
        const auto point = PointOf(*item, components);
        if (!point)
            return std::nullopt;
        points.push_back(*point);
    }
    return points;
}

template <typename V>
void PropertyFieldVisitor::Points(std::string_view name, std::vector<V>& value,
                                  std::size_t components) {
    const auto points = PointsOf(name, components);
    if (!points)
        return;
    // Cleared only once the whole list has been read, so the map's points replace the defaults and
    // a bad item does not lose them.
    value.clear();
    for (Vector3 point : *points) {
        if constexpr (std::is_same_v<V, Vector2>) {
            value.push_back(point.xy());
        } else {
            value.push_back(point);
        }
    }
}

void PropertyFieldVisitor::Field(std::string_view name, std::vector<Vector2>& value) {
    Points(name, value, 2);
}

void PropertyFieldVisitor::Field(std::string_view name, std::vector<Vector3>& value) {
    Points(name, value, 3);
}

// The whole form is split at commas and trimmed, while items are taken as they are. A string that
// contains a comma therefore has to be given as an item.
void PropertyFieldVisitor::Field(std::string_view name, std::vector<std::string>& value) {
    const auto source = TakeList(name);
    if (!source)
        return;
    std::vector<std::string> strings;
    if (source->whole) {
        if (!Expect(*source->whole, {TiledPropertyType::String}, "string"))
            return;
        for (std::string_view part : SplitList(source->whole->text))
            strings.emplace_back(part);
    }
    // Empty when the list came whole, because TakeList refuses a mix of both forms.
    for (const TiledProperty* item : source->items) {
        if (!Expect(*item, {TiledPropertyType::String}, "string"))
            return;
        strings.push_back(item->text);
    }
    value = std::move(strings);
}

// Queues the ids together with the address to fill: `slot` for a single object, `list` for
// several, the other one null. The component that owns the field must stay where it is until the
// references are resolved. The ids are noted as referenced first, since the queue then takes them
// over by move.
void PropertyFieldVisitor::Reference(std::string_view name, std::vector<int> ids, GameObject** slot,
                                     std::vector<GameObject*>* list) {
    m_state.referenced.insert(ids.begin(), ids.end());
    m_state.references.push_back(
        {fmt::format("{}: property \"{}\"", m_where, name), slot, list, std::move(ids)});
}

void PropertyFieldVisitor::Field(std::string_view name, GameObject*& value) {
    const TiledProperty* p = Take(name);
    if (!p || !Expect(*p, {TiledPropertyType::Object}, "object"))
        return;
    // No object is a valid answer and is written at once. With any other id the field keeps its
    // current value until the reference is resolved.
    if (p->intValue == 0) {
        value = nullptr;
        return;
    }
    Reference(name, {p->intValue}, &value, nullptr);
}

// Text such as "3, 7" gives both ids, and blank text gives none. A single object gives one id, or
// an empty list when it is 0. Within text, 0, negative numbers and empty parts are problems.
std::optional<std::vector<int>> PropertyFieldVisitor::IdsOf(const TiledProperty& list) {
    if (!Expect(list, {TiledPropertyType::String, TiledPropertyType::Object},
                "string of object ids or object"))
        return std::nullopt;
    std::vector<int> ids;
    if (list.type == TiledPropertyType::Object) {
        if (list.intValue != 0)
            ids.push_back(list.intValue);
        return ids;
    }
    for (std::string_view part : SplitList(list.text)) {
        const auto id = ParseNumber<int>(part);
        if (!id || *id <= 0) {
            Problem(list, fmt::format("has \"{}\", which is not an object id", part));
            return std::nullopt;
        }
        ids.push_back(*id);
    }
    return ids;
}

void PropertyFieldVisitor::Field(std::string_view name, std::vector<GameObject*>& value) {
    const auto source = TakeList(name);
    if (!source)
        return;
    std::vector<int> ids;
    if (source->whole) {
        auto whole = IdsOf(*source->whole);
        if (!whole)
            return;
        ids = std::move(*whole);
    }
    for (const TiledProperty* item : source->items) {
        if (!Expect(*item, {TiledPropertyType::Object}, "object"))
            return;
        // A gap inside an itemised list is an error, unlike a whole list set to no object, which
        // just means an empty one.
        if (item->intValue == 0) {
            Problem(*item, "refers to no object");
            return;
        }
        ids.push_back(item->intValue);
    }
    // Drops the defaults now; the objects follow when the reference is resolved. An empty id list
    // is queued as well.
    value.clear();
    Reference(name, std::move(ids), nullptr, &value);
}

}  // namespace bopli
