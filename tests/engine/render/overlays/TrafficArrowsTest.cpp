#include "engine/render/overlays/TrafficArrows.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Arrow = std::pair<ScreenPoint, ScreenPoint>;

std::vector<Arrow> Place(const std::vector<ScreenPoint>& line, bool* placed = nullptr) {
    std::vector<Arrow> arrows;
    const bool any = PlaceTrafficArrows(line, [&](ScreenPoint a, ScreenPoint b) { arrows.push_back({a, b}); });
    EXPECT_EQ(any, !arrows.empty());
    if (placed != nullptr) *placed = any;
    return arrows;
}

TEST(TrafficArrowsTest, ArrowsEverySixtyPixelsAlongTheLine) {
    struct Case {
        std::vector<ScreenPoint> line;
        std::vector<Arrow> arrows;
    };
    const Case cases[] = {
        {{{10, 50}, {160, 50}}, {{{10, 50}, {70, 50}}, {{70, 50}, {130, 50}}}},  // 150 px: tips at 60, 120
        {{{160, 50}, {10, 50}}, {{{160, 50}, {100, 50}}, {{100, 50}, {40, 50}}}},
        {{{0, 0}, {59, 0}}, {}},
        {{{0, 0}, {60, 0}}, {}},  // exactly 60: not beyond
        {{{0, 0}, {61, 0}}, {{{0, 0}, {60, 0}}}},
        // Around a corner: the length carried from the first leg counts, the arrow starts
        // at the corner.
        {{{0, 0}, {40, 0}, {40, 40}}, {{{40, 0}, {40, 20}}}},
        {{{0, 0}, {0, 0}, {0, 0}}, {}},
        {{{5, 5}}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Place(c.line), c.arrows) << c.line.size() << " points";
    }
}

TEST(TrafficArrowsTest, OutlineOfOneArrowAndOfADoubleArrow) {
    // From left to right, tip at (100, 0) pixels; the heads open by 18 degrees.
    const std::vector<ViewPoint> single{{6800, 400},  {7600, 400},  {7338, 865},  {10000, 0},
                                        {7338, -865}, {7600, -400}, {6800, -400}};
    EXPECT_EQ(TrafficArrowOutline({0, 0}, {100, 0}, false), single);
    std::vector<ViewPoint> both = single;
    both.insert(both.end(), {{7062, -865}, {4400, 0}, {7062, 865}});
    EXPECT_EQ(TrafficArrowOutline({0, 0}, {100, 0}, true), both);
    // Pointing down the screen: the same shape turned by 90 degrees.
    const std::vector<ViewPoint> down = TrafficArrowOutline({0, 0}, {0, 100}, false);
    ASSERT_EQ(down.size(), 7u);
    EXPECT_EQ(down[3], (ViewPoint{0, 10000}));
    EXPECT_EQ(down[0], (ViewPoint{-400, 6800}));
    EXPECT_EQ(down[6], (ViewPoint{400, 6800}));
}

}  // namespace
