#include "app/shell/routing/RouteResultMessage.h"

#include "app/shell/controller/CDemoIdleTimer.h"
#include "tests/app/shell/controller/ControllerFixture.h"

namespace {

struct StatusCase {
    int32_t status;
    bool shown;
    int32_t textId;
    bool toRoutePlan;
};

TEST(RouteResultMessageTest, EachStatusShowsItsText) {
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
        upper::navSwitchDialogCommand.Fill([this](int32_t, int32_t, int32_t dialog, CGUICommand*, bool) {
            return probe.Make("Switch(" + std::to_string(dialog) + ")");
        });
    }
    void TearDown() override {
        upper::messageBoxRequest.Clear();
        upper::navSwitchDialogCommand.Clear();
        CDemoIdleTimer::ReleaseInstance();
        ControllerTest::TearDown();
    }
    std::vector<upper::MessageBoxRequest> boxes;
};

TEST_F(EvaluateRouteResultTest, AFailureIsShownInPopup85AndClearsTheRouteReadyFlag) {
    EXPECT_EQ(controller->EvaluateRouteResult(3, nullptr), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].popupId, 85);
    EXPECT_EQ(boxes[0].followUp, nullptr);
    EXPECT_EQ(controller->GetRouteResultStatus(), 3);
    EXPECT_FALSE(CDemoIdleTimer::GetInstance()->IsRouteReady());
    EXPECT_EQ(probe.In(CGUICommandHandler::Queue::Waiting), (std::vector<std::string>{"MessageBox"}));
}

TEST_F(EvaluateRouteResultTest, ARouteShowsNothingAndSetsTheRouteReadyFlag) {
    CDemoIdleTimer::GetInstance()->SetRouteReady(false);
    EXPECT_EQ(controller->EvaluateRouteResult(8, nullptr), 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(CDemoIdleTimer::GetInstance()->IsRouteReady());
}

TEST_F(EvaluateRouteResultTest, AnUnreachableDestinationLeadsToTheRoutePlan) {
    EXPECT_EQ(controller->EvaluateRouteResult(5, nullptr), 0);
    ASSERT_EQ(boxes.size(), 1u);
    // No plan: both description lines are empty.
    EXPECT_EQ(boxes[0].text.substr(0, 7), L"\n => \n:");
    EXPECT_NE(boxes[0].followUp, nullptr);
}

}  // namespace
