/*
 * Finds pickups in a map that the HUD would cover at the moment the ball reaches them.
 * CheckHudBand gathers the outlines of the ground and the borders as edges, then for each pickup
 * and screen shape works out the camera's height and compares the pickup with the lower edge of
 * the HUD's band. The geometry rests on vertical lines: a line through the pickup's x is cut with
 * the edges to find the floor below it and the borders around the view. The band's measurement
 * depends on the screen alone and is kept after its first use.
 */
#include "game/level/HudBandCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>

#include "game/core/BallTuning.h"
#include "game/gameplay/CameraMovement.h"
#include "game/gameplay/HudTopBand.h"
#include "game/level/LevelBuildState.h"

namespace bopli {

namespace {

// Names are compared whole, so a class missing from this list is passed over without a message.
constexpr std::string_view kPickupClasses[] = {"ObjectStar",       "ObjectCoin",   "ObjectKey",
                                               "ObjectKeySpecial", "ObjectBall",   "ObjectAds",
                                               "ObjectAdsFree",    "ObjectAdsSkin"};
constexpr float kPickupRadius = 0.5f;  // about the size of the biggest pickups

struct BandScreen {
    const char* name;
    Vector2 size;
};
constexpr BandScreen kScreens[] = {{"at 16:9", {1280, 720}}, {"in portrait", {720, 1280}}};

using BandEdge = std::pair<Vector2, Vector2>;

// The outline's edges in world units: a polygon's or polyline's points, a rectangle's corners.
void AddEdges(const TiledMap& map, const TiledObject& object, std::vector<BandEdge>& edges) {
    std::vector<Vector2> points = map.WorldPoints(object);
    const bool closed = object.shape != TiledShape::Polyline;
    // A rectangle's corners are worked out from its pose: u and v are its turned unit axes and h
    // its half size. Unrotated, a 4 x 2 box at (10, 5) gives corners from (8, 4) to (12, 6), in
    // order around the outline.
    if (object.shape == TiledShape::Rectangle) {
        const TiledPose pose = map.PoseOf(object);
        const float a = pose.rotation * kDegToRad;
        const Vector2 u{std::cos(a), std::sin(a)}, v{-std::sin(a), std::cos(a)};
        const Vector2 h = pose.size / 2;
        points = {pose.position - u * h.x - v * h.y, pose.position + u * h.x - v * h.y,
                  pose.position + u * h.x + v * h.y, pose.position - u * h.x + v * h.y};
    }
    // Writing i + 1 < size keeps the loop from running on an empty list, where size - 1 would wrap
    // round to a huge number.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        edges.push_back({points[i], points[i + 1]});
    if (closed && points.size() > 2)
        edges.push_back({points.back(), points.front()});
}

// The heights at which the vertical line through x crosses the edges.
std::vector<float> Crossings(const std::vector<BandEdge>& edges, float x) {
    std::vector<float> ys;
    for (const auto& [a, b] : edges) {
        // The same <= at both ends counts a corner shared by two edges once when the outline
        // passes through it. At x = 2, an edge from 0 to 2 is skipped and the next, from 2 to 5,
        // is taken. Passing this test also means the ends differ in x, so the division below is
        // never by zero.
        if ((a.x <= x) == (b.x <= x))
            continue;  // does not span x (or is upright)
        ys.push_back(a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x));
    }
    return ys;
}

// A crossing exactly at y counts as below here, while LowestAbove demands strictly above, so no
// crossing is returned by both for the same y.
std::optional<float> HighestBelow(const std::vector<float>& ys, float y) {
    std::optional<float> best;
    for (float c : ys) {
        if (c <= y && (!best || c > *best))
            best = c;
    }
    return best;
}

std::optional<float> LowestAbove(const std::vector<float>& ys, float y) {
    std::optional<float> best;
    for (float c : ys) {
        if (c > y && (!best || c < *best))
            best = c;
    }
    return best;
}

// The HUD's band for a screen in world units of the level's base view there.
struct BandView {
    float halfHeight;
    float band;
};

BandView BandViewOf(const BandScreen& screen) {
    // The key is the screen's address, so callers must pass the lasting entries of kScreens and
    // not a temporary copy.
    static std::map<const BandScreen*, BandView> measured;
    if (const auto found = measured.find(&screen); found != measured.end())
        return found->second;
    const float aspect = screen.size.x / screen.size.y;
    const float halfHeight = CameraMovement::BaseSizeFor(aspect);
    // The view is 2 * halfHeight units tall. With a half height of 5 on a screen 720 high, a unit
    // would be 72 pixels.
    const float pixelsPerUnit = screen.size.y / (2 * halfHeight);
    // How far from the middle a pickup's edge can be, in pixels: the camera's greatest lead as a
    // share of the view's half width, plus the pickup's own radius. HudTopBand takes and gives
    // pixels, so its result is divided back into units.
    const float reach =
        (CameraMovement::kMaxLeadShare * halfHeight * aspect + kPickupRadius) * pixelsPerUnit;
    const float middle = screen.size.x / 2;
    const float band = HudTopBand(screen.size, middle - reach, middle + reach) / pixelsPerUnit;
    return measured[&screen] = {halfHeight, band};
}

// Where the camera's view centre is, its height, when the ball reaches a pickup at `at`.
std::optional<float> CameraHeight(Vector2 at, const std::vector<BandEdge>& ground,
                                  const std::vector<BandEdge>& borders, float halfHeight) {
    const auto floor = HighestBelow(Crossings(ground, at.x), at.y);
    if (!floor)
        return std::nullopt;
    const float stand = *floor + BallTuning{}.radius;
    // The ball's centre is the reference: standing on the floor, or raised for a high pickup so
    // that it is at most kRiseToFollow below it. The larger value wins, so a low pickup does not
    // pull the view under the standing height.
    const float target = std::max(stand, at.y - CameraMovement::kRiseToFollow);
    float y = target + CameraMovement::kLookAbove;
    const std::vector<float> walls = Crossings(borders, at.x);
    const auto up = LowestAbove(walls, y), down = HighestBelow(walls, y);
    // The view's edge is held at the nearest border. With a half height of 5 and a border at 20, a
    // centre of 17 is lowered to 15. The upper border is tested first and wins where the view is
    // too tall to fit between both.
    if (up && y > *up - halfHeight) {
        y = *up - halfHeight;
    } else if (down && y < *down + halfHeight) {
        y = *down + halfHeight;
    }
    return y;
}

}  // namespace

void CheckHudBand(const TiledMap& map, std::vector<std::string>& problems) {
    // The outlines are gathered in a pass of their own because a pickup may come before the ground
    // under it in the map's order.
    std::vector<BandEdge> ground, borders;
    for (const TiledObject& object : map.objects()) {
        if (object.className == "Terrain")
            AddEdges(map, object, ground);
        else if (object.className == "Border")
            AddEdges(map, object, borders);
    }
    for (const TiledObject& object : map.objects()) {
        if (std::find(std::begin(kPickupClasses), std::end(kPickupClasses), object.className) ==
            std::end(kPickupClasses))
            continue;
        const Vector2 at = map.PoseOf(object).position;
        std::string under;
        for (const BandScreen& screen : kScreens) {
            const BandView view = BandViewOf(screen);
            const auto camera = CameraHeight(at, ground, borders, view.halfHeight);
            // The floor does not depend on the screen, so if it is missing for one it is missing
            // for the others too, and the pickup is left unjudged.
            if (!camera)
                break;
            // The top of the view less the band's depth. A camera at 10 with a half height of 5
            // and a band of 1.5 covers all above 13.5, so a pickup centred at 14 is reported and
            // one at 13.5 is not.
            const float covered = *camera + view.halfHeight - view.band;
            if (at.y > covered)
                under += fmt::format("{}{} (it covers y > {:.1f} there)",
                                     under.empty() ? "" : " and ", screen.name, covered);
        }
        // A pickup hidden on both screens still gives one line, with the two findings joined by
        // "and".
        if (!under.empty())
            problems.push_back(fmt::format("{}: at ({:.1f}, {:.1f}) lies under the HUD {}",
                                           ObjectWhere(map, object), at.x, at.y, under));
    }
}

}  // namespace bopli
