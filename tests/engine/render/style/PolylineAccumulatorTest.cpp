/*
 * Feeds segments and polylines to a PolylineAccumulator and checks both the points it holds and
 * the batches it hands over. A recording layer plays the map's part: it supplies the arrow switch
 * and the projection, and keeps what arrives through DrawBatch. Points gather while a segment
 * continues the held line in the same class; a class change, a full batch or a one-way segment
 * that would join backwards pushes them out first. Segments are given in screen points, so only
 * the polyline test sets a projection.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/style/IBatchLayer.h"
#include "engine/render/style/PolylineAccumulator.h"
#include "tests/engine/render/canvas/TestProjection.h"

namespace {

struct Batch {
    uint16_t lineClass;
    uint32_t pass;
    uint16_t kind;
    std::vector<ScreenPoint> points;
};

class RecordingLayer final : public IBatchLayer {
public:
    const IProjection* GetProjection() const override { return projection.get(); }
    bool AreArrowsEnabled() const override { return arrows; }
    void DrawBatch(uint16_t lineClass, uint32_t pass, uint16_t kind, const std::vector<ScreenPoint>& points) override {
        batches.push_back(Batch{lineClass, pass, kind, points});
    }

    bool arrows = false;
    std::unique_ptr<IProjection> projection;
    std::vector<Batch> batches;
};

constexpr ScreenPoint kA{100, 100}, kB{200, 100}, kC{300, 150};

TEST(PolylineAccumulatorTest, ConsecutiveSegmentsJoinWithoutRepeatingTheSharedPoint) {
    RecordingLayer layer;
    PolylineAccumulator batch;
    batch.AppendSegment(layer, 0, kA, kB, 1010);
    batch.AppendSegment(layer, 0, kB, kC, 1010);
    EXPECT_EQ(batch.Points(), (std::vector<ScreenPoint>{kA, kB, kC}));
    EXPECT_TRUE(layer.batches.empty());
    // Another class draws what was gathered.
    batch.AppendSegment(layer, 1 << 2, kC, kA, 1020);
    ASSERT_EQ(layer.batches.size(), 1u);
    EXPECT_EQ(layer.batches[0].lineClass, 1010);
    // The pass comes from the call that forces the drawing: 1 << 2 carries pass 1 above the low
    // bits that give the kind, although these points were gathered with 0.
    EXPECT_EQ(layer.batches[0].pass, 1u);
    EXPECT_EQ(layer.batches[0].points.size(), 3u);
    // Draw sends the two held points and keeps them, Flush sends them again and empties: with the
    // first batch that makes 3.
    batch.Draw(layer, 0);
    EXPECT_EQ(batch.Points().size(), 2u);
    batch.Flush(layer, 0);
    EXPECT_TRUE(batch.Points().empty());
    batch.Flush(layer, 0);  // nothing to draw
    EXPECT_EQ(layer.batches.size(), 3u);
}

TEST(PolylineAccumulatorTest, ABatchReaching1022PointsIsDrawnBeforeTheNextSegment) {
    RecordingLayer layer;
    PolylineAccumulator batch;
    // The first segment adds two points and each later one adds one, so 1021 segments hold 1022
    // points.
    for (int32_t i = 0; i < 1021; ++i) batch.AppendSegment(layer, 0, {i * 10, 0}, {i * 10 + 10, 0}, 1010);
    EXPECT_EQ(batch.Points().size(), 1022u);
    EXPECT_TRUE(layer.batches.empty());
    batch.AppendSegment(layer, 0, {10210, 0}, {10220, 0}, 1010);
    ASSERT_EQ(layer.batches.size(), 1u);
    EXPECT_EQ(layer.batches[0].points.size(), 1022u);
    EXPECT_EQ(batch.Points(), (std::vector<ScreenPoint>{{10210, 0}, {10220, 0}}));
}

TEST(PolylineAccumulatorTest, ASegmentJoinsBackwardsOnlyWithoutDirection) {
    struct Case {
        bool arrows;
        uint32_t key;
        size_t batchesDrawn;
        std::vector<ScreenPoint> held;
    };
    const Case cases[] = {
        {false, 1, 0, {kA, kB, kC}},  // arrows off: kind 0 whatever the line says
        {true, 0, 0, {kA, kB, kC}},   // a line without direction
        {true, 1, 1, {kC, kB}},       // one-way with arrows: a new batch
    };
    for (const Case& c : cases) {
        RecordingLayer layer;
        layer.arrows = c.arrows;
        PolylineAccumulator batch;
        batch.AppendSegment(layer, c.key, kA, kB, 1010);
        // Both segments end at kB, so joining means walking this one backwards and appending its
        // start, kC. Where direction counts, {kA, kB} is drawn instead and {kC, kB} starts a new
        // batch.
        batch.AppendSegment(layer, c.key, kC, kB, 1010);
        EXPECT_EQ(layer.batches.size(), c.batchesDrawn) << c.arrows << c.key;
        EXPECT_EQ(batch.Points(), c.held) << c.arrows << c.key;
        EXPECT_EQ(batch.Kind(), c.arrows ? c.key : 0u);
    }
}

TEST(PolylineAccumulatorTest, ElementsAreProjectedAndContinueTheBatch) {
    RecordingLayer layer;
    layer.projection = rendertest::FlatProjection(320, 240);
    PolylineAccumulator batch;
    const std::vector<GeoPointMicro> first{{8000000, 50000000}, {8000000, 50000000}, {8000500, 50000000}};
    const std::vector<GeoPointMicro> second{{8000500, 50000000}, {8000500, 50000400}};
    // The 99 shows that start is really written, since 0 is the first expected answer.
    size_t start = 99, count = 0;
    ASSERT_TRUE(batch.AppendPolyline(layer, 0, first, 1010, start, count));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(count, 2u);  // the repeated point is dropped
    ASSERT_TRUE(batch.AppendPolyline(layer, 0, second, 1010, start, count));
    // start and count mark this element's stretch of Points(): index 1 and 2 points, which ends at
    // the third.
    EXPECT_EQ(start, 1u);  // from the shared point
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(batch.Points().size(), 3u);
    const std::vector<GeoPointMicro> degenerate{{8000000, 50000000}, {8000000, 50000000}};
    EXPECT_FALSE(batch.AppendPolyline(layer, 0, degenerate, 1010, start, count));
    EXPECT_FALSE(batch.AppendPolyline(layer, 0, {}, 1010, start, count));
    EXPECT_TRUE(layer.batches.empty());
}

}  // namespace
