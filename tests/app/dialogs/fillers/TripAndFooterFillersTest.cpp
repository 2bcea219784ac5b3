/*
 * Runs the fillers of the trip indicator, the street lines of the intersection footer and the
 * volume bar on the fixture's map screen. The tests script a record, run a filler once with it and
 * read back visibility, text and layout. The trip and street fillers act only in the navigation
 * view, so their fixtures set that mode in SetUp and the tests of the other modes expect untouched
 * widgets. Hiding a line or an info also moves what is stacked around it, which is why several
 * tests compare heights and offsets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls/buttons/CNavGenericButtonToggle.h"
#include "app/controls/fields/CNavInfo.h"
#include "app/controls/guidance/CNavIntersection.h"
#include "app/controls/volume/CNavVolume.h"
#include "app/dialogs/fillers/CFromStreetFooterFillerCmd.h"
#include "app/dialogs/fillers/CToStreetFooterFillerCmd.h"
#include "app/dialogs/fillers/CTripIndicatorFillerCmd.h"
#include "gui/framework/CGUIText.h"
#include "app/dialogs/fillers/CVolumeFillerCmd.h"
#include "app/formatters/map/RouteOverviewFormatters.h"
#include "app/formatters/status/StatusBarFormatters.h"
#include "app/formatters/text/CStreetNameFormatter.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "tests/app/dialogs/fillers/MapScreenFixture.h"

namespace {

using mapscreentest::MapScreenTest;

// The indicator's first info is the record's second half.
TripIndicatorData TripRecord(bool hidden, bool distanceHidden, bool arrivalHidden, const char* time = "14:05",
                             const char* dayHalf = " ") {
    TripIndicatorData data;
    // Keeps the second info on the screen hidden, which leaves its old texts in place.
    data.first.hidden = true;
    data.second.hidden = hidden;
    // A true flag hides a line: this one the distance, beforeD the arrival. textA and textB are
    // shown joined as "12 km", textD and textE as the time and its day half.
    data.second.second = distanceHidden;
    data.second.textA = CGUIString("12");
    data.second.textB = CGUIString("km");
    data.second.beforeC = true;
    data.second.beforeD = arrivalHidden;
    data.second.textD = CGUIString(time);
    data.second.textE = CGUIString(dayHalf);
    return data;
}

// A noData of 1 hides the line and the text is not taken over; 0 shows the line with the text.
StreetNameData StreetNameRecord(const char* text, int32_t noData) {
    StreetNameData data;
    data.text = CGUIString(text);
    data.noData = noData;
    return data;
}

class TripIndicatorFillerTest : public MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        SetMapMode(CNavMap::kNavigationView);
    }
    // The index has to exist, because the child is dereferenced at once. A child of another type
    // makes the reference cast throw std::bad_cast, so the test fails there.
    CNavInfo& Info(int32_t index) {
        return dynamic_cast<CNavInfo&>(*static_cast<CGUICompositeObject&>(Obj(kTripIndicator)).GetChild(index));
    }
    // In an info, child 1 is the distance line and child 2 the arrival line.
    std::string LineText(int32_t info, int32_t line) {
        auto* field = dynamic_cast<CGUITextField*>(Info(info).GetChild(line));
        return field->GetLabel()->GetTextString().GetUtf8();
    }
    CGUIObject& Line(int32_t info, int32_t line) { return *Info(info).GetChild(line); }
    void Run(TripIndicatorData record) {
        RunOnce(new CTripIndicatorFillerCmd(kTripIndicator, Scripted(std::move(record))));
    }
};

TEST_F(TripIndicatorFillerTest, ShowsDistanceAndArrivalWithTheDayHalfOnlyInTwelveHourMode) {
    // A day half of a single space adds nothing, so "14:05" is expected without a trailing space,
    // while "PM" is appended after one space.
    struct Case {
        const char* time;
        const char* dayHalf;
        const char* shown;
    } const cases[] = {{"14:05", " ", "14:05"}, {"2:05", "PM", "2:05 PM"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Run(TripRecord(false, false, false, c.time, c.dayHalf));
        EXPECT_EQ(Flags(kTripIndicator), "-");
        EXPECT_FALSE(Info(0).IsInvisible());
        EXPECT_EQ(LineText(0, 1), "12 km");
        EXPECT_EQ(LineText(0, 2), c.shown);
        // The second info stays hidden, its header shows with the first info.
        EXPECT_TRUE(Info(1).IsInvisible());
        EXPECT_FALSE(Info(1).GetHeader()->IsInvisible());
        EXPECT_EQ(LineText(1, 1), "old next distance");
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(TripIndicatorFillerTest, DistanceSettingOffHidesTheIndicatorAndOnShowsItAgain) {
    Run(TripRecord(true, true, true));
    EXPECT_TRUE(Obj(kTripIndicator).IsInvisible());
    EXPECT_TRUE(Info(0).IsInvisible());
    EXPECT_TRUE(Info(1).GetHeader()->IsInvisible());
    EXPECT_EQ(LineText(0, 1), "old distance");
    // The speed field below moves up into the indicator's room.
    EXPECT_EQ(Obj(kSpeedField).GetRelativeY(), 0);

    // Runs on the screen that the first record left hidden, so it shows that the filler brings the
    // indicator back and that the speed field moves down from offset 0 again.
    Run(TripRecord(false, false, false));
    EXPECT_FALSE(Obj(kTripIndicator).IsInvisible());
    EXPECT_FALSE(Info(0).IsInvisible());
    EXPECT_EQ(LineText(0, 1), "12 km");
    EXPECT_GT(Obj(kSpeedField).GetRelativeY(), 0);
}

TEST_F(TripIndicatorFillerTest, AHiddenLineRestacksTheInfoAndBothHiddenHideIt) {
    Run(TripRecord(false, false, false));
    // Measured after a full run, so that two layouts made by the filler are compared and not the
    // fixture's initial one.
    const int32_t arrivalBelowDistance = Line(0, 2).GetRelativeY();
    Run(TripRecord(false, true, false));
    EXPECT_TRUE(Line(0, 1).IsInvisible());
    EXPECT_LT(Line(0, 2).GetRelativeY(), arrivalBelowDistance);

    // The record itself is not marked hidden here: two hidden lines are enough to hide the info
    // and the header.
    Run(TripRecord(false, true, true));
    EXPECT_TRUE(Info(0).IsInvisible());
    EXPECT_TRUE(Info(1).GetHeader()->IsInvisible());
}

TEST_F(TripIndicatorFillerTest, OutsideTheNavigationViewNothingChanges) {
    for (int32_t mode : {1, 2}) {
        SetMapMode(mode);
        // In the navigation view this record would hide the indicator, so the unchanged flags show
        // that the run did nothing.
        Run(TripRecord(true, true, true));
        EXPECT_EQ(Flags(kTripIndicator), "-") << mode;
        EXPECT_EQ(LineText(0, 1), "old distance");
    }
}

TEST_F(TripIndicatorFillerTest, BrokenScreensAreLoggedAndLeftAlone) {
    // The line is taken from the second info, while the record asks to hide the indicator through
    // the first. The run still fails and the indicator keeps its flags, so the lines of both infos
    // are checked before anything changes.
    CGUIObject* removedLine = &Line(1, 2);
    Info(1).RemoveObject(removedLine);
    delete removedLine;
    Run(TripRecord(true, true, true));
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{
                  "CTripIndicatorFillerCmd::Do(), one of the infos within the total or next infos does not exist.\n",
                  "An Exception is caught in CTripIndicatorFillerCmd::Do: Something bad happened.\n"}));
    EXPECT_EQ(Flags(kTripIndicator), "-");

    errors.Clear();
    // The line removed above is still missing, so the map error coming first shows that the map is
    // looked up before the infos.
    Remove(kMap);
    Run(TripRecord(true, true, true));
    EXPECT_EQ(errors.Errors().front(), "CTripIndicatorFillerCmd::Do: The map object pointer is NULL.\n");
}

class StreetFooterFillerTest : public MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        SetMapMode(CNavMap::kNavigationView);
    }
    // Found through the parent of the lower street line, so it works only while that line sits in
    // its footer.
    CNavIntersection& Footer() { return dynamic_cast<CNavIntersection&>(*Obj(kToStreetLine).GetParent()); }
    void RunTo(StreetNameData record) {
        RunOnce(new CToStreetFooterFillerCmd(kToStreetLine, Scripted(std::move(record))));
    }
};

TEST_F(StreetFooterFillerTest, SameVisibilityOnlyReplacesTheTextAndAChangeRelaysTheFooter) {
    // The height with both lines; the footer has to return to it after it has collapsed to 0.
    const int32_t height = Footer().GetHeight();
    RunTo(StreetNameRecord("Main Street", 0));
    EXPECT_EQ(LabelOf(kToStreetLine), "Main Street");
    EXPECT_EQ(Footer().GetHeight(), height);

    // Without the lower line the footer disappears; back again, it has its two lines.
    RunTo(StreetNameRecord("ignored", 1));
    EXPECT_TRUE(Obj(kToStreetLine).IsInvisible());
    EXPECT_TRUE(Footer().IsInvisible());
    EXPECT_EQ(Footer().GetHeight(), 0);
    EXPECT_EQ(LabelOf(kToStreetLine), "Main Street");

    RunTo(StreetNameRecord("High Street", 0));
    EXPECT_FALSE(Footer().IsInvisible());
    EXPECT_EQ(Footer().GetHeight(), height);
    EXPECT_EQ(LabelOf(kToStreetLine), "High Street");
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(StreetFooterFillerTest, FromStreetLineKeepsAnEmptyTextVisible) {
    // Only noData decides about hiding: an empty text with noData 0 replaces the old text and
    // leaves an empty, visible line.
    RunOnce(new CFromStreetFooterFillerCmd(kFromStreetLine, Scripted(StreetNameRecord("", 0))));
    EXPECT_EQ(Flags(kFromStreetLine), "-");
    EXPECT_EQ(LabelOf(kFromStreetLine), "");
}

TEST_F(StreetFooterFillerTest, BothFootersAreUntouchedOutsideTheNavigationView) {
    for (int32_t mode : {1, 2}) {
        SetMapMode(mode);
        RunTo(StreetNameRecord("x", 1));
        RunOnce(new CFromStreetFooterFillerCmd(kFromStreetLine, Scripted(StreetNameRecord("y", 1))));
        EXPECT_EQ(Flags(kToStreetLine), "-");
        EXPECT_EQ(Flags(kFromStreetLine), "-");
        EXPECT_EQ(LabelOf(kToStreetLine), "old to");
        EXPECT_EQ(LabelOf(kFromStreetLine), "old from");
    }
}

TEST_F(StreetFooterFillerTest, FooterOutsideAStackingAreaFailsBeforeChangingAnything) {
    CNavIntersection& footer = Footer();
    // Moves the footer from its stacking area to the root. The line keeps its footer, so the
    // footer's own parent is the only thing that does not fit.
    footer.GetParent()->RemoveObject(&footer);
    root->AddObject(&footer);
    // Hiding the line changes the footer's height and so needs the stacking area. The flags stay
    // as they were because the parent is checked before the line is hidden.
    RunTo(StreetNameRecord("x", 1));
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{
                  "CToStreetFooterFillerCmd::Do: The Intersection has no stacking parent.\n",
                  "An Exception is caught in CToStreetFooterFillerCmd::Do: Something bad happened.\n"}));
    EXPECT_EQ(Flags(kToStreetLine), "-");

    // The text of a line that stays visible needs no stacking area.
    errors.Clear();
    RunTo(StreetNameRecord("Main Street", 0));
    EXPECT_EQ(LabelOf(kToStreetLine), "Main Street");
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(StreetFooterFillerTest, LineOutsideAFooterIsAnError) {
    // The area goes first, so that the lone field created below is the one found under the id of
    // the street line.
    CGUICompositeObject* area = Footer().GetParent();
    area->GetParent()->RemoveObject(area);
    delete area;
    // Positions and sizes are 16.16 fixed-point numbers, so 1 << 20 is 16 pixels. The field joins
    // the root through its parent argument.
    new CGUITextField(0, 0, 1 << 20, 1 << 20, CGUIString("alone"), root.get(), kFromStreetLine, 0);
    RunOnce(new CFromStreetFooterFillerCmd(kFromStreetLine, Scripted(StreetNameRecord("x", 0))));
    EXPECT_EQ(errors.Errors().front(),
              "CFromStreetFooterFillerCmd::Do: The parent Intersection pointer does not exist.\n");
    EXPECT_EQ(LabelOf(kFromStreetLine), "alone");
}

class VolumeFillerTest : public MapScreenTest {
protected:
    CNavVolume& Bar() { return dynamic_cast<CNavVolume&>(Obj(kVolumeBar)); }
    static VolumeState Volume(int16_t percent, bool muted) {
        VolumeState state;
        state.volume = percent;
        state.muted = muted;
        return state;
    }
};

// The bar has 7 levels and the level is volume * 7 / 100, rounded up: 50 gives 3.5 and so 4, 14
// gives 0.98 and so 1, 15 gives 1.05 and so 2. Even a volume of 1 lights one level; only 0 gives
// level 0.
TEST_F(VolumeFillerTest, LevelIsTheVolumeOnTheBarRoundedUpAndTheMuteStateFollows) {
    struct Case {
        int16_t volume;
        bool muted;
        int32_t level;
    } const cases[] = {{50, false, 4}, {0, true, 0}, {100, false, 7}, {14, false, 1}, {15, true, 2}, {1, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        RunOnce(new CVolumeFillerCmd(kVolumeBar, Scripted(Volume(c.volume, c.muted))));
        EXPECT_EQ(Bar().GetLevel(), c.level);
        EXPECT_EQ(Bar().IsMuted(), c.muted);
    }
}

TEST_F(VolumeFillerTest, VolumeBeyondTheBarLeavesTheLevel) {
    RunOnce(new CVolumeFillerCmd(kVolumeBar, Scripted(Volume(50, false))));
    // 120 percent would be 8.4, more than the 7 levels, so the bar keeps the 4 from the run
    // before. The mute state is still taken over.
    RunOnce(new CVolumeFillerCmd(kVolumeBar, Scripted(Volume(120, true))));
    EXPECT_EQ(Bar().GetLevel(), 4);
    EXPECT_TRUE(Bar().IsMuted());
}

TEST_F(VolumeFillerTest, BarWithoutMuteToggleIsAnError) {
    // A volume bar created alone has no mute toggle. Muting is requested, yet the run ends with an
    // error and the level stays at 0.
    auto* bare = new CNavVolume();
    bare->SetID(806);
    root->AddObject(bare);
    RunOnce(new CVolumeFillerCmd(806, Scripted(Volume(50, true))));
    EXPECT_EQ(errors.Errors(), (std::vector<std::string>{
                                   "CVolumeFillerCmd::Do: The volume bar has no mute toggle.\n",
                                   "An Exception is caught in CVolumeFillerCmd::Do: Something bad happened.\n"}));
    EXPECT_EQ(bare->GetLevel(), 0);
}

}  // namespace
