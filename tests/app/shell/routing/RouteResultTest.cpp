/*
 * Tests how the status of a calculation becomes a message, a flag and further commands.
 * MessageForStatus() maps the number to a text; EvaluateRouteResult() keeps the status, sets or
 * clears the route-ready flag, asks for a message box where there is something to tell, and
 * returns 1 for a route and 0 for none. The demo fixture repeats this in an automatic run, where
 * failures stay silent. The last fixture runs the command that puts the calculation control back,
 * on a GUI root without the controller.
 */
#include "app/shell/routing/RouteResultMessage.h"

#include "app/shell/controller/CDemoIdleTimer.h"
#include "app/shell/routing/CResetCalculationControlCmd.h"
#include "app/shell/routing/QueuedCommands.h"
#include "app/shell/states/CDialogStateStack.h"
#include "gui/framework/controls/CGUISlider.h"
#include "tests/app/shell/CommandLog.h"
#include "tests/app/shell/controller/ControllerFixture.h"
#include "tests/app/shell/routing/RoutingShellFakes.h"
#include "tests/gui/framework/RootFixture.h"

namespace {

struct StatusCase {
    int32_t status;
    bool shown;
    int32_t textId;
    bool toRoutePlan;
};

TEST(RouteResultMessageTest, EachStatusShowsItsText) {
    // Status 8 has no text and takes no number, so the texts shift by one there: up to 7 the id is
    // 527 + status (7 gives 534), from 9 on it is 526 + status (9 gives 535, 24 gives 550). The
    // negative values share 550 with status 24.
    const StatusCase cases[] = {
        {0, false, 0, false},   {8, false, 0, false},   {1, true, 528, false},  {2, true, 529, false},
        {3, true, 530, false},  {4, true, 531, false},  {5, true, 532, true},   {6, true, 533, false},
        {7, true, 534, false},  {9, true, 535, false},  {23, true, 549, false}, {24, true, 550, false},
        {-1, true, 550, false}, {-100000, true, 550, false},
    };
    for (const StatusCase& c : cases) {
        const RouteResultMessage message = MessageForStatus(c.status);
        EXPECT_EQ(message.shown, c.shown) << c.status;
        EXPECT_EQ(message.textId, c.textId) << c.status;
        EXPECT_EQ(message.toRoutePlan, c.toRoutePlan) << c.status;
        // Of the statuses listed, 5 is the one whose message names the destination, and also the
        // one that leads to the route plan.
        EXPECT_EQ(message.withDestination, c.status == 5) << c.status;
    }
}

class EvaluateRouteResultTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        upper::messageBoxRequest.Fill([this](const upper::MessageBoxRequest& request) {
            boxes.push_back(request);
            return probe.Make("MessageBox");
        });
        // The arguments are spelled out in the probe's name, so a test can check them by reading
        // the queue. The follow-up command is left out of the name.
        upper::navSwitchDialogCommand.Fill([this](int32_t first, int32_t type, int32_t dialog, CGUICommand*, bool check) {
            return probe.Make("Switch(" + std::to_string(first) + "," + std::to_string(type) + "," +
                              std::to_string(dialog) + (check ? ",check" : "") + ")");
        });
    }
    void TearDown() override {
        upper::messageBoxRequest.Clear();
        upper::navSwitchDialogCommand.Clear();
        CDemoIdleTimer::ReleaseInstance();
        // Takes away the query that a derived fixture may have installed, so that it does not
        // reach the next test.
        CDemoIdleTimer::SetCoreQuery({});
        CDialogStateStack::ReleaseInstance();
        ControllerTest::TearDown();
    }
    // The queued commands that are not the probe's.
    int32_t OwnQueuedCommands() const {
        // Commands the controller makes itself carry no probe name, so a test can check how many
        // there are but not which.
        return CGUICommandHandler::GetInstance()->GetQueueLength(CGUICommandHandler::Queue::Waiting) -
               static_cast<int32_t>(probe.In(CGUICommandHandler::Queue::Waiting).size());
    }
    std::vector<upper::MessageBoxRequest> boxes;
};

TEST_F(EvaluateRouteResultTest, AFailureIsShownInPopup85AndClearsTheRouteReadyFlag) {
    EXPECT_EQ(controller->EvaluateRouteResult(3, nullptr), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].popupId, 85);
    // A plain failure leads nowhere after the box, unlike status 5 below.
    EXPECT_EQ(boxes[0].followUp, nullptr);
    EXPECT_EQ(controller->GetRouteResultStatus(), 3);
    EXPECT_FALSE(CDemoIdleTimer::GetInstance()->IsRouteReady());
    EXPECT_EQ(probe.In(CGUICommandHandler::Queue::Waiting), (std::vector<std::string>{"MessageBox"}));
}

TEST_F(EvaluateRouteResultTest, ARouteShowsNothingAndSetsTheRouteReadyFlag) {
    // Cleared first, so that the flag seen at the end was set by the evaluation.
    CDemoIdleTimer::GetInstance()->SetRouteReady(false);
    EXPECT_EQ(controller->EvaluateRouteResult(8, nullptr), 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(CDemoIdleTimer::GetInstance()->IsRouteReady());
}

TEST_F(EvaluateRouteResultTest, AnUnreachableDestinationLeadsToTheRoutePlan) {
    EXPECT_EQ(controller->EvaluateRouteResult(5, nullptr), 0);
    // The text begins with the two description lines joined by an arrow. With both empty, that
    // part is the seven characters compared below.
    ASSERT_EQ(boxes.size(), 1u);
    // No plan: both description lines are empty.
    EXPECT_EQ(boxes[0].text.substr(0, 7), L"\n => \n:");
    EXPECT_NE(boxes[0].followUp, nullptr);
}

TEST_F(EvaluateRouteResultTest, ARouteOverANegativePlanDistanceLeadsToTheRoutePlanWithText1036) {
    auto plan = std::make_shared<shelltest::FakePlan>();
    // Status 8 is still a route, so the result is 1 and the flag is set; the negative length adds
    // a box on top.
    plan->totalLength = -1;
    controller->SetRouteManager(quor::MakeIntfPtr<IRouteManager>(plan.get(), plan));
    EXPECT_EQ(controller->EvaluateRouteResult(8, nullptr), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].popupId, 85);
    EXPECT_EQ(boxes[0].text, LocalisedText(RouteResultMessage::kNegativeDistanceTextId));
    // Idle means that the switch to dialog 150 has been made but does not wait to run yet.
    EXPECT_EQ(probe.In(CGUICommandHandler::Queue::Idle), (std::vector<std::string>{"Switch(-1,-1,150,check)"}));
    EXPECT_TRUE(CDemoIdleTimer::GetInstance()->IsRouteReady());
    // A distance of 0 or more shows nothing.
    boxes.clear();
    // Zero is the limit: it is not negative, so no box may come. The earlier box was removed from
    // the list so that it does not count here.
    plan->totalLength = 0;
    EXPECT_EQ(controller->EvaluateRouteResult(8, nullptr), 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(EvaluateRouteResultTest, NoPositionOnTheMapScreenResetsTheCalculationControlThroughTheQueue) {
    // Three evaluations separate the two conditions: status 2 off the map, status 3 on the map and
    // status 2 on the map. Just the last one queues the reset.
    CDialogStateStack::GetInstance()->SetCurrentType(11);
    EXPECT_EQ(controller->EvaluateRouteResult(2, nullptr), 0);
    EXPECT_EQ(OwnQueuedCommands(), 0);
    CDialogStateStack::GetInstance()->SetCurrentType(CNavAppController::kMapStateType);
    EXPECT_EQ(controller->EvaluateRouteResult(3, nullptr), 0);
    EXPECT_EQ(OwnQueuedCommands(), 0);
    EXPECT_EQ(controller->EvaluateRouteResult(2, nullptr), 0);
    EXPECT_EQ(OwnQueuedCommands(), 1);
    // Each of the three failures has its box, with or without the reset.
    EXPECT_EQ(boxes.size(), 3u);
}

class DemoAutoRunResultTest : public EvaluateRouteResultTest {
protected:
    SettingsDocumentBodies Bodies() override { return {{}, {}, "<DemoMode><AutoRun>1</AutoRun></DemoMode>\n", {}}; }
    void SetUp() override {
        EvaluateRouteResultTest::SetUp();
        CDemoIdleTimer::SetCoreQuery([] { return CDemoIdleTimer::CoreState{true, false}; });
        // Dropping the timer makes the next GetInstance() create one with the settings and the
        // core query in place.
        CDemoIdleTimer::ReleaseInstance();
        CountedPtr<CDemoIdleTimer> timer = CDemoIdleTimer::GetInstance();
        // One millisecond past the timeout on the fixture's clock, so the idle time is over
        // without a real wait; the tick then starts the auto run.
        Clock().Advance(CDemoIdleTimer::kDefaultTimeoutMs + 1);
        timer->Tick(GetTickCountMs());
        ASSERT_TRUE(timer->IsAutoRunStarted());
    }
};

TEST_F(DemoAutoRunResultTest, FailuresShowNothingAndClearTheRouteReadyFlag) {
    // On the map, status 2 would queue the reset of the calculation control; the auto run has to
    // hold that back as well as the boxes.
    CDialogStateStack::GetInstance()->SetCurrentType(CNavAppController::kMapStateType);
    // Status 0 has no text outside the demo either, but it is no route: the result is 0 and the
    // flag is cleared.
    for (const int32_t status : {0, 2, 3, 5, 24, -1}) {
        // Set again on each pass, so that every status has to clear the flag itself.
        CDemoIdleTimer::GetInstance()->SetRouteReady(true);
        EXPECT_EQ(controller->EvaluateRouteResult(status, nullptr), 0) << status;
        EXPECT_FALSE(CDemoIdleTimer::GetInstance()->IsRouteReady()) << status;
        EXPECT_EQ(controller->GetRouteResultStatus(), status);
    }
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(OwnQueuedCommands(), 0);
    EXPECT_EQ(controller->EvaluateRouteResult(8, nullptr), 1);
    EXPECT_TRUE(CDemoIdleTimer::GetInstance()->IsRouteReady());
}

}  // namespace

namespace {

class ResetCalculationControlTest : public RootTest {
protected:
    void SetUp() override {
        RootTest::SetUp();
        // There is no controller fixture to do it here, so the handler is created after the root
        // and deleted before it.
        CGUICommandHandler::CreateInstance();
    }
    void TearDown() override {
        CGUICommandHandler::DeleteInstance();
        RootTest::TearDown();
    }
    // Queued and run as the worker's evaluation queues it.
    void RunReset() {
        CGUICommandHandler::GetInstance()->AddCommand(new CResetCalculationControlCmd());
        // A fatal assertion in a helper leaves just the helper; the calling test goes on with its
        // own checks.
        ASSERT_TRUE(testsupport::RunCommandQueue());
    }
};

TEST_F(ResetCalculationControlTest, ASliderGoesBackToZeroWithinItsRange) {
    // Starts at 40 in a range from -10 to 90. Zero is neither the start value nor an end of the
    // range, so it cannot come from clamping.
    auto* slider = new CGUISlider(0, 0, Px(100), Px(20), 40, -10, 90, nullptr, CResetCalculationControlCmd::kObjectId);
    root->AddObject(slider);
    RunReset();
    EXPECT_EQ(slider->GetValue(), 0);
    // The command must not stay behind in Idle after its run.
    EXPECT_EQ(CGUICommandHandler::GetInstance()->GetQueueLength(CGUICommandHandler::Queue::Idle), 0);
}

TEST_F(ResetCalculationControlTest, AMissingObjectIsLoggedAndAnotherClassKeepsItsState) {
    // Nothing with the id is in the root yet, so Do() fails, catches its own exception and logs
    // it; the queue still runs through.
    RunReset();
    EXPECT_NE(errors.Last().find("An Exception is caught in CResetCalculationControlCmd::Do: Something bad happened.\n"),
              std::string::npos);
    auto* other = new CGUIObject(0, 0, Px(10), Px(10), nullptr, CResetCalculationControlCmd::kObjectId);
    // Changed from the default beforehand, so that a reset which touched an object of another
    // class would show.
    other->SetGrayedOut(true);
    root->AddObject(other);
    RunReset();
    EXPECT_TRUE(other->IsGrayedOut());
}

}  // namespace
