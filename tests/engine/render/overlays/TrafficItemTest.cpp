/*
 * Checks how a traffic item draws one message in two passes. DrawLines sends the road lines to the
 * engine's drawer and keeps their screen points; DrawDecorations then uses those points to place
 * arrows and icons on the drawing context. The tests therefore look in two places: drawer_->shapes
 * for lines, the RecordingContext for the rest. The order of the passes matters, and a test that
 * needs the screen lines has to copy them between the two.
 */
#include "engine/render/overlays/TrafficItem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/overlays/TrafficArrows.h"
#include "engine/tmc/service/TmcMessageService.h"
#include "tests/engine/render/overlays/RecordingContext.h"
#include "tests/engine/render/overlays/TrafficFixture.h"

namespace {

using overlaytest::RecordedCall;
using overlaytest::RecordingContext;
using namespace overlaytest;

// Builds items over the fixture's engine and turns what they draw into values that are easy to
// compare.
class TrafficItemTest : public TrafficFixture {
protected:
    std::unique_ptr<TrafficItem> Item(const TmcMessagePtr& message) {
        // A null message is allowed here and gets id 0.
        return std::make_unique<TrafficItem>(message, message ? message->GetId() : 0, *engine_, LevelDatabase());
    }
    // Both passes of one frame.
    RecordingContext Frame(TrafficItem& item, int flags = 7) {
        // A new context for each frame, so the recorded calls belong to this frame alone. Lines
        // come first because the decorations are placed on the screen lines which that pass leaves
        // behind.
        RecordingContext target;
        item.DrawLines(&target, flags);
        item.DrawDecorations(&target, flags);
        return target;
    }
    // Reading also empties the drawer's list, so each call returns just the shapes drawn since the
    // previous one.
    std::vector<uint16_t> ShapeCodes() {
        std::vector<uint16_t> codes;
        for (const auto& shape : drawer_->shapes) codes.push_back(shape.second);
        drawer_->shapes.clear();
        return codes;
    }
    // Screen points are whole pixels, while the context receives hundredths: (70, 50) becomes
    // (7000, 5000).
    static ViewPoint Hundredths(ScreenPoint p) { return ViewPoint{p.x * 100, p.y * 100}; }
};

// Of the five locations two are drawn: the unknown id, the road outside the view and the repeated
// north road drop out.
TEST_F(TrafficItemTest, LinesOfTheKnownVisibleElementsInTheMessagesStyle) {
    for (bool primary : {true, false}) {
        const TmcMessagePtr message = Message(
            5,
            {Location(kNorthRoad, 1), Location(kSouthRoad, 2), RouteBlockEntry::Make(0x0ABCDEF, 1),
             Location(kFarRoad, 1), Location(kNorthRoad, 3)},  // the second record of an element is not taken
            {}, primary);
        std::unique_ptr<TrafficItem> item = Item(message);
        RecordingContext target;
        item->DrawLines(&target, 1);
        const uint16_t code = primary ? TrafficItem::kPrimaryStyle : TrafficItem::kSecondaryStyle;
        EXPECT_EQ(ShapeCodes(), (std::vector<uint16_t>{code, code}));
        ASSERT_EQ(item->ScreenLines().size(), 2u);
        const std::vector<ScreenPoint>& north = item->ScreenLines()[0];
        const std::vector<ScreenPoint>& south = item->ScreenLines()[1];
        ASSERT_EQ(north.size(), 3u);
        ASSERT_EQ(south.size(), 3u);
        // Direction 1 follows the road's own points, which run from west to east, so x grows.
        EXPECT_LT(north.front().x, north.back().x);
        // Location direction 2 defers to the element's own direction, 3 here: backwards.
        EXPECT_GT(south.front().x, south.back().x);
        // Lines go through the engine's drawer, so the context passed in sees no call from this
        // pass.
        EXPECT_TRUE(target.calls.empty());
    }
}

TEST_F(TrafficItemTest, OutsideTheViewNothingIsDrawnAndThePointsAreFreed) {
    std::unique_ptr<TrafficItem> item = Item(Message(5, {Location(kNorthRoad, 1)}));
    // Number of points currently held for the message's single element. It is a lambda because the
    // value changes with each draw.
    auto loaded = [&] { return item->Elements()->Entries().begin()->second.points.size(); };
    RecordingContext target;
    item->DrawLines(&target, 7);
    EXPECT_EQ(ShapeCodes().size(), 1u);
    EXPECT_EQ(loaded(), 3u);
    // The message's bounds span 8.48 to 8.52 east and 49.49 to 49.51 north, so this centre puts
    // them out of view.
    engine_->SetCenter(GeoPoint{8.41f, 49.41f});
    EXPECT_TRUE(Frame(*item).calls.empty());
    EXPECT_TRUE(ShapeCodes().empty());
    EXPECT_EQ(loaded(), 0u);
    // Back in view the points load again; beyond scale 80 they are dropped after drawing.
    engine_->SetCenter(centre_);
    // 100 is above the limit of 80, so the road is still drawn once but its points do not stay
    // loaded.
    engine_->SetScale(100.0);
    item->DrawLines(&target, 7);
    EXPECT_EQ(ShapeCodes().size(), 1u);
    EXPECT_EQ(loaded(), 0u);
    // Dropping the points must leave the element's bounds in place.
    EXPECT_FALSE(item->Elements()->Entries().begin()->second.bounds.IsZero());
}

TEST_F(TrafficItemTest, DisplayFlagsSwitchLinesArrowsAndIcons) {
    const TmcMessagePtr message = Message(5, {Location(kNorthRoad, 1)}, {L"w20.bmp"});
    struct Case {
        int flags;
        size_t shapes, arrows, icons;
    };
    // The flags are bits: 1 for lines, 2 for arrows, 4 for icons. Case 6 asks for arrows and icons
    // but gets neither, because without bit 1 there are no screen lines to place them on. The
    // north road is about 140 pixels long, which gives arrow tips at 60 and 120.
    const Case cases[] = {{7, 1, 2, 1}, {1, 1, 0, 0}, {3, 1, 2, 0}, {5, 1, 0, 1}, {6, 0, 0, 0}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        std::unique_ptr<TrafficItem> item = Item(message);
        const RecordingContext target = Frame(*item, c.flags);
        EXPECT_EQ(ShapeCodes().size(), c.shapes);
        EXPECT_EQ(target.Of(RecordedCall::kPolygon).size(), c.arrows);
        // Each arrow is two calls, a filled polygon and a polyline around it, so both counts must
        // agree.
        EXPECT_EQ(target.Of(RecordedCall::kPolyline).size(), c.arrows);
        EXPECT_EQ(target.Of(RecordedCall::kBitmap).size(), c.icons);
        // The screen lines last for one frame: the decorations pass leaves none behind.
        EXPECT_TRUE(item->ScreenLines().empty());
    }
}

TEST_F(TrafficItemTest, ArrowsPointAlongTheCarriagewayInTheViewSettings) {
    site_.settings.trafficLineColour = 0x0000C0;
    site_.settings.trafficFillColour = 0x00C0FF;
    site_.settings.trafficLineWidth = 2;
    struct Case {
        uint32_t direction;
        bool doubleArrows;
    };
    for (const Case c : {Case{1, false}, Case{3, false}, Case{1, true}}) {
        // Tells the cases apart by one number: 10, 30 and 11.
        SCOPED_TRACE(c.direction * 10 + c.doubleArrows);
        std::unique_ptr<TrafficItem> item = Item(Message(5, {Location(kNorthRoad, c.direction)}, {}, false, c.doubleArrows));
        RecordingContext target;
        item->DrawLines(&target, 7);
        // Copied before the next pass, which clears the item's own lines.
        const std::vector<ScreenPoint> line = item->ScreenLines().at(0);
        item->DrawDecorations(&target, 7);
        // The road runs east; tips 60 and 120 pixels from where the walk starts.
        const ScreenPoint start = line.front();
        // With direction 3 the line starts at the road's east end, so the tips move towards
        // smaller x.
        const int32_t step = c.direction == 3 ? -60 : 60;
        // The second tip needs a line of more than 120 pixels; at exactly 120 there would be one
        // arrow.
        ASSERT_GT(std::abs(line.back().x - start.x), 120);
        const std::vector<RecordedCall> polygons = target.Of(RecordedCall::kPolygon);
        const std::vector<RecordedCall> outlines = target.Of(RecordedCall::kPolyline);
        ASSERT_EQ(polygons.size(), 2u);
        ASSERT_EQ(outlines.size(), 2u);
        for (size_t k = 0; k < 2; ++k) {
            const ScreenPoint tip{start.x + step * static_cast<int32_t>(k + 1), start.y};
            // Index 3 is the tip in the arrow outline. The second head of a double arrow adds
            // three points at the end, 7 + 3 = 10, so the index holds for both forms.
            EXPECT_EQ(polygons[k].points[3], Hundredths(tip));
            EXPECT_EQ(polygons[k].points.size(), c.doubleArrows ? 10u : 7u);
            EXPECT_EQ(polygons[k].flags, DrawFlagScreen | DrawFlagKitAntiAliased);
            EXPECT_EQ(polygons[k].fillColour, 0x00C0FFu);
            EXPECT_EQ(outlines[k].lineColour, 0x0000C0u);
            EXPECT_EQ(outlines[k].lineWidth, 2);
            EXPECT_EQ(outlines[k].flags, DrawFlagScreen | DrawFlagKitAntiAliased | DrawFlagFixedWidth);
            // The polyline has to repeat its first point to close the outline, hence one point
            // more than the polygon.
            ASSERT_EQ(outlines[k].points.size(), polygons[k].points.size() + 1);
            EXPECT_EQ(outlines[k].points.back(), polygons[k].points.front());
        }
    }
}

TEST_F(TrafficItemTest, ShortLinesGetOneArrowOverTheirLength) {
    struct Case {
        std::vector<Road> roads;
        size_t arrows;
    };
    // The short roads span 300 units, about 21 pixels, too little for an arrow every 60. The
    // single arrow over the whole length is a fallback for messages where no line got spaced
    // arrows.
    const Case cases[] = {
        {{kShortRoad}, 1},
        {{kShortRoad, kShortRoad2}, 2},           // the first and the last line
        {{kShortRoad, kTinyRoad, kShortRoad2}, 2},  // not the ones between
        {{kNorthRoad, kShortRoad}, 2},            // spaced arrows on one: none on the short
        {{kTinyRoad}, 0},                         // ends less than 3 pixels apart
    };
    for (const Case& c : cases) {
        std::vector<RouteBlockEntry> locations;
        for (Road road : c.roads) locations.push_back(Location(road, 1));
        std::unique_ptr<TrafficItem> item = Item(Message(5, locations));
        RecordingContext target;
        item->DrawLines(&target, 7);
        // A copy, since the decorations pass empties the item's lines and the check below needs
        // their ends.
        const std::vector<std::vector<ScreenPoint>> lines = item->ScreenLines();
        item->DrawDecorations(&target, 7);
        const std::vector<RecordedCall> arrows = target.Of(RecordedCall::kPolygon);
        ASSERT_EQ(arrows.size(), c.arrows) << c.roads.size() << " roads";
        if (c.roads.front() == kShortRoad && c.arrows > 0) {
            // Its tip is the line's end.
            EXPECT_EQ(arrows.front().points[3], Hundredths(lines.front().back()));
        }
    }
}

TEST_F(TrafficItemTest, IconsInARowFromTheMiddleOfTheMiddleLine) {
    std::unique_ptr<TrafficItem> item =
        Item(Message(5, {Location(kShortRoad, 1), Location(kNorthRoad, 1), Location(kSouthRoad, 1)},
                     {L"w20.bmp", L"missing.bmp", L"w16.bmp", L"..\\w24.bmp", L"w24.bmp"}));
    RecordingContext target;
    item->DrawLines(&target, 7);
    ASSERT_EQ(item->ScreenLines().size(), 3u);
    const std::vector<ScreenPoint> middle = item->ScreenLines()[1];
    // The middle line has three points, so index 3 / 2 = 1 is its middle one.
    const ScreenPoint start = middle[middle.size() / 2];
    // Flag 4 alone is enough here, because the lines are already there from the pass above.
    item->DrawDecorations(&target, 4);
    const std::vector<RecordedCall> icons = target.Of(RecordedCall::kBitmap);
    ASSERT_EQ(icons.size(), 3u);
    // Each icon starts 5 pixels after the one before: 0 + 20 + 5 = 25, then 25 + 16 + 5 = 46. Five
    // names give three icons; a name that yields no icon leaves no gap in the row.
    const int32_t offsets[] = {0, 25, 46};
    const int32_t widths[] = {20, 16, 24};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(icons[k].points[0], (ViewPoint{(start.x + offsets[k]) * 100, start.y * 100})) << k;
        EXPECT_EQ(icons[k].bitmapWidth, widths[k]);
    }
    // Without the store nothing is drawn.
    TmcEventIconStore::GetInstance()->SetFolder(L"");
    // The fixture's destructor checks for a null store, so it can run after this.
    TmcEventIconStore::DestroyInstance();
    EXPECT_TRUE(Frame(*item, 5).Of(RecordedCall::kBitmap).empty());
}

TEST_F(TrafficItemTest, MessagesWithoutAnythingToDraw) {
    // An id the engine's service does not have; a message without locations or events.
    ASSERT_TRUE(engine_->SetTrafficService(TmcMessageService::Create()));
    // This constructor gets only an id and has to look the message up in the engine's service,
    // which was just created and does not hold 77.
    TrafficItem unknown(77, *engine_, LevelDatabase());
    EXPECT_TRUE(Frame(unknown).calls.empty());
    EXPECT_EQ(unknown.Elements(), nullptr);
    std::unique_ptr<TrafficItem> bare = Item(Message(5, {}, {L"w20.bmp"}));
    // Without locations no element list is made, yet the icon names are kept. They are still not
    // drawn, as there is no line to place them on.
    EXPECT_EQ(bare->Elements(), nullptr);
    EXPECT_EQ(bare->EventIcons(), (std::vector<std::wstring>{L"w20.bmp"}));
    EXPECT_TRUE(Frame(*bare).calls.empty());
    // Only unknown elements: nothing, and nothing fails.
    std::unique_ptr<TrafficItem> unknownRoads =
        Item(Message(5, {RouteBlockEntry::Make(0x0FFFFFFF, 2), RouteBlockEntry::Make(0, 1)}, {L"w20.bmp"}));
    EXPECT_TRUE(Frame(*unknownRoads).calls.empty());
    EXPECT_TRUE(ShapeCodes().empty());
    // A null message together with a null database must still give a usable item with no icons.
    EXPECT_TRUE(TrafficItem(TmcMessagePtr(), 3, *engine_, nullptr).EventIcons().empty());
}

}  // namespace
