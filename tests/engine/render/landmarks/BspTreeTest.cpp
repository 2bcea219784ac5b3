/*
 * Checks building, walking and deleting the landmark BSP tree, and the polygon splitting it rests
 * on, with small hand-made polygons in fixed point. Build takes primitives out of a list and
 * places them in nodes, Walk visits the nodes from far to near for a viewpoint, and Delete clears
 * the root. The splitting tests call SplitPolygon directly with a chosen plane and depend on a
 * margin of 6 units, that is 6/65536, on either side of it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/landmarks/BspTree.h"
#include "tests/engine/render/landmarks/LandmarkTestSupport.h"

namespace {

using landmarktest::kOne;
using landmarktest::P;

// A unit square in the plane z = depth, facing +z (counter-clockwise seen from +z).
std::unique_ptr<LandmarkPrimitive> SquareAt(uint16_t index, double z, bool facingPlusZ = true) {
    std::vector<FixVec3> v = {P(0, 0, z), P(1, 0, z), P(1, 1, z), P(0, 1, z)};
    // Exchanging the second and fourth corners reverses the winding, and with it the facing, while
    // the outline stays the same.
    if (!facingPlusZ) std::swap(v[1], v[3]);
    return std::make_unique<LandmarkPrimitive>(index, 0, v.data(), nullptr, v.size());
}

// The visiting order is the painting order: a polygon later in the result covers the earlier ones.
std::vector<uint16_t> DrawOrder(const BspNode& root, const FixVec3& viewpoint) {
    std::vector<uint16_t> order;
    root.Walk(viewpoint, [&](const PrimitiveList& list) {
        list.ForEach([&](const LandmarkPrimitive& p) { order.push_back(p.Index()); });
    });
    return order;
}

TEST(BspTreeTest, OnePolygonMakesALeafRoot) {
    PrimitiveList list;
    list.Push(SquareAt(7, 0));
    BspTree tree;
    BspTree::Build(tree.root, list);
    ASSERT_NE(tree.root, nullptr);
    EXPECT_EQ(tree.root->Coplanar().Count(), 1u);
    EXPECT_EQ(tree.root->Back(), nullptr);
    EXPECT_EQ(tree.root->Front(), nullptr);
    // Build drains the list, so the primitives are now reached through the tree.
    EXPECT_TRUE(list.IsEmpty());
    BspTree::Delete(tree.root);
    EXPECT_EQ(tree.root, nullptr);
}

TEST(BspTreeTest, FartherOfTwoParallelPolygonsIsDrawnFirstFromEitherSide) {
    PrimitiveList list;
    list.Push(SquareAt(1, 0));
    list.Push(SquareAt(2, 5));  // popped first: the root
    BspTree tree;
    BspTree::Build(tree.root, list);
    ASSERT_NE(tree.root, nullptr);
    EXPECT_NE(tree.root->Back(), nullptr);  // z = 0 lies behind z = 5
    // From z = 50 the viewer is in front of the root, so the back subtree comes first and the root
    // last. From z = -50 the root is the farther one and leads.
    EXPECT_EQ(DrawOrder(*tree.root, P(0.5, 0.5, 50)), (std::vector<uint16_t>{1, 2}));
    EXPECT_EQ(DrawOrder(*tree.root, P(0.5, 0.5, -50)), (std::vector<uint16_t>{2, 1}));
    // A camera exactly in the root's plane counts as in front of it.
    EXPECT_EQ(DrawOrder(*tree.root, P(3, 3, 5)), (std::vector<uint16_t>{1, 2}));
}

TEST(BspTreeTest, CrossedQuadSplitsAndNearPlaneVerticesGoToBothPieces) {
    // The plane x = 0.5 (normal +x) crosses the square; the vertex (0.5 + 5/65536, 0.5)
    // lies within the margin and goes to both pieces.
    FixPlane plane;
    plane.normal = FixVec3{kOne, 0, 0};
    // Points on the plane satisfy normal * p + d = 0, so x = 0.5 needs d = -0.5.
    plane.d = -kOne / 2;
    std::vector<FixVec3> v = {P(0, 0, 0), P(1, 0, 0), P(0.5, 0.5, 0), P(0, 1, 0)};
    v[2][0] += 5;
    const std::vector<TexCoord> uv = {{0, 0}, {kOne, 0}, {kOne / 2, kOne / 2}, {0, kOne}};
    const LandmarkPrimitive quad(3, 1, v.data(), uv.data(), v.size());
    const SplitResult split = SplitPolygon(quad, plane);
    ASSERT_EQ(split.side, SplitClass::Spanning);
    ASSERT_TRUE(split.front && split.back);
    EXPECT_EQ(split.front->Index(), 3);
    EXPECT_EQ(split.back->Material(), 1);
    auto has = [](const LandmarkPrimitive& p, const FixVec3& point) {
        for (const FixVec3& q : p.Vertices())
            if (q == point) return true;
        return false;
    };
    EXPECT_TRUE(has(*split.front, v[2]));
    EXPECT_TRUE(has(*split.back, v[2]));
    // The edge (0,0)-(1,0) is cut at x = 0.5, with its texture coordinate halved.
    ASSERT_TRUE(has(*split.front, P(0.5, 0, 0)));
    EXPECT_TRUE(has(*split.back, P(0.5, 0, 0)));
    // The front piece has 3 vertices and the back piece 4: the four originals, the cut point once
    // in each piece, and the second copy of the near vertex. The edges meeting at that vertex get
    // no cut of their own.
    EXPECT_EQ(split.front->Vertices().size() + split.back->Vertices().size(), 4u + 2u + 1u);
    for (size_t i = 0; i < split.front->Vertices().size(); ++i) {
        if (split.front->Vertices()[i] == P(0.5, 0, 0)) {
            EXPECT_EQ(split.front->TexCoords()[i].u, kOne / 2);
        }
    }
}

TEST(BspTreeTest, VerticesWithinTheMarginAreCoplanarWhicheverWayThePolygonFaces) {
    FixPlane plane;
    plane.normal = FixVec3{0, 0, kOne};
    plane.d = 0;
    std::vector<FixVec3> v = {P(0, 0, 0), P(0, 1, 0), P(1, 1, 0), P(1, 0, 0)};  // faces -z
    // An offset of 6 units on either side still counts as lying in the plane. At 7 the vertex
    // decides the side, and those within the margin have no say.
    v[0][2] = 6;
    v[1][2] = -6;
    const LandmarkPrimitive flipped(0, 0, v.data(), nullptr, v.size());
    EXPECT_EQ(SplitPolygon(flipped, plane).side, SplitClass::Coplanar);
    v[2][2] = 7;
    const LandmarkPrimitive lifted(0, 0, v.data(), nullptr, v.size());
    EXPECT_EQ(SplitPolygon(lifted, plane).side, SplitClass::Front);
}

TEST(BspTreeTest, SplitBeyondTheBufferKeepsThePolygonWhole) {
    // A polygon of 64 vertices around a circle; a plane cutting off one vertex would leave
    // a piece of 65.
    std::vector<FixVec3> ring;
    for (int i = 0; i < 64; ++i) {
        const double a = i * 2 * 3.14159265358979 / 64;
        ring.push_back(P(std::cos(a), std::sin(a), 0));
    }
    const LandmarkPrimitive big(0, 0, ring.data(), nullptr, ring.size());
    FixPlane plane;
    plane.normal = FixVec3{kOne, 0, 0};
    // At x = 0.999 only vertex 0, at x = 1, is in front, since its neighbours are at cos(2 pi /
    // 64) = 0.995. The back piece would keep 63 vertices and gain 2 cut points.
    plane.d = -kOne * 999 / 1000;
    const SplitResult split = SplitPolygon(big, plane);
    // The whole polygon is reported as Front although 63 vertices lie behind, and no pieces exist,
    // so a caller must go on with the original.
    EXPECT_EQ(split.side, SplitClass::Front);
    EXPECT_FALSE(split.front);
    EXPECT_FALSE(split.back);
}

TEST(BspTreeTest, LongChainsBuildWalkAndDelete) {
    PrimitiveList list;
    constexpr int kCount = 1000;
    // Steps of 0.01 are about 655 units, far beyond the margin, so no two squares share a node.
    // Being parallel they never cut each other, and exactly 1000 come out.
    for (int i = 0; i < kCount; ++i) list.Push(SquareAt(static_cast<uint16_t>(i), i * 0.01));
    BspTree tree;
    BspTree::Build(tree.root, list);
    EXPECT_EQ(DrawOrder(*tree.root, P(0, 0, 1000)).size(), static_cast<size_t>(kCount));
    BspTree::Delete(tree.root);
}

TEST(BspTreeTest, DegeneratePolygonGetsTheXAxis) {
    // Collinear points add up to a zero Newell vector, which cannot be scaled to unit length, so a
    // fixed axis is returned.
    const std::vector<FixVec3> line = {P(0, 0, 0), P(1, 1, 1), P(2, 2, 2)};
    EXPECT_EQ(ComputeNewellNormal(line.data(), line.size()), (FixVec3{kOne, 0, 0}));
}

}  // namespace
