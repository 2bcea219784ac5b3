/*
 * Bars of segments are read from a stream and drawn, and the drawn places are compared as "x,y"
 * points. A position arrives in two ways: the stream's value is kept as it stands, while
 * SetPosition reverses and limits the value it is given. Drawing then shows either the segments up
 * to the stored position or a single marker, laid out in one of four directions. Image use counts
 * show that a living bar holds its three images and that a refused read leaves none in use.
 */
#include "app/controls/device/CZorvatindicatorBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/app/controls/device/DeviceControlsFixture.h"

namespace indicatorbartest {

using Points = std::vector<std::string>;

// Segment 70 (10 x 8 pixels), second image 71, third 72; five segments 2 pixels apart, the
// bar at (20, 30).
constexpr int32_t kSegment = 70, kSecond = 71, kThird = 72;

class IndicatorBarTest : public DeviceControlsTest {
protected:
    void SetUp() override {
        DeviceControlsTest::SetUp();
        AddImage(kSegment, 10, 8);
        AddImage(kSecond, 6, 4);
        AddImage(kThird, 6, 4);
    }
    // The default position of -1 shows nothing, so a test that expects segments must set one.
    static testsupport::ZorvatIndicatorBarDesc Desc(int32_t direction, bool fill, int16_t position = -1) {
        testsupport::ZorvatIndicatorBarDesc desc;
        desc.segmentCount = 5;
        desc.segmentImage = kSegment, desc.secondImage = kSecond, desc.thirdImage = kThird;
        desc.spacing = 2;
        desc.position = position;
        desc.direction = direction;
        desc.fill = fill;
        desc.composite = testsupport::GuiComposite(20, 30, 70, 48, 662);
        return desc;
    }
    std::unique_ptr<CZorvatindicatorBar> Bar(const testsupport::ZorvatIndicatorBarDesc& desc) {
        auto bar = LoadAs<CZorvatindicatorBar>(desc, &testsupport::WriteZorvatIndicatorBarElement);
        // Calls made while loading are dropped, so a test starts with an empty record.
        gfx->ClearCalls();
        return bar;
    }
    // "x,y" of each segment drawn, in order; any other image drawn shows as its ID.
    Points Drawn(CZorvatindicatorBar& bar) {
        gfx->ClearCalls();
        EXPECT_TRUE(bar.DoDraw());
        Points points;
        for (const std::string& line : BlitLines()) {
            std::vector<std::string> fields;
            size_t start = line.find(' ') + 1;
            // The text after the last comma is not collected. That is enough, as only field 0, the
            // image ID, and fields 5 and 6, the target x and y, are used.
            for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1) {
                fields.push_back(line.substr(start, comma - start));
            }
            points.push_back(fields[0] == std::to_string(kSegment) ? fields[5] + "," + fields[6] : fields[0]);
        }
        return points;
    }
};

TEST_F(IndicatorBarTest, SegmentsShownByDirectionFillAndPosition) {
    // SetPosition stores 4 - value, held within 0 to 4. So 0 stores 4 and fills all five segments,
    // 4 and 9 store 0 and fill one, and -3 counts as 0. Directions 0 and 1 run from the left and
    // from the right in steps of 10 + 2 = 12. Directions 2 and 3 run down and up in steps of 8 + 2
    // = 10. From the right the first segment is at 20 + 4 x 12 = 68, from the bottom at 30 + 4 x
    // 10 = 70.
    const struct {
        int32_t direction;
        bool fill;
        int16_t value;
        Points drawn;
    } cases[] = {
        {0, true, 0, {"20,30", "32,30", "44,30", "56,30", "68,30"}},
        {0, true, 4, {"20,30"}},
        {0, true, 9, {"20,30"}},
        {0, true, -3, {"20,30", "32,30", "44,30", "56,30", "68,30"}},
        {1, true, 0, {"68,30", "56,30", "44,30", "32,30", "20,30"}},
        {1, true, 4, {"68,30"}},
        {1, true, 70, {"68,30"}},
        {2, true, 3, {"20,30", "20,40"}},
        {3, true, 3, {"20,70", "20,60"}},
        {3, true, -1, {"20,70", "20,60", "20,50", "20,40", "20,30"}},
        // Fill off: one marker. Stored position 2 in a row; in a column the spacing counts
        // once more than the segments before it (30 + 3 x 8 + 4 x 2).
        {0, false, 2, {"44,30"}},
        {1, false, 2, {"44,30"}},
        {2, false, 1, {"20,62"}},
        {3, false, 3, {"20,62"}},
    };
    for (const auto& c : cases) {
        // A new bar for each case keeps one value from influencing the next.
        auto bar = Bar(Desc(c.direction, c.fill));
        ASSERT_NE(bar, nullptr);
        bar->SetPosition(c.value);
        EXPECT_EQ(Drawn(*bar), c.drawn) << "direction " << c.direction << " fill " << c.fill << " value " << c.value;
    }
}

TEST_F(IndicatorBarTest, NothingIsDrawnWithoutAPositionInsideTheBar) {
    // -1 from the stream, and a stream position beyond the last segment.
    for (int16_t position : {int16_t{-1}, int16_t{5}, int16_t{-7}}) {
        auto bar = Bar(Desc(0, true, position));
        ASSERT_NE(bar, nullptr);
        // The read accepts a position outside the bar and keeps it unchanged; it is the draw that
        // shows nothing for it.
        EXPECT_EQ(bar->GetPosition(), position);
        EXPECT_EQ(Drawn(*bar), Points{}) << position;
    }
    // The stream's position is shown as it stands, not reversed.
    auto bar = Bar(Desc(0, true, 1));
    // Stored position 1 fills segments 0 and 1. Through SetPosition the same 1 would be stored as
    // 3 and fill four.
    EXPECT_EQ(Drawn(*bar), (Points{"20,30", "32,30"}));

    // Without segments SetPosition keeps showing nothing.
    auto desc = Desc(0, true);
    // With no segments there is no valid index to store, so the position must stay at -1.
    desc.segmentCount = 0;
    auto empty = Bar(desc);
    ASSERT_NE(empty, nullptr);
    empty->SetPosition(0);
    EXPECT_EQ(empty->GetPosition(), -1);
    EXPECT_EQ(Drawn(*empty), Points{});
}

TEST_F(IndicatorBarTest, HoldsItsThreeImagesWhileItLives) {
    auto bar = Bar(Desc(0, true));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(UseCounts({kSegment, kSecond, kThird}), (std::map<int32_t, int32_t>{{70, 1}, {71, 1}, {72, 1}}));
    // The uses belong to the bar, so destroying it must bring all three counts back to 0.
    bar.reset();
    EXPECT_EQ(UseCounts({kSegment, kSecond, kThird}), (std::map<int32_t, int32_t>{{70, 0}, {71, 0}, {72, 0}}));
}

TEST_F(IndicatorBarTest, BadCountsDirectionsAndVersionsFailTheRead) {
    // The count and direction cases lie one beyond each end of their range and use version 1, so
    // the version check cannot be what refuses them.
    const struct {
        int16_t count;
        int32_t direction;
        int32_t version;
        std::string message;
    } cases[] = {
        {-1, 0, 1, "CZorvatindicatorBar::ReadFromStream: The segment count -1 lies outside 0 to 64.\n"},
        {65, 0, 1, "CZorvatindicatorBar::ReadFromStream: The segment count 65 lies outside 0 to 64.\n"},
        {5, -1, 1, "CZorvatindicatorBar::ReadFromStream: The direction -1 lies outside 0 to 3.\n"},
        {5, 4, 1, "CZorvatindicatorBar::ReadFromStream: The direction 4 lies outside 0 to 3.\n"},
        {5, 0, 2,
         "CZorvatindicatorBar::ReadFromStream: Incompatible class version! Current version is 1, read version is 2. "
         "\n"},
    };
    for (const auto& c : cases) {
        auto desc = Desc(c.direction, true);
        desc.segmentCount = c.count;
        desc.version = c.version;
        EXPECT_EQ(LoadError(desc, &testsupport::WriteZorvatIndicatorBarElement), c.message);
        // A read that fails part way must not leave an image in use, since no bar remains to
        // release it.
        EXPECT_EQ(UseCounts({kSegment, kSecond, kThird}), (std::map<int32_t, int32_t>{{70, 0}, {71, 0}, {72, 0}}));
    }
    // The limits themselves are read.
    for (int16_t count : {int16_t{0}, int16_t{64}}) {
        auto desc = Desc(3, false);
        desc.segmentCount = count;
        // Version 0 is accepted as well; only versions above the current one are refused.
        desc.version = 0;
        auto bar = Bar(desc);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetSegmentCount(), count);
    }
}

}  // namespace indicatorbartest
