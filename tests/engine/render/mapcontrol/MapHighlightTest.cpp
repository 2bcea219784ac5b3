/*
 * Feeds hand-built search results to the map control's highlight and checks the markers, element
 * ids, visible area and modes that follow. Some tests call Show on the highlight directly, while
 * others go through ShowSearchResult on the control, which also changes the follow and orientation
 * modes. Drawing is tested by calling OnBeginClass with a context that records circles and then
 * reading the ids that reached the fixture's drawer. SetUp has to create the control first,
 * because Highlight() reaches through control_.
 */
#include <gtest/gtest.h>

#include "engine/render/control/MapViewSettings.h"
#include "tests/engine/render/mapcontrol/MapControlFixture.h"
#include "tests/engine/render/overlays/RecordingContext.h"

namespace {

using namespace mapcontroltest;

// The defaulted equality lets a test compare whole vectors of circles, so order, radius and colour
// all count.
struct Circle {
    GeoPoint centre;
    int32_t radius;
    uint32_t fill;
    bool operator==(const Circle&) const = default;
};

// The using-declaration keeps the other DrawCircle overloads visible, which the override below
// would otherwise hide.
class CircleRecorder final : public overlaytest::RecordingContext {
public:
    using RecordingContext::DrawCircle;
    bool SetFillColor(uint32_t colour) override { return fill_ = colour, true; }
    // The colour stored is the last one given to SetFillColor, so a marker has to set its fill
    // before drawing. The third argument is not recorded.
    void DrawCircle(GeoPoint centre, int32_t radius, uint32_t) override { circles.push_back({centre, radius, fill_}); }
    std::vector<Circle> circles;

private:
    uint32_t fill_ = 0;
};

class MapHighlightTest : public MapControlFixture {
protected:
    void SetUp() override { InitControl(); }
    MapHighlight& Highlight() { return control_->Highlight(); }

    const GeoPoint position_{8.501f, 49.502f};
};

TEST_F(MapHighlightTest, NullResultClearsAndAnswersFalse) {
    auto poi = MakeResult(GeoResult::kPoi);
    poi->position = position_;
    // A marker has to exist first, or its absence after the null result would prove nothing.
    ASSERT_TRUE(Highlight().Show(poi, 5));
    ASSERT_TRUE(Highlight().GetFirstMarker());
    // Mode 1 is chosen because a successful show resets the follow mode to 0, so a wrong reset
    // would be noticed.
    control_->SetFollowMode(1);
    control_->ShowSearchResult(nullptr, 6);
    EXPECT_FALSE(Highlight().GetFirstMarker());
    // A failed show leaves the modes alone.
    EXPECT_EQ(control_->GetFollowMode(), 1);
}

TEST_F(MapHighlightTest, RequestKindsAcceptOnlyTheirResultKinds) {
    struct Case {
        int resultKind;
        int requestKind;
        bool marked;
    };
    // Kind 5 asks for POIs, 6 takes any kind; others must match.
    for (const Case& c : {Case{15, 3, false}, Case{15, 5, true}, Case{15, 6, true}, Case{12, 6, true},
                          Case{12, 1, false}, Case{15, 7, false}, Case{15, 0, false}}) {
        auto result = MakeResult(c.resultKind);
        result->position = position_;
        // Show answers true even for a pair that leaves no marker, such as result 15 with request
        // 3. The return value therefore does not tell whether something was marked.
        EXPECT_TRUE(Highlight().Show(result, c.requestKind));
        const bool marked = Highlight().GetFirstMarker() || Highlight().GetSecondMarker();
        EXPECT_EQ(marked, c.marked) << c.resultKind << " " << c.requestKind;
        EXPECT_TRUE(Highlight().GetElementIds().empty());
    }
}

TEST_F(MapHighlightTest, HouseNumberUnderAStreetMarksHighlightsAndCentres) {
    auto street = MakeResult(GeoResult::kStreet);
    auto house = MakeResult(11, street);
    house->position = position_;
    // Of the two name ids just the first, 42, is expected among the highlighted elements.
    house->nameIds = {42, 43};
    core_.bounds[42] = GeoRect{8.50f, 49.50f, 8.502f, 49.503f};
    control_->SetFollowMode(1);
    control_->ShowSearchResult(house, 3);
    ASSERT_TRUE(Highlight().GetSecondMarker());
    EXPECT_EQ(*Highlight().GetSecondMarker(), position_);
    EXPECT_EQ(Highlight().GetElementIds(), (std::vector<int32_t>{42}));
    const GeoPoint centre = control_->GetCenter();
    // The bounds of element 42 have their middle at y 49.5015, which is 0.0005 away from the
    // house. The tolerance of 1e-5 therefore tells centring on the house from centring on the
    // element.
    EXPECT_NEAR(centre.x, position_.x, 1e-5);
    EXPECT_NEAR(centre.y, position_.y, 1e-5);
    EXPECT_EQ(control_->GetFollowMode(), 0);
    EXPECT_EQ(control_->GetOrientationMode(), 1);
}

TEST_F(MapHighlightTest, StreetElementsComeFromTheAncestorsObject) {
    auto element = MakeResult(GeoResult::kStreetElement);
    element->attached = std::make_shared<FakeObject>(GeoRect{8.49f, 49.49f, 8.51f, 49.51f}, std::vector<int32_t>{5, 6});
    core_.bounds[5] = GeoRect{8.49f, 49.49f, 8.50f, 49.50f};
    core_.bounds[6] = GeoRect{8.50f, 49.50f, 8.51f, 49.51f};
    EXPECT_TRUE(Highlight().Show(element, 2));
    EXPECT_EQ(Highlight().GetElementIds(), (std::vector<int32_t>{5, 6}));
    // Fitted to both elements with the margin.
    const GeoRect visible = control_->GetVisibleArea();
    // The two elements together span 8.49 to 8.51, a width of 0.02. The limits ask for at least
    // 0.0008 more on each side, which is 4 percent of that width.
    EXPECT_LE(visible.x0, 8.4892f);
    EXPECT_GE(visible.x1, 8.5108f);
}

TEST_F(MapHighlightTest, MarkersHideAboveTheScaleLimitWhileElementsShow) {
    auto street = MakeResult(GeoResult::kStreet);
    auto house = MakeResult(11, street);
    house->position = position_;
    house->nameIds = {42};
    ASSERT_TRUE(Highlight().Show(house, 6));
    MapViewSettings settings;
    CircleRecorder context;
    // The end key is the pass that draws the markers, and the line class key further down is the
    // one that highlights elements.
    Highlight().OnBeginClass(settings, &context, MapHighlight::kEndKey);
    EXPECT_EQ(context.circles, (std::vector<Circle>{{position_, settings.highlightSecondWidth,
                                                      settings.highlightSecondColour}}));
    drawer_->highlighted.clear();
    // Twice the limit puts the view clearly above it. Both records are emptied around this step so
    // that the checks see the second round alone.
    control_->SetScale(settings.highlightMaxScale * 2.0);
    context.circles.clear();
    Highlight().OnBeginClass(settings, &context, MapHighlight::kEndKey);
    Highlight().OnBeginClass(settings, &context, MapHighlight::kLineClassStart);
    EXPECT_TRUE(context.circles.empty());
    EXPECT_EQ(drawer_->highlighted, (std::vector<int32_t>{42}));
}

TEST_F(MapHighlightTest, PoiMarkerGoesToTheObjectsFirstNearbyEntry) {
    auto poi = MakeResult(GeoResult::kPoi);
    poi->position = position_;
    auto object = std::make_shared<FakeObject>(GeoRect{}, std::vector<int32_t>{});
    poi->attached = object;
    // The result has a position of its own, yet no marker appears while the attached object has no
    // nearby entry: the position is not used as a fallback.
    EXPECT_TRUE(Highlight().Show(poi, 5));
    EXPECT_FALSE(Highlight().GetFirstMarker());
    object->nearby = GeoPoint{8.49f, 49.49f};
    EXPECT_TRUE(Highlight().Show(poi, 5));
    ASSERT_TRUE(Highlight().GetFirstMarker());
    EXPECT_EQ(*Highlight().GetFirstMarker(), (GeoPoint{8.49f, 49.49f}));
    EXPECT_DOUBLE_EQ(control_->GetScale(), 0.8);
}

}  // namespace
