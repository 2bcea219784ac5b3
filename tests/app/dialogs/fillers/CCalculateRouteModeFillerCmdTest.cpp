/*
 * Runs the filler of the route calculation panel on a prepared map screen and checks what it
 * leaves on the controls, the map and the error log. The record comes from a scripted formatter,
 * and the builders derive the calculating and starting states from one ready route. SetUp()
 * chooses map mode 2, a drawer and a plan of two targets, and single tests change one of these to
 * see the filler hold back. Flags() writes a control's state as letters: "i" invisible, "d"
 * disabled, "g" grayed, and "-" for none of them.
 */
#include "app/dialogs/fillers/CCalculateRouteModeFillerCmd.h"

#include <gtest/gtest.h>

#include "app/controls/containers/CNavRollMenu.h"
#include "app/formatters/map/RouteOverviewFormatters.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUITextField.h"
#include "tests/app/dialogs/fillers/MapScreenFixture.h"

namespace {

using mapscreentest::MakeAddressTarget;
using mapscreentest::MapScreenTest;

// A route of 12,5 km ready to start, arriving at 14:05 in 24-hour mode, for a plan of two.
CalculateRouteModeData ReadyRoute() {
    CalculateRouteModeData data;
    data.centreX = 100;
    data.centreY = 50;
    data.lengthValue = CGUIString("12,5");
    data.lengthUnit = CGUIString("km");
    data.duration = CGUIString("20min");
    data.arrivalTime = CGUIString("14:05");
    // A single blank, not an empty text, stands for 24-hour mode. The arrival line appends this
    // field only if it is longer than one character, so the blank adds nothing to "14:05".
    data.amPm = CGUIString(" ");
    data.stopsText = CGUIString("T964 1");
    return data;
}

CalculateRouteModeData Calculating() {
    // The texts of the ready route stay in the record. What disappears from the screen is
    // therefore due to the flags and not to empty texts.
    CalculateRouteModeData data = ReadyRoute();
    data.calculating = data.calculatingToo = true;
    data.startDisabled = data.hideLength = data.hideLength2 = data.hideDuration = data.hideArrival = true;
    return data;
}

CalculateRouteModeData ReadyToStart() {
    CalculateRouteModeData data = ReadyRoute();
    // The one difference from ReadyRoute(). The tests of the automatic start use this record
    // together with the route mode flag.
    data.moving = true;
    return data;
}

class CalculateRouteModeFillerTest : public MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        // The base set-up has to come first, because these calls change the screen it builds. Of
        // the modes 0, 1 and 2 used in the tests, 2 is the one in which the filler does its work.
        SetMapMode(2);
        UseDrawer(false);
        UsePlanOf(2);
    }
    // A filler that stays after its run (as an auto-updated one does), owned by the handler.
    CCalculateRouteModeFillerCmd* KeptFiller(std::unique_ptr<CFormatter> formatter) {
        auto* filler = new CCalculateRouteModeFillerCmd(kCalcPanel, std::move(formatter));
        // Without auto-update the filler would be gone after its first run, and the pointer
        // returned here could not be used for a second one.
        filler->SetAutoUpdate(true);
        return filler;
    }
    // Makes a new filler with one record for each call, so only the screen carries state from one
    // run to the next. Constructing the filler also sets the route result status to 8, and a test
    // that needs another status cannot use this helper.
    void Run(CalculateRouteModeData data) {
        RunOnce(new CCalculateRouteModeFillerCmd(kCalcPanel, Scripted(std::move(data))));
    }
    // The calculation controls as the filler leaves them, "22 152 154 661 940 941 942 943".
    std::string CalculationControls() {
        std::string flags;
        // The ids are listed in the order of the expected strings. "g g g i i i i i" thus means
        // that 22, 152 and 154 are grayed and that 661 and 940 to 943 are hidden.
        for (int32_t id : {22, 152, 154, 661, 940, 941, 942, 943}) flags += (flags.empty() ? "" : " ") + Flags(id);
        return flags;
    }
    // The state a previous calculation left: controls grayed and hidden, 150 off.
    void LeaveCalculationState() {
        for (int32_t id : {22, 152, 154}) Obj(id).SetGrayedOut(true);
        for (int32_t id : {661, 940, 941, 942, 943}) Obj(id).SetInvisible(true);
        Obj(150).SetDisabled(true);
        Obj(150).SetGrayedOut(true);
        // Disabled but not grayed, unlike 150. A button the filler left alone then reads "d",
        // while one it disabled itself reads "gd".
        Obj(kStartButton).SetDisabled(true);
    }
};

TEST_F(CalculateRouteModeFillerTest, ConstructionSetsTheRouteResultStatusToDelivered) {
    SetRouteResultStatus(3);
    // The formatter has no record to give, so the status 8 cannot come from route data.
    RunOnce(new CCalculateRouteModeFillerCmd(kCalcPanel, Scripted<CalculateRouteModeData>()));
    EXPECT_EQ(controller->GetRouteResultStatus(), 8);
}

TEST_F(CalculateRouteModeFillerTest, OutsideTheCalculateRouteModeOrWithoutDrawerNothingIsTouched) {
    for (int32_t mode : {0, 1}) {
        SetMapMode(mode);
        const std::string before = Snapshot();
        // This record would gray, hide and lock controls all over the panel. An equal snapshot
        // therefore shows that the filler stopped before using it.
        Run(Calculating());
        EXPECT_EQ(Snapshot(), before) << mode;
    }
    SetMapMode(2);
    // The mode is right again and just the drawer is missing. That counts as a normal case:
    // nothing changes and nothing is logged.
    mapControl->SetRouteCalculationDrawer(nullptr);
    const std::string before = Snapshot();
    Run(Calculating());
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(CalculateRouteModeFillerTest, DuringACalculationTheScreenIsLockedAndTheStatusLineSaysSo) {
    UseDrawer(true);
    // Control 150 and the map's input flag start out opposite to the expected result, so the run
    // has to change both of them.
    Obj(150).SetDisabled(true);
    Map().SetCalcModeInput(true);
    Run(Calculating());
    EXPECT_EQ(Flags(kStartButton), "g");
    EXPECT_EQ(CalculationControls(), "g g g i i i i i");
    EXPECT_FALSE(Map().GetCalcModeInput());
    EXPECT_EQ(Flags(kRouteInfo), "id");
    EXPECT_EQ(Flags(kAddressBlock), "i");
    // The drawer in calculation mode enables 150.
    EXPECT_EQ(Flags(150), "-");
    EXPECT_EQ(Flags(kStatusLine), "-");
    EXPECT_EQ(LabelOf(kStatusLine), "T969");
    // The map keeps its focus shifted left by 16 bits: the record's 100 becomes 6553600 and its 50
    // becomes 3276800.
    EXPECT_EQ(Map().GetFocusX(), 100 << 16);
    EXPECT_EQ(Map().GetFocusY(), 50 << 16);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(CalculateRouteModeFillerTest, CalculatingTextOnlyWhileTheRouteIsDeliveredAndThePlanHasTargets) {
    struct Case {
        int32_t status;
        int targets;
        bool shown;
    };
    // The first row meets both conditions. Rows two and three have targets but the wrong status,
    // and the last has the right status but no target.
    for (const Case c : {Case{8, 1, true}, Case{6, 2, false}, Case{0, 2, false}, Case{8, 0, false}}) {
        UsePlanOf(c.targets);
        // Shown again before each case, since an earlier case may have hidden the line.
        Obj(kStatusLine).SetInvisible(false);
        auto* filler = new CCalculateRouteModeFillerCmd(kCalcPanel, Scripted(Calculating()));
        // Must follow the construction, which sets the status to 8. Set any earlier, the value
        // would be overwritten and each case would run with 8.
        SetRouteResultStatus(c.status);
        RunOnce(filler);
        EXPECT_EQ(Flags(kStatusLine), c.shown ? "-" : "i") << c.status << " " << c.targets;
    }
}

TEST_F(CalculateRouteModeFillerTest, ReadyRouteFillsThePanelAndReleasesTheControls) {
    // Starts from controls that are grayed, hidden or disabled, so the "-" results below prove
    // that the filler released them.
    LeaveCalculationState();
    Run(ReadyRoute());
    EXPECT_EQ(Flags(kStartButton), "-");
    EXPECT_EQ(Flags(150), "-");
    EXPECT_EQ(CalculationControls(), "- - - - - - - -");
    EXPECT_TRUE(Map().GetCalcModeInput());
    // The information block is visible but stays disabled, in contrast to "id" during a
    // calculation.
    EXPECT_EQ(Flags(kRouteInfo), "d");
    EXPECT_EQ(FirstTextOf(DistanceLine()), "12,5");
    EXPECT_EQ(SecondTextOf(DistanceLine()), "km");
    EXPECT_EQ(FirstTextOf(ArrivalLine()), "14:05");
    EXPECT_EQ(Flags(kStatusLine), "-");
    EXPECT_EQ(LabelOf(kStatusLine), "T964 1");
    // The route mode flag is clear: no address.
    EXPECT_EQ(Flags(kAddressBlock), "i");
    EXPECT_EQ(LabelOf(kFirstDestLine), "old first");
}

TEST_F(CalculateRouteModeFillerTest, WithTheMapScreensFormatterTheStatusLineCountsTheStops) {
    // Runs the real formatter on the plan itself instead of a scripted record. The plan of two has
    // to give the count 1 in the status line.
    UsePlanOf(2).totalLength = 12500;
    RunOnce(new CCalculateRouteModeFillerCmd(kCalcPanel, std::make_unique<CCalculateRouteModeFormatter>()));
    EXPECT_EQ(LabelOf(kStatusLine), "T964 1");
    EXPECT_EQ(Flags(kStatusLine), "-");
    EXPECT_EQ(Flags(kStartButton), "-");
    // The exact number and unit are the formatter's business; here it is enough that the fixture's
    // old texts were replaced.
    EXPECT_NE(FirstTextOf(DistanceLine()), "old number");
    EXPECT_NE(SecondTextOf(DistanceLine()), "old unit");
}

TEST_F(CalculateRouteModeFillerTest, ArrivalLineAddsTheDayHalfOnlyWhenItIsMoreThanOneCharacter) {
    // Both the blank (one character) and the empty text leave "14:05" unchanged. "PM" has two
    // characters and is appended after a blank, giving "14:05 PM".
    const std::pair<const char*, const char*> cases[] = {{" ", "14:05"}, {"PM", "14:05 PM"}, {"", "14:05"}};
    for (const auto& [half, shown] : cases) {
        CalculateRouteModeData data = ReadyRoute();
        data.amPm = CGUIString(half);
        Run(data);
        EXPECT_EQ(FirstTextOf(ArrivalLine()), shown) << '"' << half << '"';
    }
}

TEST_F(CalculateRouteModeFillerTest, NoRouteDisablesTheStartButtonAndHidesTheInformation) {
    CalculateRouteModeData data = ReadyRoute();
    data.noRoute = data.startDisabled = true;
    data.hideLength = data.hideLength2 = data.hideArrival = true;
    // Disabled beforehand to show that a run without a route does not release 150, whereas a ready
    // route does.
    Obj(150).SetDisabled(true);
    Run(data);
    EXPECT_EQ(Flags(kStartButton), "gd");
    EXPECT_EQ(Flags(150), "d");
    EXPECT_EQ(Flags(kRouteInfo), "id");
}

TEST_F(CalculateRouteModeFillerTest, BothLinesHiddenHideTheInformationBlock) {
    CalculateRouteModeData data = ReadyRoute();
    // Of the two length flags just `hideLength2` is set. Together with `hideArrival` it is enough
    // to hide the block, and the distance line keeps its old text although the record holds
    // "12,5".
    data.hideLength2 = data.hideArrival = true;
    Run(data);
    EXPECT_EQ(Flags(kRouteInfo), "id");
    EXPECT_EQ(FirstTextOf(DistanceLine()), "old number");
}

TEST_F(CalculateRouteModeFillerTest, RouteModeFlagStartsNavigationByClickingTheStartButtonOnEveryRun) {
    static_cast<CGUIButton&>(Obj(kStartButton)).SetCommand(probe.Make("start navigation"));
    SetRouteModeFlag(true);
    LeaveCalculationState();
    Map().SetCalcModeInput(false);
    auto owned = Scripted<CalculateRouteModeData>();
    // A sticky record is given out on each run, which the kept filler needs because it asks its
    // formatter again every time.
    owned->SetSticky(ReadyToStart());
    // Taken before the move so that the record can be exchanged later. It stays valid as long as
    // the kept filler holds the formatter.
    auto* scripted = owned.get();
    CCalculateRouteModeFillerCmd* filler = KeptFiller(std::move(owned));
    RunOnce(filler);
    // The start is a click on the button: it queues the button's command rather than running it.
    // The handler therefore has to process its queue before the runs are counted.
    EXPECT_EQ(Queued(), std::vector<std::string>{"start navigation"});
    EXPECT_TRUE(filler->HasStarted());
    EXPECT_EQ(CalculationControls(), "- - - - - - - -");
    EXPECT_TRUE(Map().GetCalcModeInput());
    // The panel is not filled: the start button keeps its state.
    EXPECT_EQ(Flags(kStartButton), "d");
    EXPECT_EQ(FirstTextOf(DistanceLine()), "old number");
    // The flag set: the address is shown rather than the stops.
    EXPECT_EQ(Flags(kAddressBlock), "-");
    EXPECT_EQ(Flags(kStatusLine), "i");

    Handler().Process();
    // The same filler clicks again on its second run, although it has already started. With one
    // run processed after each click the count reaches 2.
    RunOnce(filler);
    Handler().Process();
    EXPECT_EQ(probe.Runs("start navigation"), 2);

    // Once started the filler leaves the panel alone, also without the flag.
    SetRouteModeFlag(false);
    // A new filler would fill the panel from this record and release the start button. The one
    // that has started ignores it, so the "d" and the old number remain.
    scripted->SetSticky(ReadyRoute());
    RunOnce(filler);
    EXPECT_EQ(Flags(kStartButton), "d");
    EXPECT_EQ(FirstTextOf(DistanceLine()), "old number");
}

TEST_F(CalculateRouteModeFillerTest, OpenDialogOrRollMenuHoldsTheAutomaticStartBack) {
    static_cast<CGUIButton&>(Obj(kStartButton)).SetCommand(probe.Make("start navigation"));
    SetRouteModeFlag(true);
    UsePlan({MakeAddressTarget(), MakeAddressTarget({{5, L"Munich"}, {8, L"Main Street"}})});
    // The mere presence of an object with id 357, 303 or 427 holds the start back, and so does an
    // open roll menu. The menu comes last and is not closed again, so the other three are tried
    // while it is still shut.
    for (int32_t blocker : {357, 303, 427, int32_t{kRollMenu}}) {
        if (blocker == kRollMenu) {
            static_cast<CNavRollMenu&>(Obj(kRollMenu)).Open();
        } else {
            AddPlain(blocker);
        }
        // Set again in each round, so the "d" expected below shows that the filler neither started
        // nor filled the panel.
        Obj(kStartButton).SetDisabled(true);
        Obj(kFirstDestLine).SetInvisible(false);
        Run(ReadyToStart());
        EXPECT_TRUE(Queued().empty()) << blocker;
        EXPECT_EQ(Flags(kStartButton), "d") << blocker;
        EXPECT_EQ(Flags(kAddressBlock), "-") << blocker;
        // Holding back the start does not stop the address: the last target's item 8 goes to the
        // first line and its item 5 to the second.
        EXPECT_EQ(LabelOf(kFirstDestLine), "Main Street") << blocker;
        EXPECT_EQ(LabelOf(kSecondDestLine), "Munich") << blocker;
        if (blocker != kRollMenu) Remove(blocker);
    }
}

TEST_F(CalculateRouteModeFillerTest, DestinationLinesFromTheLastTargetsAddressItems) {
    struct Case {
        std::map<int, std::wstring> items;
        const char* first;
        const char* second;
    };
    // Item 6 takes the first line alone and empties the second. Otherwise 15 or 16 is put before
    // the street with a blank, where item 8 goes before 9: "Cafe", "Side Road" and "Main Street"
    // give "Cafe Main Street". An empty item 15 adds no blank. The second line takes 5 or 12, but
    // a lone 5 moves up to the first. Without either of them the second line keeps its text.
    const Case cases[] = {
        {{{5, L"Munich"}}, "Munich", ""},
        {{{6, L"11.5 / 48.1"}, {5, L"Munich"}, {12, L"Bavaria"}}, "11.5 / 48.1", ""},
        {{{12, L"Bavaria"}, {8, L"Main Street"}}, "Main Street", "Bavaria"},
        {{{15, L"Cafe"}, {9, L"Side Road"}, {8, L"Main Street"}, {5, L"Munich"}}, "Cafe Main Street", "Munich"},
        {{{16, L"Hotel"}}, "Hotel ", "old second"},
        {{{15, L""}, {9, L"Side Road"}}, "Side Road", "old second"},
        {{}, "", "old second"},
    };
    SetRouteModeFlag(true);
    for (const Case& c : cases) {
        // Some rows leave the second line alone, so it needs a known text before each run.
        // Otherwise the result of the previous row would still be there.
        static_cast<CGUITextField&>(Obj(kSecondDestLine)).SetLabelText(CGUIString("old second"));
        // The first target's "Start" appears in none of the expected texts, which shows that the
        // lines come from the last target.
        UsePlan({MakeAddressTarget({{5, L"Start"}}), MakeAddressTarget(c.items)});
        Run(ReadyRoute());
        EXPECT_EQ(LabelOf(kFirstDestLine), c.first);
        EXPECT_EQ(LabelOf(kSecondDestLine), c.second);
    }
}

TEST_F(CalculateRouteModeFillerTest, SingleTargetPlanLeavesTheDestinationLines) {
    SetRouteModeFlag(true);
    UsePlan({MakeAddressTarget({{5, L"Munich"}})});
    // With a single target the block is shown, but its two lines are not written.
    Run(ReadyRoute());
    EXPECT_EQ(Flags(kAddressBlock), "-");
    EXPECT_EQ(LabelOf(kFirstDestLine), "old first");
    EXPECT_EQ(LabelOf(kSecondDestLine), "old second");
}

TEST_F(CalculateRouteModeFillerTest, MissingObjectsAreLoggedAndCaughtBeforeAnythingChanges) {
    const char* const caught = "An Exception is caught in CCalculateRouteModeFillerCmd::Do: Something bad happened.\n";
    // Removed one after another, each checked before the ones removed earlier.
    const std::pair<int32_t, const char*> cases[] = {
        {kRollMenu, "CCalculateRouteModeFillerCmd::Do: The roll menu does not exist.\n"},
        {kSecondDestLine, "CCalculateRouteModeFillerCmd::Do: The destination lines do not exist.\n"},
        {kFirstDestLine, "CCalculateRouteModeFillerCmd::Do: The destination lines do not exist.\n"},
        {kAddressBlock, "CCalculateRouteModeFillerCmd::Do: One of the pointers is NULL.\n"},
        {kRouteInfo, "CCalculateRouteModeFillerCmd::Do: One of the pointers is NULL.\n"},
        {kStartButton, "CCalculateRouteModeFillerCmd::Do: One of the pointers is NULL.\n"},
        {kMap, "CCalculateRouteModeFillerCmd::Do: The map object pointer is NULL.\n"},
    };
    UseDrawer(true);
    SetRouteModeFlag(true);
    // With the drawer calculating, a run that got past the checks would enable 150. That gives the
    // snapshot comparison something to notice.
    Obj(150).SetDisabled(true);
    for (const auto& [removed, error] : cases) {
        Remove(removed);
        errors.Clear();
        // Taken after the removal, so the missing object itself does not count as a difference.
        const std::string before = Snapshot();
        Run(ReadyRoute());
        EXPECT_EQ(errors.Errors(), (std::vector<std::string>{error, caught})) << removed;
        EXPECT_EQ(Snapshot(), before) << removed;
    }
}

TEST_F(CalculateRouteModeFillerTest, PanelThatIsNoCompositeAndMissingControlsAreCaught) {
    // Control 943 is looked up separately from the panel's main objects. Its absence gives one
    // message of its own and then the one from the handler of the exception.
    Remove(943);
    Run(ReadyRoute());
    ASSERT_EQ(errors.Errors().size(), 2u);
    EXPECT_EQ(errors.Errors().back(),
              "An Exception is caught in CCalculateRouteModeFillerCmd::Do: Something bad happened.\n");
    errors.Clear();
    Remove(kCalcPanel);
    // An object is found under the panel's id, but it is no composite. As 943 is still missing
    // too, the first message also shows that the panel is checked before its controls.
    AddPlain(kCalcPanel);
    Run(ReadyRoute());
    ASSERT_FALSE(errors.Errors().empty());
    EXPECT_EQ(errors.Errors().front(),
              "CCalculateRouteModeFillerCmd::Do: m_pGUIObject get from the id must be a composite object.\n");
}

TEST_F(CalculateRouteModeFillerTest, FormatterWithoutDataLeavesThePanelAndStatusLine) {
    // The address block is hidden before the record is asked for; nothing else changes.
    Obj(kAddressBlock).SetInvisible(true);
    const std::string before = Snapshot();
    Obj(kAddressBlock).SetInvisible(false);
    RunOnce(new CCalculateRouteModeFillerCmd(kCalcPanel, Scripted<CalculateRouteModeData>()));
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
