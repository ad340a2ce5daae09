/*
 * Answers questions about a map that TiledMapReader has filled in: lookups by name or id, whether
 * a layer is shown, and where objects lie in the world. Load reads the file and hands its text to
 * Parse, so both report through the same list of problems. Positions are worked out in pixels with
 * y down, and ToWorld flips and scales them last.
 */
#include "engine/assets/TiledMap.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/assets/TiledMapReader.h"
#include "engine/core/TextFile.h"

namespace bopli {

namespace {

const TiledProperty* FindIn(const std::vector<TiledProperty>& properties, std::string_view name) {
    for (const TiledProperty& property : properties) {
        if (property.name == name)
            return &property;
    }
    return nullptr;
}

// Tiled's clockwise rotation in pixel space (y down), where the usual matrix turns clockwise.
Vector2 RotatePixels(Vector2 v, float degrees) {
    const float r = degrees * kDegToRad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// From the anchor to the centre, in the object's unrotated pixel frame.
Vector2 AnchorToCentre(const TiledObject& object) {
    switch (object.shape) {
        case TiledShape::Rectangle:
        case TiledShape::Ellipse:
        case TiledShape::Text:
            return object.size * 0.5f;
        case TiledShape::Tile:
            // The anchor is the bottom-left corner and y points down, so the centre has a negative
            // y: a 32 x 64 tile gives (16, -32).
            return {object.size.x * 0.5f, -object.size.y * 0.5f};
        case TiledShape::Point:
        case TiledShape::Polygon:
        case TiledShape::Polyline:
            break;
    }
    return {};
}

}  // namespace

const TiledProperty* TiledObject::FindProperty(std::string_view propertyName) const {
    return FindIn(properties, propertyName);
}

std::optional<TiledMap> TiledMap::Parse(std::string_view json, std::string_view source,
                                        std::vector<std::string>& problems) {
    return TiledMapReader(source, problems).Read(json);
}

std::optional<TiledMap> TiledMap::Load(const std::string& path,
                                       std::vector<std::string>& problems) {
    const Result<std::string> text = ReadTextFile(path);
    if (!text.ok()) {
        problems.push_back(text.error());
        return std::nullopt;
    }
    return Parse(text.value(), path, problems);
}

bool TiledMap::LayerVisible(int layer) const {
    // The walk ends because a group is stored before the layers it holds, so the index shrinks at
    // each step until it is -1.
    for (int i = layer; i >= 0; i = m_layers[i].parent) {
        if (!m_layers[i].visible)
            return false;
    }
    return true;
}

const TiledObject* TiledMap::FindObject(int id) const {
    const auto it = m_objectIndex.find(id);
    return it == m_objectIndex.end() ? nullptr : &m_objects[it->second];
}

const TiledProperty* TiledMap::FindProperty(std::string_view name) const {
    return FindIn(m_properties, name);
}

Vector2 TiledMap::ToWorld(Vector2 pixels) const {
    // On a map 320 pixels high, pixel (64, 96) becomes world (2, 7).
    return {pixels.x / kTiledPixelsPerUnit, (heightInPixels() - pixels.y) / kTiledPixelsPerUnit};
}

TiledPose TiledMap::PoseOf(const TiledObject& object) const {
    TiledPose pose;
    // The offset to the centre is rotated before it is added, because the object turns about its
    // anchor, not its centre.
    pose.position =
        ToWorld(object.position + RotatePixels(AnchorToCentre(object), object.rotation));
    pose.size = object.size / kTiledPixelsPerUnit;
    // Plain negation would turn 0 into -0.
    pose.rotation = object.rotation == 0 ? 0.0f : -object.rotation;
    // Only y is flipped here. The points stay unrotated because the pose carries the rotation
    // separately, while WorldPoints applies it itself.
    for (Vector2 p : object.points)
        pose.points.push_back(Vector2{p.x, -p.y} / kTiledPixelsPerUnit);
    return pose;
}

std::vector<Vector2> TiledMap::WorldPoints(const TiledObject& object) const {
    std::vector<Vector2> points;
    for (Vector2 p : object.points)
        points.push_back(ToWorld(object.position + RotatePixels(p, object.rotation)));
    return points;
}

}  // namespace bopli
