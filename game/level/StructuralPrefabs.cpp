/*
 * Builds a level's fixed parts from map objects: ground, bounds, the settings holder and the
 * backdrop. Terrain and borders check the shape and point count before creating the root, so a
 * rejected object reports its problem and returns an empty result with no root made. The second
 * part of a result is the root's main component, or null where there is none to hand back.
 */
#include "game/level/StructuralPrefabs.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/core/GameConstant.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/MapConfig.h"
#include "game/level/PrefabRegistry.h"

namespace bopli {

PrefabBuild BuildTerrain(const PrefabContext& context) {
    if (context.shape != TiledShape::Polygon && context.shape != TiledShape::Rectangle) {
        context.Problem("a terrain is a polygon or a rectangle");
        return {};
    }
    // Three points are the fewest that enclose an area. A rectangle skips this test because its
    // collider comes from the pose's size, not its points.
    if (context.shape == TiledShape::Polygon && context.pose.points.size() < 3) {
        context.Problem("a terrain polygon needs at least 3 points");
        return {};
    }
    GameObject& root = context.CreateRoot();
    root.SetTag(GameConstant::TAG_GROUND);
    root.SetLayer(Layers::Ground);
    if (context.shape == TiledShape::Polygon) {
        root.AddComponent<PolygonCollider2D>().SetPoints(context.pose.points);
    } else {
        root.AddComponent<BoxCollider2D>().SetSize(context.pose.size);
    }
    return {&root, nullptr};
}

PrefabBuild BuildBorder(const PrefabContext& context) {
    const bool chain =
        context.shape == TiledShape::Polygon || context.shape == TiledShape::Polyline;
    if (!chain && context.shape != TiledShape::Rectangle) {
        context.Problem("a border is a rectangle, a polyline or a polygon");
        return {};
    }
    if (chain && context.pose.points.size() < 2) {
        context.Problem("a border line needs at least 2 points");
        return {};
    }
    GameObject& root = context.CreateRoot();
    root.SetLayer(Layers::Border);
    if (chain) {
        // A copy, since closing the loop adds a point and the context is const. A triangle A, B, C
        // becomes A, B, C, A, which supplies the edge from C back to A; a polyline stays open. The
        // size test above guarantees that front() exists.
        std::vector<Vector2> points = context.pose.points;
        if (context.shape == TiledShape::Polygon)
            points.push_back(points.front());  // closed
        root.AddComponent<EdgeCollider2D>().SetPoints(std::move(points));
    } else {
        root.AddComponent<BoxCollider2D>().SetSize(context.pose.size);
    }
    return {&root, nullptr};
}

PrefabBuild BuildMapConfig(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    return {&root, &root.AddComponent<MapConfig>()};
}

PrefabBuild BuildBackground(const PrefabContext& context) {
    return {&context.CreateRoot(), nullptr};
}

}  // namespace bopli
