/*
 * Feeds scripted data to the schematic, scrolling-mode and popup fillers and checks what they do
 * to the map screen. Run wraps one SchematicData in a formatter and executes the filler for a
 * single pass; Pictures, LabelOf and Lower then read the result. The schematic filler works in map
 * mode 0, which SetUp selects after the base fixture has built the screen. Objects and pictures
 * keep their state between runs within a test, so the order of the cases in a loop matters.
 */
#include "app/dialogs/fillers/SchematicFillers.h"

#include <gtest/gtest.h>

#include "app/controls/guidance/CNavSchematic.h"
#include "app/formatters/map/MapViewCommands.h"
#include "app/formatters/map/RouteOverviewFormatters.h"
#include "app/shell/CFillerUpdateRegistry.h"
#include "tests/app/dialogs/fillers/MapScreenFixture.h"

namespace {

using mapscreentest::MapScreenTest;

// The layout travels in state. Value and unit are joined with a space on the picture, giving "300
// m"; tests set the hiding flags on the returned copy.
SchematicData Schematic(uint32_t layout, float fraction = 0.5f) {
    SchematicData data;
    data.distanceValue = CGUIString("300");
    data.distanceUnit = CGUIString("m");
    data.state = layout;
    data.fraction = fraction;
    return data;
}

const char* const kSchematicCaught = "An Exception is caught in CSchematicFillerCmd::Do: Something bad happened.\n";

// Counts its own deletion.
class CountedPopupFiller : public CMapPopupAdditionalFillerCmd {
public:
    CountedPopupFiller(std::unique_ptr<CFormatter> formatter, int& deletions)
        : CMapPopupAdditionalFillerCmd(160, std::move(formatter)), deletions_(deletions) {}
    ~CountedPopupFiller() override { ++deletions_; }

private:
    // Refers to a counter of the test, which must outlive the filler because the destructor writes
    // to it.
    int& deletions_;
};

class SchematicFillersTest : public MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        SetMapMode(0);
    }
    void Run(SchematicData data) { RunOnce(new CSchematicFillerCmd(kSchematicArea, Scripted(std::move(data)))); }
    // "177 176 175 174" visibility flags.
    std::string Pictures() {
        std::string flags;
        // "-" is visible and "i" invisible. The first flag is the upper picture 177, followed by
        // the lower ones: 176 for layout 0, 175 for layout 1 and 174 for layout 2.
        for (int32_t id : {177, 176, 175, 174}) flags += (flags.empty() ? "" : " ") + Flags(id);
        return flags;
    }
    // The cast is unchecked, so pass just the IDs of schematics, as the tests do with 174 and 175.
    CNavSchematic& Lower(int32_t id) { return static_cast<CNavSchematic&>(Obj(id)); }
};

TEST_F(SchematicFillersTest, LayoutChoosesTheOneLowerPictureShown) {
    const std::pair<uint32_t, const char*> cases[] = {{0, "- - i i"}, {1, "- i - i"}, {2, "- i i -"}};
    // The screen is not reset between layouts, so each later case also shows that the previous
    // picture was hidden.
    for (const auto& [layout, shown] : cases) {
        Run(Schematic(layout));
        EXPECT_EQ(Pictures(), shown) << layout;
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(SchematicFillersTest, LowerSchematicGetsDistanceBarFlagAndTruncatedPercent) {
    struct Case {
        uint32_t layout;
        float fraction;
        bool barHidden;
        int32_t percent;
    };
    // The percentage is cut, not rounded: 0.999 gives 99.9 and so 99. A hidden bar still receives
    // its value, here 100.
    for (const Case c : {Case{1, 0.999f, false, 99}, Case{2, 1.0f, true, 100}, Case{2, 0.0f, false, 0}}) {
        SchematicData data = Schematic(c.layout, c.fraction);
        data.noFraction = c.barHidden;
        const int32_t id = c.layout == 1 ? 175 : 174;
        // Cleared first, so the invalidation seen below comes from this run.
        ClearInvalidated();
        Run(data);
        EXPECT_EQ(LabelOf(id), "300 m");
        EXPECT_EQ(Lower(id).IsBarHidden(), c.barHidden);
        EXPECT_EQ(Lower(id).GetBarPercent(), c.percent) << c.fraction;
        EXPECT_TRUE(IsInvalidated(id));
    }
}

TEST_F(SchematicFillersTest, DestinationReachedPictureGetsNoTextAndLeavesTheOthersTexts) {
    // A value the run must not overwrite: layout 0 shows 176, and the fraction 0.9 must not reach
    // the bar of 175.
    Lower(175).SetBarPercent(40);
    Run(Schematic(0, 0.9f));
    EXPECT_EQ(LabelOf(175), "old distance");
    EXPECT_EQ(LabelOf(174), "old distance");
    EXPECT_EQ(Lower(175).GetBarPercent(), 40);
}

TEST_F(SchematicFillersTest, NoLowerPictureHidesAllThreeAndTheUpperFollowsItsFlag) {
    // Hidden first, then shown, so the second pass proves that the filler also brings the upper
    // picture back.
    for (bool upperHidden : {true, false}) {
        SchematicData data = Schematic(2);
        data.noPicture = true;
        data.noSecondPicture = upperHidden;
        Run(data);
        EXPECT_EQ(Pictures(), upperHidden ? "i i i i" : "- i i i");
        EXPECT_EQ(LabelOf(174), "old distance");
    }
}

// The layout is judged after the lower pictures are hidden, so a value of 3 leaves none of them
// visible while the upper one stays.
TEST_F(SchematicFillersTest, BadLayoutFailsAfterTheLowerPicturesWereHidden) {
    Run(Schematic(3));
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{"CSchematicFillerCmd::Do(): The layout coming from the Navlib is not right.\n",
                                        kSchematicCaught}));
    EXPECT_EQ(Pictures(), "- i i i");
}

TEST_F(SchematicFillersTest, OutsideTheNavigationViewOrWithoutDataThePicturesKeepTheirState) {
    for (int32_t mode : {1, 2}) {
        SetMapMode(mode);
        Run(Schematic(2));
    }
    SetMapMode(0);
    RunOnce(new CSchematicFillerCmd(kSchematicArea, Scripted<SchematicData>()));
    EXPECT_EQ(Pictures(), "- - - -");
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(SchematicFillersTest, MissingPictureOrMapIsLoggedBeforeAnyPictureChanges) {
    const char* const missing =
        "CSchematicFillerCmd::Do(): The upper schematic or at least one of the object for the lower schematic does "
        "not exist.\n";
    const std::pair<int32_t, const char*> cases[] = {
        {174, missing}, {175, missing}, {176, missing}, {177, missing},
        {kMap, "CSchematicFillerCmd::Do: The map object pointer is NULL.\n"}};
    // Removals add up, as nothing is put back. By the last case the four pictures are gone too,
    // yet the map error is logged, so the map is checked first.
    for (const auto& [removed, error] : cases) {
        Remove(removed);
        errors.Clear();
        const std::string before = Snapshot();
        Run(Schematic(1));
        EXPECT_EQ(errors.Errors(), (std::vector<std::string>{error, kSchematicCaught})) << removed;
        EXPECT_EQ(Snapshot(), before) << removed;
    }
}

TEST_F(SchematicFillersTest, ScrollingModeFillerHandsTheMapThePointInFixedPointAndLeaves) {
    MapCenterPointData point;
    point.valid = true;
    point.x = 239;
    point.y = 126;
    RunOnce(new CScrollingModeFillerCmd(kMap, Scripted(point)));
    // Whole pixels become 16.16 fixed point: 239 << 16 is 15663104. The run without a record then
    // resets both coordinates to 0.
    EXPECT_EQ(Map().GetFocusX(), 239 << 16);
    EXPECT_EQ(Map().GetFocusY(), 126 << 16);
    RunOnce(new CScrollingModeFillerCmd(kMap, Scripted<CScrollingModeData>()));
    EXPECT_EQ(Map().GetFocusX(), 0);
    EXPECT_EQ(Map().GetFocusY(), 0);
    EXPECT_TRUE(Handler().GetCommands(CGUICommandHandler::Queue::Working).empty());
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(SchematicFillersTest, ScrollingModeFillerWithoutMapOrFormatterIsLoggedAndCaught) {
    const std::vector<std::string> expected = {
        "CScrollingModeFillerCmd::Do: Map point is NULL or Route button point in Toolbox is NULL or formatter is "
        "NULL.\n",
        "An Exception is caught in CScrollingModeFillerCmd::Do: Something bad happened.\n"};
    // Both causes share one message, so the log is cleared in between to check them separately.
    RunOnce(new CScrollingModeFillerCmd(kMap, nullptr));
    EXPECT_EQ(errors.Errors(), expected);
    errors.Clear();
    Remove(kMap);
    RunOnce(new CScrollingModeFillerCmd(kMap, Scripted<CScrollingModeData>()));
    EXPECT_EQ(errors.Errors(), expected);
}

TEST_F(SchematicFillersTest, PopupFillerFillsNothingAndRetiresOnceItsPopupHasGone) {
    AddPlain(160);
    auto formatter = Scripted<SchematicData>();
    // Taken before the formatter moves into the filler, and valid just as long as the filler
    // lives; Calls is therefore read before the last run.
    auto* scripted = formatter.get();
    int deletions = 0;
    auto* filler = new CountedPopupFiller(std::move(formatter), deletions);
    // Auto update keeps the command alive after a run, which lets the same pointer be queued
    // again. Once the popup is removed, the next run deletes the filler, and the pointer must not
    // be used after that.
    filler->SetAutoUpdate(true);
    RunOnce(filler);
    RunOnce(filler);
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(scripted->Calls(), 0);
    Remove(160);
    RunOnce(filler);
    EXPECT_EQ(deletions, 1);
}

}  // namespace
