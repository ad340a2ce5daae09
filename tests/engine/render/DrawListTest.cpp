/*
 * Records shapes in a DrawList and reads the stored commands back, with no backend involved.
 * Space, sorting, depth and transform are state of the list: they are set first and apply to the
 * commands recorded after them. A command holds its shape as a variant, and polygon indices and
 * colours are looked up in the list through the ranges that the shape names.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/PolygonMesh.h"

namespace bopli {
namespace {

// Adds a tiny circle tagged by its x so that the sorted order can be read back.
void Mark(DrawList& list, float tag) {
    list.FillCircle({tag, 0}, 1, Color::White());
}

// Turns the index order of one space back into tags. std::get throws for a command that is not an
// EllipseFill, so lists read this way may hold nothing but marks.
std::vector<float> SortedTags(const DrawList& list, DrawSpace space) {
    std::vector<uint32_t> order;
    list.SortedOrder(space, order);
    std::vector<float> tags;
    for (uint32_t i : order)
        tags.push_back(std::get<EllipseFill>(list.commands()[i].shape).center.x);
    return tags;
}

// Layer -1 comes first in spite of its order of 9. In layer 0, order 0, the larger depth is drawn
// first (5, then 1, then 0), and the two marks at depth 0 keep their insertion order, tags 2 and
// 3. Order 2 and then layer 1 follow.
TEST(DrawListTest, SortsByLayerThenOrderThenDepthThenInsertion) {
    DrawList list;
    struct Case {
        int layer, order;
        float depth;
        float tag;
    };
    // Tags give the expected position in the draw order.
    const Case cases[] = {{1, 0, 0, 5},   {0, 2, 0, 4}, {0, 0, 0, 2}, {0, 0, 5, 0},
                          {-1, 9, 0, -1}, {0, 0, 0, 3}, {0, 0, 1, 1}};
    for (const Case& c : cases) {
        list.SetSorting(c.layer, c.order);
        list.SetDepth(c.depth);
        Mark(list, c.tag);
    }
    EXPECT_EQ(SortedTags(list, DrawSpace::World), (std::vector<float>{-1, 0, 1, 2, 3, 4, 5}));
}

// The screen mark is recorded first and on the lower layer, yet it appears in the screen order
// alone: sorting keys are compared within one space.
TEST(DrawListTest, SpacesSortApart) {
    DrawList list;
    list.SetSpace(DrawSpace::Screen);
    list.SetSorting(-5, 0);
    Mark(list, 10);
    list.SetSpace(DrawSpace::World);
    list.SetSorting(3, 0);
    Mark(list, 1);
    EXPECT_EQ(SortedTags(list, DrawSpace::World), std::vector<float>{1});
    EXPECT_EQ(SortedTags(list, DrawSpace::Screen), std::vector<float>{10});
}

// A pushed transform applies before those already in force. For the second mark (0, 0) moves to
// (0, 3), is scaled to (0, 6) and lands at (10, 6). The base from SetTransform is not on the
// stack, so the extra pop leaves it in place.
TEST(DrawListTest, PushedTransformsNestAndPopBack) {
    DrawList list;
    list.SetTransform(Affine2::Translation({10, 0}));
    list.PushTransform(Affine2::Scale({2, 2}));
    Mark(list, 1);
    list.PushTransform(Affine2::Translation({0, 3}));
    Mark(list, 2);
    list.PopTransform();
    list.PopTransform();
    list.PopTransform();  // one too many: ignored
    Mark(list, 3);
    const auto& c = list.commands();
    EXPECT_EQ(c[0].transform.Apply({1, 1}), Vector2(12, 2));
    EXPECT_EQ(c[1].transform.Apply({0, 0}), Vector2(10, 6));
    EXPECT_EQ(c[2].transform.Apply({0, 0}), Vector2(10, 0));
}

// An index count of zero marks a polygon that has no triangles yet, the convex square as well as
// the concave arrow.
TEST(DrawListTest, PolygonsWaitForTheTessellatorToTriangulateThem) {
    DrawList list;
    const Vector2 square[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Vector2 arrow[] = {{0, 0}, {2, 1}, {0, 2}, {1, 1}};
    list.FillPolygon(square, Color::White());
    list.FillPolygon(arrow, Color::White());
    EXPECT_EQ(std::get<PolygonFill>(list.commands()[0].shape).indexCount, 0u);
    EXPECT_EQ(std::get<PolygonFill>(list.commands()[1].shape).indexCount, 0u);
}

TEST(DrawListTest, MismatchedVertexColoursAreRefused) {
    DrawList list;
    const Vector2 triangle[] = {{0, 0}, {1, 0}, {0, 1}};
    const Color two[] = {Color::White(), Color::Black()};
    // Two colours for three corners: the call records no command at all, not even an uncoloured
    // one.
    list.FillPolygon(triangle, two);
    EXPECT_TRUE(list.commands().empty());
}

TEST(DrawListTest, MeshesKeepTheirTrianglesAndTintTheirColours) {
    const PolygonMesh mesh = PolygonMesh::FromOutline({{0, 0}, {2, 1}, {0, 2}, {1, 1}},
                                                      std::vector<Color>(4, Color(1, 1, 1, 1)));
    // Four corners give two triangles, hence six indices.
    ASSERT_EQ(mesh.triangles.size(), 6u);
    DrawList list;
    list.FillMesh(mesh, Color(1, 0, 0, 0.5f));
    const auto& fill = std::get<PolygonFill>(list.commands()[0].shape);
    EXPECT_EQ(list.indices(fill.firstIndex, fill.indexCount).size(), 6u);
    ASSERT_TRUE(fill.perVertex);
    // White times the tint leaves red at 255, and alpha 0.5 rounds from 127.5 up to 128.
    EXPECT_EQ(list.colors(fill.firstColor, 4)[2], (Color32{255, 0, 0, 128}));
}

TEST(DrawListTest, WorldSpritesMapTheImageTopToLocalUp) {
    auto image = std::make_shared<Image>(Image{4, 2, std::vector<uint8_t>(32, 255)});
    DrawList list;
    // The right half of a 4 by 2 image at 2 pixels per unit is a quad of 1 by 1 units. Its u
    // starts at 2 / 4 = 0.5 and spans another 0.5.
    list.DrawSprite({image, {2, 0, 2, 2}, {0, 0}, 2});
    list.SetSpace(DrawSpace::Screen);
    list.DrawSprite({image, {2, 0, 2, 2}, {0, 0}, 2}, Color::White(), /*flipX=*/true);
    const auto& world = std::get<ImageQuad>(list.commands()[0].shape);
    EXPECT_FLOAT_EQ(world.destination.y, 0);  // pivot at the bottom left
    EXPECT_FLOAT_EQ(world.destination.height, 1);
    EXPECT_FLOAT_EQ(world.uv.x, 0.5f);
    EXPECT_FLOAT_EQ(world.uv.y, 1);  // the bottom edge samples the image's last row
    EXPECT_FLOAT_EQ(world.uv.height, -1);
    const auto& screen = std::get<ImageQuad>(list.commands()[1].shape);
    EXPECT_FLOAT_EQ(screen.destination.y, -1);  // the bottom left pivot, y down
    // Mirroring starts at the far edge, 0.5 + 0.5 = 1, and runs back with a negative width.
    EXPECT_FLOAT_EQ(screen.uv.x, 1);            // mirrored
    EXPECT_FLOAT_EQ(screen.uv.width, -0.5f);
    EXPECT_FLOAT_EQ(screen.uv.y, 0);
}

}  // namespace
}  // namespace bopli
