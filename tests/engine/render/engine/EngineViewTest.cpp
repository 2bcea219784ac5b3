/*
 * Checks how the engine's view state reacts to scale, centre, tilt and map changes, with values
 * read back through the engine or its projection. EngineViewTest sets the engine up in its
 * constructor, so a test body starts with a live view over the fixture's map. RebuildViewTest adds
 * a second map and follows the order a map change needs: BeginMapChange, swap the drawer's map,
 * RebuildView.
 */
#include <gtest/gtest.h>

#include "engine/render/view/IProjection.h"
#include "tests/engine/render/engine/EngineFixture.h"

using namespace enginetest;

namespace {

class EngineViewTest : public EngineFixture {
protected:
    EngineViewTest() { SetUpEngine(); }
};

TEST(GeoPointMicroTest, DegreesRoundHalfAwayFromZero) {
    EXPECT_EQ(GeoPointMicro::FromGeoPoint({1.5f, -2.25f}), (GeoPointMicro{1500000, -2250000}));
    // 0.6 of a micro-degree becomes 1 and -0.6 becomes -1; plain truncation would give 0 for both.
    EXPECT_EQ(GeoPointMicro::FromGeoPoint({0.0000006f, -0.0000006f}), (GeoPointMicro{1, -1}));
}

TEST_F(EngineViewTest, ScaleStaysWithinItsLimits) {
    engine_->SetScale(0.1);
    // This is 0.55f widened to double, so the exact comparison holds although 0.55 itself has no
    // exact binary form.
    EXPECT_EQ(engine_->GetScale(), 0.550000011920929);
    engine_->SetScale(10000.0);
    EXPECT_EQ(engine_->GetScale(), 6400.0);
    engine_->SetScale(200.0);
    // Narrowing the limits pulls the current scale from 200 to 100 at once, with no further
    // SetScale.
    engine_->SetScaleLimits(1.0, 100.0);
    EXPECT_EQ(engine_->GetScale(), 100.0);
    engine_->SetScale(0.5);
    EXPECT_EQ(engine_->GetScale(), 1.0);
}

TEST_F(EngineViewTest, ZoomInThenOutRestoresTheScale) {
    engine_->SetScale(20.0);
    engine_->ZoomIn();
    // One step in divides the scale by four, 20 to 5, and one step out multiplies it back.
    EXPECT_EQ(engine_->GetScale(), 5.0);
    engine_->ZoomOut();
    EXPECT_EQ(engine_->GetScale(), 20.0);
}

TEST_F(EngineViewTest, CentreOutsideTheWorldSnapsBack) {
    const GeoPoint inside{centre_.x + 0.001f, centre_.y};
    engine_->SetCenter(inside);
    const GeoPoint kept = engine_->GetCenter();
    engine_->SetCenter(GeoPoint{1.0f, 1.0f});
    // A refused centre leaves the last accepted one in place; it is not clamped to the nearest
    // edge.
    EXPECT_EQ(engine_->GetCenter(), kept);
    engine_->ScrollLeft();  // still inside: moves
    EXPECT_LT(engine_->GetCenter().x, kept.x);
}

TEST_F(EngineViewTest, PerspectiveParamsWaitForTheThreeDMode) {
    engine_->SetPerspectiveParams(PerspectiveParams{45, 180, 2});
    EXPECT_EQ(engine_->GetPerspectiveParams(), (PerspectiveParams{45, 180, 2}));
    // The parameters are stored while the view is flat, but the projection keeps tilt 0 until
    // Set3DMode applies them.
    EXPECT_EQ(engine_->GetProjection()->GetTilt(), 0);
    engine_->Set3DMode(true);
    EXPECT_TRUE(engine_->Is3DMode());
    EXPECT_EQ(engine_->GetProjection()->GetTilt(), 45);
    engine_->SetPerspectiveParams(PerspectiveParams{50, 180, 2});
    EXPECT_EQ(engine_->GetProjection()->GetTilt(), 50);
    engine_->Set3DMode(false);
    EXPECT_EQ(engine_->GetProjection()->GetTilt(), 0);
}

TEST_F(EngineViewTest, ScreenConversionsFollowTheView) {
    const ScreenPoint middle = engine_->GeoToScreen(engine_->GetCenter());
    EXPECT_EQ(middle, (ScreenPoint{kWidth / 2, kHeight / 2}));
    EXPECT_TRUE(engine_->IsOnScreen(middle));
    EXPECT_FALSE(engine_->IsOnScreen(ScreenPoint{-5, 10}));
    ScreenPoint a, b;
    // The second end starts as pixel (10, 10), so this is also a round trip from screen to geo and
    // back without a pixel lost.
    EXPECT_TRUE(engine_->ProjectSegment(engine_->GetCenter(), engine_->ScreenToGeo({10, 10}), a, b));
    EXPECT_EQ(a, middle);
    EXPECT_EQ(b, (ScreenPoint{10, 10}));
}

// The same mini map one degree further east.
class RebuildViewTest : public EngineViewTest {
protected:
    RebuildViewTest() {
        testsupport::MiniMapFolder moved = map_;
        for (testsupport::ElementDef& element : moved.elements.elements) {
            // One degree is 100000 units in these element points.
            for (auto& point : element.points) point.first += 100000;
        }
        moved.WriteFolder(root_, L"\\Card\\Moved");
        EXPECT_TRUE(movedMap_->Open(L"\\Card\\Moved\\europe.lvl", 0));
    }
    ~RebuildViewTest() override {
        // The engine goes first because its drawer may still point at movedMap_, and this class's
        // members would otherwise be destroyed before the base's engine.
        engine_.reset();
        movedMap_.reset();
    }
    std::unique_ptr<RenderMapImpl> movedMap_ = std::make_unique<RenderMapImpl>(FileCache::Create(512));
};

TEST_F(RebuildViewTest, NewMapKeepsSizeRotationAndAnInsideCentre) {
    engine_->SetScale(30.0);
    engine_->SetRotation(90.0);
    engine_->BeginMapChange();
    // Between BeginMapChange and RebuildView a draw request must not reach the drawer.
    engine_->Draw(false);
    EXPECT_EQ(drawer_->draws, 0);
    engine_->RebuildView();  // the same map: the centre lies inside
    EXPECT_EQ(engine_->GetScale(), 30.0);
    EXPECT_EQ(engine_->GetCenter(), centre_);
    EXPECT_EQ(engine_->GetRotation(), 90.0);
    engine_->Draw(false);
    EXPECT_EQ(drawer_->draws, 1);
}

TEST_F(RebuildViewTest, CentreOutsideTheNewMapGoesToItsMiddle) {
    engine_->SetScale(30.0);
    engine_->BeginMapChange();
    // The drawer gets a bare pointer; movedMap_ keeps ownership and must outlive its use.
    drawer_->map = movedMap_.get();
    engine_->RebuildView();
    const GeoRectMicro moved = movedMap_->GetLevelDatabase(0.0f, nullptr)->GetBounds().ToMicroDegrees();
    EXPECT_EQ(engine_->GetCenter(), moved.Center().ToGeoPoint());
    EXPECT_EQ(engine_->GetScale(), MapDrawingEngine::kSetupScale);
    EXPECT_EQ(engine_->GeoToScreen(engine_->GetCenter()), (ScreenPoint{kWidth / 2, kHeight / 2}));
    // The listeners moved with the view: the new world's bounds hold.
    engine_->SetCenter(centre_);
    EXPECT_EQ(engine_->GetCenter(), moved.Center().ToGeoPoint());
    engine_->SetScale(0.1);
    EXPECT_EQ(engine_->GetScale(), MapDrawingEngine::kDefaultMinScale);
}

}  // namespace
