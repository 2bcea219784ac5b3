/*
 * Runs CRoutePlanningListFillerCmd against the dialog built in code and checks the rows, scroll
 * arrows, start button, redraw area and error log it leaves. A test first sets the plan with
 * UsePlan or UsePlanOf, then Fill queues a new command and runs one handler pass. Buttons, Ids and
 * ScrollButtons turn the list into short strings to compare. The dialog lasts for the whole test,
 * so a second Fill meets the rows, styles and scroll position the first one left, and many cases
 * rest on that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/buttons/CNavGenericButtonExt.h"
#include "app/controls/lists/CNavScrollBar.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/fillers/CRoutePlanningListFillerCmd.h"
#include "app/formatters/route/CRoutePlanningListFormatter.h"
#include "gui/framework/CGUIImageButton.h"
#include "gui/framework/CGUIText.h"
#include "tests/app/dialogs/fillers/RoutePlanningFixture.h"
#include "app/shell/CFormatter.h"

namespace {

using routeplanningtest::CurrentPositionStop;
using routeplanningtest::Describe;
using routeplanningtest::Stop;
using Strings = std::vector<std::string>;

// Offsets are 16.16 fixed point: Pixels(5) is 5 * 65536 = 327680.
constexpr int32_t Pixels(int32_t value) { return value << 16; }
// The second log line of a failed run. The specific reason comes before it, so the order in the
// expected lists matters.
constexpr char kCaught[] = "CRoutePlanningListFillerCmd::Do: Something bad happened.\n";

// A formatter of another kind: it has no rows to give.
class OtherFormatter final : public CFormatter {
public:
    bool GetData(FormatterRecord&) override { return false; }
};

std::string TextOf(const CGUIText* text) { return text == nullptr ? "<none>" : text->GetTextString().GetUtf8(); }

std::string Images(const CNavGenericButton& button) {
    std::string out;
    for (int32_t image : button.GetIconImages()) out += (out.empty() ? "" : ",") + std::to_string(image);
    return out;
}

class RoutePlanningListFillerTest : public routeplanningtest::RoutePlanningTest {
protected:
    static CRoutePlanningListFillerCmd* Filler() {
        return new CRoutePlanningListFillerCmd(kList, std::make_unique<CRoutePlanningListFormatter>());
    }
    // One pass, no pumping until idle: the state read afterwards is the work of this single run.
    void Fill() { RunOnce(Filler()); }

    // Per button: "ID label|second|third images command", then " grayed" for a grayed
    // button that does not take the focus.
    Strings Buttons() {
        Strings out;
        for (int32_t i = 0; i < List().GetNumberOfEntries(); ++i) {
            CNavGenericButtonExt* button = ButtonAt(i);
            if (button == nullptr) {
                out.push_back("<not a button>");
                continue;
            }
            std::string row = std::to_string(button->GetID()) + " " + TextOf(button->GetLabel()) + "|" +
                              TextOf(button->GetSecondLabel()) + "|" + TextOf(button->GetThirdLabel()) + " " +
                              Images(*button) + " " + Describe(button->GetCommand());
            if (button->IsGrayedOut() && !button->IsFocussable()) row += " grayed";
            // The flags contradict each other when a button is grayed but focusable, or not grayed
            // but unfocusable. No expected row contains " mixed", so either state fails the
            // comparison.
            if (button->IsGrayedOut() != !button->IsFocussable()) row += " mixed";
            out.push_back(row);
        }
        return out;
    }
    Strings Ids() {
        Strings ids;
        // Has no null check, unlike Buttons, so use it just on lists whose entries are all
        // CNavGenericButtonExt.
        for (int32_t i = 0; i < List().GetNumberOfEntries(); ++i) ids.push_back(std::to_string(ButtonAt(i)->GetID()));
        return ids;
    }
    // "up down": "g" grayed, "-" not.
    std::string ScrollButtons() {
        CNavScrollBar* bar = List().GetScrollBar();
        // "g-" is a list at its top with more below, "-g" one at its end, "gg" one that fits the
        // page.
        return std::string(bar->GetUpButton()->IsGrayedOut() ? "g" : "-") + (bar->GetDownButton()->IsGrayedOut() ? "g" : "-");
    }
};

TEST_F(RoutePlanningListFillerTest, EmptyPlanGivesTheFirstButtonAndTheGrayedClosingButton) {
    UsePlan({});
    Fill();
    EXPECT_EQ(Buttons(), (Strings{"1080 0|T338| 492,492,492,492,492 switch 6>99 0",
                                  "1081  |T339| 489,489,489,698,489 switch 6>101 0 grayed"}));
    EXPECT_EQ(ScrollButtons(), "gg");
    EXPECT_EQ(errors.Errors(), Strings{});
}

// Row 0 has ID 1080, images 492 and a dialog switch; row 1 has 1083, images 493 and a route
// planning command carrying its own ID. With stops in the plan the closing button is no longer
// grayed and its text changes from T339 to T44.
TEST_F(RoutePlanningListFillerTest, StopsGetTheirTextsPicturesAndTheShownRowsTheirSwitches) {
    UsePlan({Stop(L"Home"), Stop(L"Office", L"Main Street")});
    Fill();
    EXPECT_EQ(Buttons(), (Strings{"1080 0|Home| 492,492,492,492,492 switch 6>99 0",
                                  "1083 1|Office|Main Street 493,493,493,493,493 route planning 6 1 1083",
                                  "1081  |T44| 489,489,489,698,489 switch 6>101 0"}));
    EXPECT_EQ(ScrollButtons(), "gg");
    // The index label styled by 56's main label; one-line rows' first line by 56's second
    // label, two-line rows' by 57's.
    EXPECT_EQ(ButtonAt(1)->GetLabel()->GetXOffset(), Pixels(5));
    EXPECT_EQ(ButtonAt(1)->GetLabel()->GetHorizontalAlignment(), 2);
    EXPECT_EQ(ButtonAt(0)->GetSecondLabel()->GetXOffset(), Pixels(7));
    uint32_t standard = 0, highlighted = 0, grayed = 0, pressed = 0;
    ButtonAt(0)->GetSecondLabel()->GetTextColors(standard, highlighted, grayed, pressed);
    EXPECT_EQ(pressed, 0x444444u);
    EXPECT_EQ(ButtonAt(1)->GetSecondLabel()->GetXOffset(), Pixels(9));
    // Stamped rows carry no template ID: 57 is still the template.
    EXPECT_EQ(Object(kButtonTemplate)->GetParent()->GetID(), kDialogRoot);
}

// The page holds four rows, and a plan with stops needs one more row than stops. Three stops make
// 4 rows, which fit, so both arrows are gray; four stops make 5, so the down arrow opens.
TEST_F(RoutePlanningListFillerTest, ScrollButtonsGrayAtTheEndsOfTheList) {
    struct Case {
        int stops;
        bool scrollToEnd;
        std::string expected;
    };
    for (const Case& c : {Case{0, false, "gg"}, Case{3, false, "gg"}, Case{4, false, "g-"}, Case{9, false, "g-"},
                          Case{9, true, "-g"}}) {
        SCOPED_TRACE(std::to_string(c.stops) + (c.scrollToEnd ? " at the end" : " at the top"));
        UsePlanOf(c.stops);
        Fill();
        if (c.scrollToEnd) {
            List().ScrollToEntry(-1);
            // Filled again so that the arrows are checked as the filler sets them for the new
            // position.
            Fill();
        }
        EXPECT_EQ(ScrollButtons(), c.expected);
        // The list is shared by the cases and a fill keeps its scroll position, so it goes back to
        // the top here.
        List().ScrollToEntry(0);
    }
}

TEST_F(RoutePlanningListFillerTest, ShrinkingRemovesTheLastButtonsAndKeepsTheScrollPosition) {
    UsePlanOf(9);
    Fill();
    ASSERT_EQ(List().GetNumberOfEntries(), 10);
    // Kept to show that the remaining rows are refilled in place: the pointer must be the same
    // after the list shrinks from 10 entries to 8.
    CGUIObject* second = ButtonAt(1);
    List().ScrollDown(3);
    ASSERT_EQ(List().GetFirstVisibleIndex(), 3);
    UsePlanOf(7);
    Fill();
    EXPECT_EQ(List().GetNumberOfEntries(), 8);
    EXPECT_EQ(ButtonAt(1), second);
    EXPECT_EQ(List().GetFirstVisibleIndex(), 3);
    // The page's rows are numbered from the first visible one; the last keeps its own ID.
    EXPECT_EQ(Ids(), (Strings{"1080", "1083", "1084", "1082", "1083", "1084", "1085", "1081"}));
    EXPECT_EQ(Describe(ButtonAt(6)->GetCommand()), "route planning 6 1 1085");
    EXPECT_EQ(ScrollButtons(), "--");
}

// Entry 1 is the closing button after the first fill and a stop after the second. ID, command and
// text must all change, or the row would keep part of its old role.
TEST_F(RoutePlanningListFillerTest, GrowingTurnsTheFormerClosingButtonIntoAStop) {
    UsePlanOf(1);
    Fill();
    ASSERT_EQ(Ids(), (Strings{"1080", "1081"}));
    UsePlanOf(3);
    Fill();
    EXPECT_EQ(Ids(), (Strings{"1080", "1083", "1084", "1081"}));
    EXPECT_EQ(Describe(ButtonAt(1)->GetCommand()), "route planning 6 1 1083");
    EXPECT_EQ(TextOf(ButtonAt(1)->GetSecondLabel()), "S2");
}

// The filler disables the start button for a stop without a position but does not enable it again,
// even when the next plan has none of those.
TEST_F(RoutePlanningListFillerTest, StopWithoutPositionDisablesTheStartButtonForGood) {
    CGUIObject* start = Object(kStartButton);
    UsePlan({Stop(L"Home")});
    Fill();
    EXPECT_FALSE(start->IsDisabled());
    UsePlan({CurrentPositionStop(), Stop(L"Home")});
    Fill();
    EXPECT_EQ(TextOf(ButtonAt(0)->GetThirdLabel()), "T341");
    EXPECT_TRUE(start->IsDisabled());
    EXPECT_TRUE(start->IsGrayedOut());
    UsePlan({Stop(L"Home")});
    Fill();
    EXPECT_TRUE(start->IsDisabled());
    // Without the start button the row is filled all the same.
    Remove(kStartButton);
    UsePlan({CurrentPositionStop()});
    Fill();
    EXPECT_EQ(TextOf(ButtonAt(0)->GetSecondLabel()), "T340");
    EXPECT_EQ(errors.Errors(), Strings{});
}

// Rows are reused, so a stop without a second line has to blank the third label, or "Main Street"
// would stay. The offset also returns to 7, the value for one-line rows.
TEST_F(RoutePlanningListFillerTest, OneLineRowAfterATwoLineRowLosesTheOldSecondLine) {
    UsePlan({Stop(L"Office", L"Main Street")});
    Fill();
    ASSERT_EQ(TextOf(ButtonAt(0)->GetThirdLabel()), "Main Street");
    UsePlan({Stop(L"Home")});
    Fill();
    EXPECT_EQ(TextOf(ButtonAt(0)->GetThirdLabel()), "");
    EXPECT_EQ(ButtonAt(0)->GetSecondLabel()->GetXOffset(), Pixels(7));
}

TEST_F(RoutePlanningListFillerTest, EveryRunRedrawsTheWholeScreen) {
    UsePlanOf(2);
    for (int run = 0; run < 2; ++run) {
        // Emptied before each run, so the second check cannot pass on the area left by the first.
        // The plan stays the same in between, so the redraw does not depend on a change.
        gfx->SetInvalidatedRect(CGUIRect());
        Fill();
        EXPECT_EQ(gfx->GetInvalidatedRect(), root->GetAbsoluteRect());
    }
}

// 200 stops and the closing button make 201 entries: stop S200 has index 199, and entry 200 is the
// closing one.
TEST_F(RoutePlanningListFillerTest, TwoHundredStopsFillWithoutOverrun) {
    UsePlanOf(200);
    Fill();
    ASSERT_EQ(List().GetNumberOfEntries(), 201);
    EXPECT_EQ(TextOf(ButtonAt(199)->GetLabel()), "199");
    EXPECT_EQ(TextOf(ButtonAt(199)->GetSecondLabel()), "S200");
    EXPECT_EQ(Ids()[200], "1081");
    EXPECT_EQ(Images(*ButtonAt(199)), "493,493,493,493,493");
    EXPECT_EQ(ScrollButtons(), "g-");
    EXPECT_EQ(errors.Errors(), Strings{});
}

// A run that cannot fill the list logs why and leaves the list as the last run left it.
class RoutePlanningListFailureTest;
// The fixture is just declared at this point, which is enough for a reference in the function
// pointer type. The lambdas that use its members must come after the class.
struct FailureCase {
    const char* name;
    void (*arrange)(RoutePlanningListFailureTest&);
    const char* error;
};

// Makes the two changes public, because the lambdas in kFailures are not members and Remove is
// protected in the base.
class RoutePlanningListFailureTest : public RoutePlanningListFillerTest,
                                     public ::testing::WithParamInterface<FailureCase> {
public:
    void DropPlan() { controller->SetRouteManager(nullptr); }
    void RemoveObject(int32_t id) { Remove(id); }
};

// The names end up in the test names, so they must be unique and hold no spaces or punctuation.
// The last case relies on the plan growing from one stop to four, which calls for new buttons.
const FailureCase kFailures[] = {
    {"NoRoutePlan", [](RoutePlanningListFailureTest& t) { t.DropPlan(); },
     "CRoutePlanningListFillerCmd::Do: Received an empty list from formatter.\n"},
    {"NoTemplate56",
     [](RoutePlanningListFailureTest& t) { t.RemoveObject(56); },
     "CRoutePlanningListFillerCmd::Do: Did not find the template button 56.\n"},
    {"NoTemplate57ForNewButtons",
     [](RoutePlanningListFailureTest& t) { t.RemoveObject(57); },
     "CZorvatRoutePlanningListFillerCmd::GetCheckedObjectByID: Can not find object with ID 57 of type "
     "CNavGenericButtonExt* .\n"},
};

// The plan grows before the failing run, so a run that changed part of the list and then failed
// would differ from the rows kept in before.
TEST_P(RoutePlanningListFailureTest, LogsAndLeavesTheListAsItWas) {
    UsePlanOf(1);
    Fill();
    const Strings before = Buttons();
    UsePlanOf(4);
    GetParam().arrange(*this);
    // Drops what the arranging step may have logged, leaving the messages of the failing run
    // alone.
    errors.Clear();
    Fill();
    EXPECT_EQ(errors.Errors(), (Strings{GetParam().error, kCaught}));
    EXPECT_EQ(Buttons(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutePlanningListFailureTest, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(RoutePlanningListFillerTest, ListWithoutLabelsOrFormatterIsAnError) {
    // A row that is a plain generic button has no third label.
    List().AddEntry(new CNavGenericButton(0, 0, 0, 0, Pixels(100), Pixels(kRowHeight), CGUIString("x"),
                                          CGUIString("y"), nullptr, 0, nullptr, false),
                    -1, 0);
    UsePlanOf(1);
    Fill();
    EXPECT_EQ(errors.Errors(),
              (Strings{"CRoutePlanningListFillerCmd::Do: A button in the scrollable list does not have a third text "
                       "label.\n",
                       kCaught}));
    errors.Clear();
    // The test leaves the plain row in the list, yet the formatter's failure is what gets logged.
    RunOnce(new CRoutePlanningListFillerCmd(kList, std::make_unique<OtherFormatter>()));
    EXPECT_EQ(errors.Errors(), (Strings{"CRoutePlanningListFillerCmd::Do: Something bad happened while executing "
                                        "CRoutePlanningListFormatter::GetData.\n",
                                        kCaught}));
}

// Unlike a missing template, a missing list is no error: nothing is logged and the start button
// stays enabled.
TEST_F(RoutePlanningListFillerTest, MissingListEndsTheRunQuietly) {
    UsePlanOf(2);
    Remove(kList);
    Fill();
    EXPECT_EQ(errors.Errors(), Strings{});
    EXPECT_FALSE(Object(kStartButton)->IsDisabled());
}

// QueueBoundFillers is called once; the later fill comes from the controller's notification, which
// has to follow the change of plan.
TEST_F(RoutePlanningListFillerTest, BoundFillersFillAtOnceAndOnEveryPlanChange) {
    UsePlanOf(1);
    CRoutePlanningListFillerCmd::QueueBoundFillers();
    Pump();
    EXPECT_EQ(Ids(), (Strings{"1080", "1081"}));
    UsePlanOf(2);
    controller->NotifyRouteManagerChanged();
    Pump();
    EXPECT_EQ(Ids(), (Strings{"1080", "1083", "1081"}));
    // The list gone, the fillers leave the controller's lists.
    Remove(kList);
    controller->NotifyRouteManagerChanged();
    Pump();
    EXPECT_EQ(errors.Errors(), Strings{});
}

}  // namespace
