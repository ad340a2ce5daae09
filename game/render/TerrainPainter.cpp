/*
 * Turns a collider's outline into a cached drawing of ground and replays it when painting. Start
 * and LateUpdate fetch the outline in local coordinates, and Rebuild clears the old drawing,
 * orients the outline counter-clockwise, then derives the gradient mesh, the surface lines with
 * their tufts and props, and the details inside. The placing steps read m_outline, so it must be
 * set before them. Irregular positions come from hashes of a running site number, with a different
 * second argument for each property of a site. Painting changes none of this stored state.
 */
#include "game/render/TerrainPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"
#include "game/render/TerrainLook.h"
#include "game/render/TerrainProps.h"

namespace bopli {

namespace {

constexpr float kGrassSink = 0.07f;     // the grass line lies this far inside the edge
// Larger than the reach of what it guards: a pebble's radius is at most 0.195 and a brick's half
// diagonal about 0.3, so testing the centre alone keeps the whole shape off the outline.
constexpr float kDetailMargin = 0.42f;  // pebbles keep this far from the outline
constexpr float kDetailSpacing = 0.8f;
// Limits pebbles and strata together. It is checked before a site is handled, so a site that lays
// two bricks can end one above it.
constexpr int kMaxDetails = 600;
constexpr float kBrickRow = 0.3f;  // bricks lie in rows this high
constexpr float kBrickLength = 0.6f;

// Shoelace sum, positive for a counter-clockwise outline. Starting j at the last point includes
// the closing edge; the square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1.
float SignedArea(const std::vector<Vector2>& points) {
    float area = 0;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        area += points[j].x * points[i].y - points[i].x * points[j].y;
    return area / 2;
}

// The outward normal of edge a → b of a counter-clockwise outline.
Vector2 OutwardNormal(Vector2 a, Vector2 b) {
    // The edge direction turned a quarter clockwise. A box's top edge runs right to left, from
    // (1,1) to (0,1), and gives (0,1), straight up; a clockwise outline would give normals
    // pointing inwards.
    return Vector2{b.y - a.y, a.x - b.x}.Normalized();
}

// Even-odd test: counts the edges crossed by a ray from p towards larger x, an odd count meaning
// inside.
bool Inside(const std::vector<Vector2>& outline, Vector2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2 a = outline[j], b = outline[i];
        // The two y comparisons differ only for an edge that spans p.y, so horizontal edges drop
        // out before the division by b.y - a.y, and a corner where the outline passes through p.y
        // counts once.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

float DistanceToOutline(const std::vector<Vector2>& outline, Vector2 p) {
    float best = 1e30f;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2 edge = outline[i] - outline[j];
        const float length = edge.LengthSquared();
        // Projects p on the edge and clamps to its ends. An edge of zero length, from a repeated
        // point, uses t = 0 and so measures to that point instead of dividing by zero.
        const float t = length > 0 ? Clamp01(Vector2::Dot(p - outline[j], edge) / length) : 0;
        best = std::min(best, Vector2::Distance(p, outline[j] + edge * t));
    }
    return best;
}

// Well inside: a pebble or stratum placed there stays clear of the outline and the grass.
bool DeepInside(const std::vector<Vector2>& outline, Vector2 p) {
    return Inside(outline, p) && DistanceToOutline(outline, p) > kDetailMargin;
}

// A clump of three blades rising from the grass.
std::vector<Vector2> TuftOutline(Vector2 at, Vector2 up, float height) {
    // `up` turned a quarter clockwise, so (0,1) gives (1,0). The x offsets below are absolute and
    // the y offsets scale with height: a taller tuft is no wider.
    const Vector2 side{up.y, -up.x};
    auto point = [&](float x, float y) { return at + side * x + up * (y * height); };
    const Vector2 blades[] = {point(-0.15f, 0),  point(-0.13f, 0.7f),  point(-0.045f, 0.25f),
                              point(0.0f, 1.0f), point(0.045f, 0.25f), point(0.14f, 0.78f),
                              point(0.15f, 0)};
    return art::RoundCorners(blades, 0.02f, 3);
}

// A low mound of snow sitting on the surface.
std::vector<Vector2> LumpOutline(Vector2 at, Vector2 up, float height) {
    const Vector2 side{up.y, -up.x};
    std::vector<Vector2> lump;
    // Nine points over half an ellipse, from the +side end to the -side end; filling the polygon
    // closes the flat base. A height of 0.2 gives a mound 0.36 wide and 0.11 high.
    for (int i = 0; i <= 8; ++i) {
        const float a = kPi * i / 8;
        lump.push_back(at + side * (std::cos(a) * height * 0.9f) +
                       up * (std::sin(a) * height * 0.55f));
    }
    return lump;
}

}  // namespace

TerrainPainter::TerrainPainter(World world) : m_look(&TerrainLookOf(world)) {
    SetSorting(SortingLayers::Terrain, 0);
}

void TerrainPainter::Start() {
    Rebuild(CurrentOutline());
}

// A polygon collider wins over a box. The points are copied before the offset is added, so the
// collider's own stay unchanged; with neither collider the result is empty and nothing is drawn.
std::vector<Vector2> TerrainPainter::CurrentOutline() const {
    if (const auto* polygon = gameObject().GetComponent<PolygonCollider2D>()) {
        std::vector<Vector2> points = polygon->points();
        for (Vector2& p : points)
            p += polygon->offset();
        return points;
    }
    if (const auto* box = gameObject().GetComponent<BoxCollider2D>()) {
        const Vector2 c = box->offset(), h = box->size() / 2;
        return {{c.x - h.x, c.y - h.y},
                {c.x + h.x, c.y - h.y},
                {c.x + h.x, c.y + h.y},
                {c.x - h.x, c.y + h.y}};
    }
    return {};
}

void TerrainPainter::Rebuild(std::vector<Vector2> outline) {
    // Kept as received, before the size check and the reversal, because LateUpdate compares it
    // with a fresh outline. Storing the reversed points would make a clockwise collider rebuild
    // each frame.
    m_source = outline;
    m_grass.clear();
    m_tufts.clear();
    m_tuftOutlines.clear();
    m_pebbles.clear();
    m_strata.clear();
    m_mesh = {};
    m_outline.clear();
    // Fewer than three points or almost no area leaves m_outline empty, which Paint takes as
    // nothing to draw.
    if (outline.size() < 3 || std::fabs(SignedArea(outline)) < 1e-6f) {
        ClearLocalBounds();
        return;
    }
    // OutwardNormal relies on this order; without it the surface would grow along the underside of
    // a clockwise outline.
    if (SignedArea(outline) < 0)
        std::reverse(outline.begin(), outline.end());
    m_outline = outline;

    float low = 1e30f, high = -1e30f, left = 1e30f, right = -1e30f;
    for (Vector2 p : m_outline) {
        low = std::min(low, p.y), high = std::max(high, p.y);
        left = std::min(left, p.x), right = std::max(right, p.x);
    }
    std::vector<Color> colors;
    // One colour per outline point, by its height: with y from -2 to 2, a point at y 1 is three
    // quarters of the way from fillDeep to fillTop. The tiny addend keeps the divisor above zero.
    for (Vector2 p : m_outline)
        colors.push_back(
            Color::Mix(m_look->fillDeep, m_look->fillTop, (p.y - low) / (high - low + 1e-6f)));
    m_mesh = PolygonMesh::FromOutline(m_outline, std::move(colors));
    PlaceGrass();
    PlaceDetails();
    const float reach = m_look->reach;
    // Widened on all sides because props and tufts stand outside the outline and may lean
    // sideways.
    SetLocalBounds({left - reach, low - reach, right - left + 2 * reach, high - low + 2 * reach});
}

void TerrainPainter::PlaceGrass() {
    const std::size_t n = m_outline.size();
    // A unit normal's y is the cosine of its angle from straight up, so 62 degrees becomes a
    // threshold of about 0.47.
    const float minUp = std::cos(kGrassMaxSlopeDegrees * kDegToRad);
    std::vector<Vector2> normals(n);
    std::vector<bool> top(n);
    for (std::size_t i = 0; i < n; ++i) {
        normals[i] = OutwardNormal(m_outline[i], m_outline[(i + 1) % n]);
        top[i] = normals[i].y >= minUp;
    }
    // Looks for edges that face up after one that does not, then follows the run with wrapping
    // indices, so a run crossing the end of the array stays whole. A closed outline cannot face up
    // all round, so each run has such a start.
    for (std::size_t start = 0; start < n; ++start) {
        if (!top[start] || top[(start + n - 1) % n])
            continue;  // not the first edge of a run
        std::vector<std::size_t> run;
        for (std::size_t e = start; top[e] && run.size() < n; e = (e + 1) % n)
            run.push_back(e);
        // The run's points, each moved into the ground along its normals (mitred).
        std::vector<Vector2> line;
        line.push_back(m_outline[run.front()] - normals[run.front()] * kGrassSink);
        for (std::size_t k = 1; k < run.size(); ++k) {
            const Vector2 a = normals[run[k - 1]], b = normals[run[k]];
            const Vector2 mid = (a + b).Normalized();
            // Dividing the sink by this cosine keeps the line at the same depth below both edges:
            // normals 90 degrees apart give 0.71 and a shift of about 0.1. The floor of 0.5 limits
            // the shift at sharp corners to twice the sink.
            const float miter = std::max(0.5f, Vector2::Dot(mid, a));
            line.push_back(m_outline[run[k]] - mid * (kGrassSink / miter));
        }
        const std::size_t last = (run.back() + 1) % n;
        line.push_back(m_outline[last] - normals[run.back()] * kGrassSink);

        // Tufts and props at irregular steps along the line.
        const TerrainLook& look = *m_look;
        // Gives each run its own block of site numbers, so that separate ledges do not repeat the
        // same sequence of tufts and props.
        int site = static_cast<int>(m_grass.size()) * 1000;
        for (std::size_t k = 0; k + 1 < line.size(); ++k) {
            const Vector2 a = line[k], b = line[k + 1];
            const float length = Vector2::Distance(a, b);
            // The line has one point more than the run has edges, so segment k belongs to edge
            // run[k]. Adding the vertical halves the lean: on a 40 degree slope things grow 20
            // degrees off upright.
            const Vector2 up = (normals[run[k]] + Vector2{0, 1}).Normalized();
            // Keeps clear of the segment's ends, so one of 0.4 or shorter stays bare. Steps along
            // it vary from 0.45 to 0.85.
            for (float at = 0.25f; at < length - 0.15f; ++site) {
                const float pick = art::Hash(site, 1);
                const Vector2 p =
                    a + (b - a) * (at / length) + up * (look.surfaceWidth / 2 - 0.07f);
                // One hash decides the site: in the meadow, below 0.12 is a prop, from there to
                // 0.6 a tuft, and the rest is bare.
                if (pick < look.propShare) {
                    m_tufts.push_back({p, up, look.propHeight * (1 + 0.4f * art::Hash(site, 2)),
                                       static_cast<int>(art::Hash(site, 3) * 3)});
                } else if (pick < 0.6f && look.tuft != TerrainTuft::None) {
                    m_tufts.push_back({p, up, 0.2f + 0.1f * art::Hash(site, 2), -1});
                }
                at += 0.45f + 0.4f * art::Hash(site, 4);
            }
        }
        m_grass.push_back(std::move(line));
    }
    // Tuft shapes are fixed until the next rebuild and are built once here; props are left out
    // since DrawTerrainProp shapes them at each paint.
    for (const Tuft& tuft : m_tufts) {
        if (tuft.prop >= 0)
            continue;
        m_tuftOutlines.push_back(m_look->tuft == TerrainTuft::Lumps
                                     ? LumpOutline(tuft.at, tuft.up, tuft.height)
                                     : TuftOutline(tuft.at, tuft.up, tuft.height));
    }
}

void TerrainPainter::PlaceDetails() {
    float low = 1e30f, high = -1e30f, left = 1e30f, right = -1e30f;
    for (Vector2 p : m_outline) {
        low = std::min(low, p.y), high = std::max(high, p.y);
        left = std::min(left, p.x), right = std::max(right, p.x);
    }
    int site = 0;
    // Walks a grid over the bounding box, one jittered site per cell, from the bottom row up; if
    // the limit is reached, the rows above get no details.
    for (float y = low; y < high; y += kDetailSpacing) {
        for (float x = left; x < right; x += kDetailSpacing, ++site) {
            if (m_pebbles.size() + m_strata.size() >= kMaxDetails)
                return;
            const Vector2 c{x + art::Hash(site, 5) * kDetailSpacing,
                            y + art::Hash(site, 6) * kDetailSpacing};
            const float pick = art::Hash(site, 7);
            if (pick < m_look->pebbleShare) {
                if (m_look->detail == TerrainDetail::Bricks) {
                    PlaceBricks(c, site);
                    continue;
                }
                if (!DeepInside(m_outline, c))
                    continue;
                const float size = 0.07f + 0.08f * art::Hash(site, 8);
                m_pebbles.push_back({c, {size * 1.3f, size}, art::Hash(site, 9)});
            } else if (pick < m_look->pebbleShare + m_look->strataShare) {
                const float half = 0.25f + 0.2f * art::Hash(site, 8);
                const Vector2 from = c - Vector2{half, 0}, to = c + Vector2{half, 0};
                // Both ends are tested because the stratum reaches up to 0.45 to either side of
                // its site.
                if (!DeepInside(m_outline, from) || !DeepInside(m_outline, to))
                    continue;
                m_strata.push_back({from, c + Vector2{0, 0.04f}, to});
            }
        }
    }
}

// A pair of bricks where the site falls, in the rows of a wall (every other row shifted by
// half a brick).
void TerrainPainter::PlaceBricks(Vector2 site, int salt) {
    // Snaps to a grid shared by all sites, so bricks from different sites line up. Site (1.0, 0.8)
    // falls in row 3, which is shifted by 0.3, and gives bricks centred at (0.9, 0.9) and (1.5,
    // 0.9).
    const float row = std::round(site.y / kBrickRow);
    const float shift = std::fmod(std::fabs(row), 2.0f) * kBrickLength / 2;
    const float x = std::round((site.x - shift) / kBrickLength) * kBrickLength + shift;
    // The 0.03 taken off each side leaves a joint 0.06 wide between neighbouring bricks.
    const Vector2 half{kBrickLength / 2 - 0.03f, kBrickRow / 2 - 0.03f};
    for (int i = 0; i < 2; ++i) {
        const Vector2 at{x + i * kBrickLength, row * kBrickRow};
        if (DeepInside(m_outline, at))
            m_pebbles.push_back({at, half, art::Hash(salt, 10 + i)});
    }
}

void TerrainPainter::LateUpdate() {
    // Compares by value, so moved points, a changed offset or a replaced collider are all noticed
    // without the collider having to report them.
    if (std::vector<Vector2> outline = CurrentOutline(); outline != m_source)
        Rebuild(std::move(outline));
}

void TerrainPainter::Paint(DrawList& list, const RenderContext&) {
    if (m_outline.empty())
        return;
    // Back to front: the ink outline covers the rim of the fill, and the surface goes last to
    // cover the ink along the top edges.
    list.FillMesh(m_mesh);
    PaintDetails(list);
    art::Outline(list, m_outline, 0.06f);
    PaintSurface(list);
}

void TerrainPainter::PaintDetails(DrawList& list) const {
    const TerrainLook& look = *m_look;
    for (const auto& stratum : m_strata)
        list.StrokePolyline(stratum, {.width = 0.06f, .color = look.strata});
    if (look.detail == TerrainDetail::Bricks) {
        for (const Pebble& brick : m_pebbles) {
            const Rect rect{brick.at.x - brick.radii.x, brick.at.y - brick.radii.y,
                            2 * brick.radii.x, 2 * brick.radii.y};
            list.FillRect(rect, art::Shade(look.detailColor, brick.shade * 0.15f));
            list.FillRect({rect.x, rect.y + rect.height - 0.04f, rect.width, 0.04f},
                          look.detailLight);
        }
        return;
    }
    for (const Pebble& pebble : m_pebbles) {
        list.FillEllipse(pebble.at, pebble.radii,
                         art::Shade(look.detailColor, pebble.shade * 0.2f));
        // Both offsets scale with the smaller radius, which keeps the highlight within the pebble,
        // towards its upper left.
        list.FillEllipse(pebble.at + Vector2{-0.3f, 0.35f} * pebble.radii.y, pebble.radii * 0.35f,
                         look.detailLight);
    }
}

void TerrainPainter::PaintSurface(DrawList& list) const {
    const TerrainLook& look = *m_look;
    // Props come before the surface, so the surface strip hides their feet.
    for (const Tuft& tuft : m_tufts) {
        if (tuft.prop >= 0)
            DrawTerrainProp(list, look.prop, tuft.at, tuft.up, tuft.height, tuft.prop);
    }
    // The surface and its tufts as one shape: every ink rim first, then every fill over them.
    for (const auto& line : m_grass)
        list.StrokePolyline(line, {.width = look.surfaceWidth + art::kOutline, .color = art::kInk});
    for (const auto& tuft : m_tuftOutlines) {
        list.FillPolygon(tuft, art::kInk);
        list.StrokePolyline(tuft, {.width = 2 * art::kOutline, .color = art::kInk, .closed = true});
    }
    for (const auto& line : m_grass)
        list.StrokePolyline(line,
                            {.width = look.surfaceWidth - art::kOutline, .color = look.surface});
    for (const auto& tuft : m_tuftOutlines)
        list.FillPolygon(tuft, look.tuftColor);
    for (const auto& line : m_grass) {
        // Shifts a copy, as m_grass must keep the true line for the next paint.
        std::vector<Vector2> shine = line;
        for (Vector2& p : shine)
            p += Vector2{0, 0.045f};
        list.StrokePolyline(shine, {.width = 0.06f, .color = look.surfaceLight});
    }
}

}  // namespace bopli
