#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace bopli {

// Coordinates. A map file gives pixels with y down and the origin at the map's top-left
// corner; the game uses world units with y up. The one conversion is
//   world.x = px.x / kTiledPixelsPerUnit
//   world.y = (mapHeightPx - px.y) / kTiledPixelsPerUnit
// so the map's bottom-left corner is world (0, 0) and its top-left is (0, mapHeightPx / 32).
// Tiled rotates clockwise (on screen) about an object's anchor; world rotations are degrees
// counter-clockwise, so worldRotation = -tiledRotation. See TiledMap::PoseOf.
inline constexpr float kTiledPixelsPerUnit = 32.0f;

enum class TiledShape { Rectangle, Ellipse, Point, Polygon, Polyline, Text, Tile };

enum class TiledPropertyType { String, Int, Float, Bool, Color, File, Object, Class };

std::string_view TiledPropertyTypeName(TiledPropertyType type);

struct TiledColor {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    constexpr bool operator==(const TiledColor&) const = default;
};

// A custom property. Which member holds the value depends on the type.
struct TiledProperty {
    std::string name;
    TiledPropertyType type = TiledPropertyType::String;
    std::string propertyType;  // the custom type of a class or enum value, if any
    std::string text;          // String, File; Color as written ("" when unset)
    int intValue = 0;          // Int; Object: the referenced object id, 0 for none
    float floatValue = 0;      // Float
    bool boolValue = false;    // Bool
    TiledColor color;          // Color
    // Class: the members the map sets. The file does not say their types, so they are
    // inferred from the values: bool, int, float, string or a nested class.
    std::vector<TiledProperty> members;
};

struct TiledLayer {
    std::string name;
    bool visible = true;  // this layer's own flag; see TiledMap::LayerVisible
    bool group = false;   // a group layer (holds layers), else an object layer
    int parent = -1;      // index of the enclosing group layer, -1 at the top
};

struct TiledObject {
    int id = 0;
    std::string name;
    std::string className;  // under "type" (Tiled 1.10) or "class" (Tiled 1.9)
    // Pixels in map space (layer offsets applied), y down: the anchor of the object, which is
    // the top-left corner of a rectangle, ellipse or text, the bottom-left corner of a tile,
    // and the origin of a point, polygon or polyline.
    Vector2 position;
    Vector2 size;        // pixels
    float rotation = 0;  // degrees clockwise about the anchor, as Tiled stores it
    bool visible = true;
    TiledShape shape = TiledShape::Rectangle;
    std::vector<Vector2> points;  // polygon or polyline, pixels relative to the anchor
    std::vector<TiledProperty> properties;
    int layer = 0;  // index into TiledMap::layers()

    const TiledProperty* FindProperty(std::string_view propertyName) const;
};

// An object's placement in world units (y up, rotation counter-clockwise).
struct TiledPose {
    // Centre of a rectangle, ellipse, text or tile; the anchor of a point, polygon, polyline.
    Vector2 position;
    Vector2 size;
    float rotation = 0;
    // Polygon or polyline points relative to `position`, in the object's unrotated frame:
    // placed at `position` with `rotation`, they land on TiledMap::WorldPoints.
    std::vector<Vector2> points;
};

// A self-contained orthogonal Tiled JSON map (.tmj): its size, layers (object and group
// layers; tile and image layers are skipped), objects and custom properties. External
// tilesets and object templates are refused: a level file must carry everything it needs.
class TiledMap {
public:
    // Parses a map. Every problem found goes to `problems` as one line naming `source` and,
    // where there is one, the object id; a map with any problem gives no map.
    static std::optional<TiledMap> Parse(std::string_view json, std::string_view source,
                                         std::vector<std::string>& problems);
    static std::optional<TiledMap> Load(const std::string& path,
                                        std::vector<std::string>& problems);

    const std::string& source() const { return m_source; }
    int width() const { return m_width; }  // in tiles
    int height() const { return m_height; }
    int tileWidth() const { return m_tileWidth; }  // in pixels
    int tileHeight() const { return m_tileHeight; }
    float heightInPixels() const { return float(m_height) * float(m_tileHeight); }

    // Layers in file order, each group before the layers it holds.
    const std::vector<TiledLayer>& layers() const { return m_layers; }
    // A layer is shown when it and every group around it are.
    bool LayerVisible(int layer) const;
    // Objects of all layers in file order.
    const std::vector<TiledObject>& objects() const { return m_objects; }
    const TiledObject* FindObject(int id) const;
    // The map's own custom properties.
    const std::vector<TiledProperty>& properties() const { return m_properties; }
    const TiledProperty* FindProperty(std::string_view name) const;

    Vector2 ToWorld(Vector2 pixels) const;
    TiledPose PoseOf(const TiledObject& object) const;
    // Polygon or polyline points in world units (rotation applied); empty for other shapes.
    std::vector<Vector2> WorldPoints(const TiledObject& object) const;

private:
    friend class TiledMapReader;

    std::string m_source;
    int m_width = 0;
    int m_height = 0;
    int m_tileWidth = 0;
    int m_tileHeight = 0;
    std::vector<TiledLayer> m_layers;
    std::vector<TiledObject> m_objects;
    std::vector<TiledProperty> m_properties;
    std::unordered_map<int, std::size_t> m_objectIndex;
};

}  // namespace bopli
