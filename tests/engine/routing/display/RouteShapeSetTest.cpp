#include "engine/routing/display/RouteShapeSet.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/FakeRoute.h"

namespace {

using testsupport::MakeFakeRouteResult;

TEST(RouteShapeSetTest, HoldsOneShapePerRouteWithItsItemShapes) {
    const std::vector<GeoPoint> first{{1.0f, 2.0f}, {1.5f, 2.5f}};
    const std::vector<GeoPoint> second{{1.5f, 2.5f}, {3.0f, 2.5f}, {3.0f, 4.0f}};
    const std::vector<RouteResult> routes{MakeFakeRouteResult({{11, 100, first}, {12, 40, second}}),
                                          RouteResult(RouteResult::kNoRoute), MakeFakeRouteResult({})};

    const RouteShapeSet shapes(routes, true);
    ASSERT_EQ(shapes.Count(), 3u);
    const RouteShapePtr a = shapes.At(0);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Route().route, routes[0].route);
    ASSERT_EQ(a->Items().size(), 2u);
    EXPECT_EQ(a->Items()[0].linkId, 11);
    EXPECT_EQ(a->Items()[0].points, first);
    EXPECT_EQ(a->Items()[1].linkId, 12);
    EXPECT_EQ(a->Items()[1].points, second);
    EXPECT_TRUE(shapes.At(1)->Items().empty());
    EXPECT_TRUE(shapes.At(2)->Items().empty());

    const RouteShapeSet bare(routes, false);
    ASSERT_EQ(bare.Count(), 3u);
    for (size_t i = 0; i < bare.Count(); ++i) {
        ASSERT_TRUE(bare.At(i));
        EXPECT_TRUE(bare.At(i)->Items().empty());
        EXPECT_EQ(bare.At(i)->Route().status, routes[i].status);
    }
    EXPECT_EQ(RouteShapeSet({}, true).Count(), 0u);
}

}  // namespace
