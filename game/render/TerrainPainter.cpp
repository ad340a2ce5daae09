/*
 * Turns a collider's outline into cached drawing data and paints from that cache. Start and
 * LateUpdate read the outline, and Rebuild normalises its direction, builds the gradient mesh,
 * then lets PlaceGrass and PlaceDetails fill the lists that Paint walks. Both placers read
 * m_outline, so it has to be set before they run. Their irregular choices come from hashes of a
 * running site number rather than from a random generator, so the same outline gives the same
 * plants and pebbles after each rebuild.
 */
#include "game/render/TerrainPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/render/ArtStyle.h"
#include "game/render/SortingLayers.h"

namespace bopli {

namespace {

constexpr Color kEarthTop = Color::Hex(0xDDA062);
constexpr Color kEarthDeep = Color::Hex(0x9E6136);
constexpr Color kPebble = Color::Hex(0x8E5630, 0.75f);
constexpr Color kPebbleLight = Color::Hex(0xF0C08A, 0.7f);
constexpr Color kStrata = Color::Hex(0x7E4A2A, 0.35f);
constexpr Color kGrass = Color::Hex(0x6FD04B);
constexpr Color kGrassLight = Color::Hex(0xBDF483);
constexpr Color kFlowers[] = {Color::Hex(0xFFFFFF), Color::Hex(0xFFD93B), Color::Hex(0xFF8FB8)};

constexpr float kGrassSink = 0.07f;     // the grass line lies this far inside the edge
constexpr float kDetailMargin = 0.42f;  // pebbles keep this far from the outline
constexpr float kDetailSpacing = 0.8f;
// Caps pebbles and strata together, so a huge outline can't make the lists grow without limit.
constexpr int kMaxDetails = 600;
constexpr float kReach = 0.5f;  // tufts and flowers above the outline

// Shoelace sum, positive for a counter-clockwise outline: the unit square from (0,0) through (1,0)
// gives 1, and the reverse order gives -1. With no points the loop doesn't run, so the wrapped
// value of j is never used.
float SignedArea(const std::vector<Vector2>& points) {
    float area = 0;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        area += points[j].x * points[i].y - points[i].x * points[j].y;
    return area / 2;
}

// The outward normal of edge a → b of a counter-clockwise outline.
Vector2 OutwardNormal(Vector2 a, Vector2 b) {
    return Vector2{b.y - a.y, a.x - b.x}.Normalized();
}

// Casts a ray to the right and flips the result at each edge it crosses; an odd number of
// crossings means inside.
bool Inside(const std::vector<Vector2>& outline, Vector2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2 a = outline[j], b = outline[i];
        // An edge counts when exactly one end is above p.y. That makes a corner shared by two
        // edges count correctly, and it skips level edges before the division by b.y - a.y.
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
        // The nearest point is the projection of p, held between the edge's ends. A zero-length
        // edge has no direction, so its start point is used.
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
    // Up turned clockwise: for up (0, 1), side is (1, 0). Blade points are given in this frame, so
    // a clump leans with its slope.
    const Vector2 side{up.y, -up.x};
    auto point = [&](float x, float y) { return at + side * x + up * (y * height); };
    const Vector2 blades[] = {point(-0.15f, 0),  point(-0.13f, 0.7f),  point(-0.045f, 0.25f),
                              point(0.0f, 1.0f), point(0.045f, 0.25f), point(0.14f, 0.78f),
                              point(0.15f, 0)};
    return art::RoundCorners(blades, 0.02f, 3);
}

void DrawFlower(DrawList& list, Vector2 at, Vector2 up, float height, Color petals) {
    const Vector2 head = at + up * height;
    list.StrokeLine(at, head, 0.04f, Color::Hex(0x3E9A35));
    // All five ink discs come before the petals, so no disc's rim covers a neighbouring petal. The
    // radii differ by 0.02, which is the rim left showing.
    for (int i = 0; i < 5; ++i) {
        const float a = (90 + 72 * i) * kDegToRad;
        list.FillCircle(head + Vector2{std::cos(a), std::sin(a)} * 0.055f, 0.058f, art::kInk);
    }
    for (int i = 0; i < 5; ++i) {
        const float a = (90 + 72 * i) * kDegToRad;
        list.FillCircle(head + Vector2{std::cos(a), std::sin(a)} * 0.055f, 0.038f, petals);
    }
    list.FillCircle(head, 0.035f, art::kGold);
}

}  // namespace

TerrainPainter::TerrainPainter() {
    SetSorting(SortingLayers::Terrain, 0);
}

void TerrainPainter::Start() {
    Rebuild(CurrentOutline());
}

// Returns the points in the object's local space with the collider's offset added. A polygon wins
// when both colliders exist; with neither, the empty result makes Rebuild clear the drawing.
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
    // Keeps the points as they were read, before the possible reversal below. LateUpdate compares
    // against this copy; comparing a clockwise collider with the reversed m_outline would force a
    // rebuild every frame.
    m_source = outline;
    m_grass.clear();
    m_tufts.clear();
    m_tuftOutlines.clear();
    m_pebbles.clear();
    m_strata.clear();
    m_mesh = {};
    m_outline.clear();
    // Too few points or almost no area can't be filled. The caches are already empty here, so
    // Paint draws nothing until the outline changes.
    if (outline.size() < 3 || std::fabs(SignedArea(outline)) < 1e-6f) {
        ClearLocalBounds();
        return;
    }
    // OutwardNormal needs counter-clockwise order; in the other order the grass would grow on the
    // undersides.
    if (SignedArea(outline) < 0)
        std::reverse(outline.begin(), outline.end());
    m_outline = outline;

    float low = 1e30f, high = -1e30f, left = 1e30f, right = -1e30f;
    for (Vector2 p : m_outline) {
        low = std::min(low, p.y), high = std::max(high, p.y);
        left = std::min(left, p.x), right = std::max(right, p.x);
    }
    std::vector<Color> colors;
    // Colour follows height: with y from -1 to 1, a vertex at 0 gets an even mix. The tiny addend
    // keeps the divisor above zero.
    for (Vector2 p : m_outline)
        colors.push_back(Color::Mix(kEarthDeep, kEarthTop, (p.y - low) / (high - low + 1e-6f)));
    m_mesh = PolygonMesh::FromOutline(m_outline, std::move(colors));
    PlaceGrass();
    PlaceDetails();
    // The margin covers plants beyond the outline: a flower's petals rise at most about 0.4 above
    // a level edge.
    SetLocalBounds(
        {left - kReach, low - kReach, right - left + 2 * kReach, high - low + 2 * kReach});
}

// Finds each unbroken run of upward edges, traces a grass line just inside it and sets plants
// along that line. Runs may pass from the last edge to the first, which is why indices wrap by n.
void TerrainPainter::PlaceGrass() {
    const std::size_t n = m_outline.size();
    // A unit normal's y is the cosine of its angle from straight up, so 62 degrees becomes a limit
    // of about 0.47.
    const float minUp = std::cos(kGrassMaxSlopeDegrees * kDegToRad);
    std::vector<Vector2> normals(n);
    std::vector<bool> top(n);
    for (std::size_t i = 0; i < n; ++i) {
        normals[i] = OutwardNormal(m_outline[i], m_outline[(i + 1) % n]);
        top[i] = normals[i].y >= minUp;
    }
    // A run is entered at its first edge alone, so it isn't added twice. A closed outline can't
    // face upwards all the way round, so each run has such a first edge.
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
            // Dividing by the cosine of the half angle keeps the line kGrassSink from both edges:
            // normals 45 degrees either side of up give 0.07 / 0.707, about 0.1. The floor of 0.5
            // limits the move to 0.14 at sharp corners.
            const float miter = std::max(0.5f, Vector2::Dot(mid, a));
            line.push_back(m_outline[run[k]] - mid * (kGrassSink / miter));
        }
        const std::size_t last = (run.back() + 1) % n;
        line.push_back(m_outline[last] - normals[run.back()] * kGrassSink);

        // Tufts and flowers at irregular steps along the line.
        int site = static_cast<int>(m_grass.size()) * 1000;
        // The line has one point more than the run has edges, so segment k lies along edge run[k]
        // and can use its normal.
        for (std::size_t k = 0; k + 1 < line.size(); ++k) {
            const Vector2 a = line[k], b = line[k + 1];
            const float length = Vector2::Distance(a, b);
            // Halfway between the slope's normal and straight up, so plants lean less than the
            // ground does.
            const Vector2 up = (normals[run[k]] + Vector2{0, 1}).Normalized();
            // Plants keep clear of both ends, so a segment of 0.4 or less gets none. The site
            // number advances even where a spot stays bare.
            for (float at = 0.25f; at < length - 0.15f; ++site) {
                const float pick = art::Hash(site, 1);
                // Raises the root 0.06 from the centre line; the grass band reaches 0.13, so the
                // root stays hidden in it.
                const Vector2 p = a + (b - a) * (at / length) + up * (kGrassWidth / 2 - 0.07f);
                // Picks below 0.12 become flowers, those from there to 0.6 blades, and the rest
                // leave gaps. A colour hash of 0.5 gives kind 2, which Paint reads as kFlowers[1].
                if (pick < 0.12f) {
                    m_tufts.push_back({p, up, 0.2f + 0.08f * art::Hash(site, 2),
                                       1 + static_cast<int>(art::Hash(site, 3) * 3)});
                } else if (pick < 0.6f) {
                    m_tufts.push_back({p, up, 0.2f + 0.1f * art::Hash(site, 2), 0});
                }
                at += 0.45f + 0.4f * art::Hash(site, 4);
            }
        }
        m_grass.push_back(std::move(line));
    }
    // Blade outlines are built once here because Paint needs each one several times; flowers are
    // drawn from m_tufts directly.
    for (const Tuft& tuft : m_tufts) {
        if (tuft.kind == 0)
            m_tuftOutlines.push_back(TuftOutline(tuft.at, tuft.up, tuft.height));
    }
}

// Walks a grid over the outline's bounding box, shifts each candidate within its cell and keeps
// those that lie deep enough inside.
void TerrainPainter::PlaceDetails() {
    float low = 1e30f, high = -1e30f, left = 1e30f, right = -1e30f;
    for (Vector2 p : m_outline) {
        low = std::min(low, p.y), high = std::max(high, p.y);
        left = std::min(left, p.x), right = std::max(right, p.x);
    }
    int site = 0;
    for (float y = low; y < high; y += kDetailSpacing) {
        // The site number advances in the loop header, so a rejected candidate still uses one up
        // and later cells keep their own hashes.
        for (float x = left; x < right; x += kDetailSpacing, ++site) {
            if (m_pebbles.size() + m_strata.size() >= kMaxDetails)
                return;
            const Vector2 c{x + art::Hash(site, 5) * kDetailSpacing,
                            y + art::Hash(site, 6) * kDetailSpacing};
            const float pick = art::Hash(site, 7);
            if (pick < 0.3f) {
                if (!DeepInside(m_outline, c))
                    continue;
                const float size = 0.07f + 0.08f * art::Hash(site, 8);
                m_pebbles.push_back({c, {size * 1.3f, size}, art::Hash(site, 9)});
            } else if (pick < 0.42f) {
                const float half = 0.25f + 0.2f * art::Hash(site, 8);
                const Vector2 from = c - Vector2{half, 0}, to = c + Vector2{half, 0};
                // Both ends are tested because a stratum is up to 0.9 long and its centre alone
                // could pass near an edge.
                if (!DeepInside(m_outline, from) || !DeepInside(m_outline, to))
                    continue;
                m_strata.push_back({from, c + Vector2{0, 0.04f}, to});
            }
        }
    }
}

void TerrainPainter::LateUpdate() {
    if (std::vector<Vector2> outline = CurrentOutline(); outline != m_source)
        Rebuild(std::move(outline));
}

void TerrainPainter::Paint(DrawList& list, const RenderContext&) {
    if (m_outline.empty())
        return;
    list.FillMesh(m_mesh);
    for (const auto& stratum : m_strata)
        list.StrokePolyline(stratum, {.width = 0.06f, .color = kStrata});
    for (const Pebble& pebble : m_pebbles) {
        list.FillEllipse(pebble.at, pebble.radii, art::Shade(kPebble, pebble.shade * 0.2f));
        list.FillEllipse(pebble.at + Vector2{-0.3f, 0.35f} * pebble.radii.y, pebble.radii * 0.35f,
                         kPebbleLight);
    }
    // Inked after the pebbles and strata, but before the grass, which then covers the line along
    // the top.
    art::Outline(list, m_outline, 0.06f);
    // Flowers come before the grass band, so the band hides the feet of their stems.
    for (const Tuft& tuft : m_tufts) {
        if (tuft.kind > 0)
            DrawFlower(list, tuft.at, tuft.up, tuft.height, kFlowers[tuft.kind - 1]);
    }
    // Grass and tufts as one shape: every ink rim first, then every fill over them.
    for (const auto& line : m_grass)
        list.StrokePolyline(line, {.width = kGrassWidth + art::kOutline, .color = art::kInk});
    // A stroke is centred on its path, so twice kOutline leaves one kOutline outside the blade,
    // matching the rim of the band.
    for (const auto& tuft : m_tuftOutlines) {
        list.FillPolygon(tuft, art::kInk);
        list.StrokePolyline(tuft, {.width = 2 * art::kOutline, .color = art::kInk, .closed = true});
    }
    for (const auto& line : m_grass)
        list.StrokePolyline(line, {.width = kGrassWidth - art::kOutline, .color = kGrass});
    for (const auto& tuft : m_tuftOutlines)
        list.FillPolygon(tuft, kGrass);
    // The highlight is a copy of each line moved straight up, so it sits in the upper part of the
    // band.
    for (const auto& line : m_grass) {
        std::vector<Vector2> shine = line;
        for (Vector2& p : shine)
            p += Vector2{0, 0.045f};
        list.StrokePolyline(shine, {.width = 0.06f, .color = kGrassLight});
    }
}

}  // namespace bopli
