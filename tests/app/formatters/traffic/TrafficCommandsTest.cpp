/*
 * Runs the traffic commands through the GUI command handler and checks what they leave behind in
 * the controller or the map control manager. Run queues a new command, pumps the handler and
 * requires that the command has left it, so a command that stays behind fails its case. The
 * compare form of the toggle looks its message up by key, so these cases first put entries into
 * the fixture's fake TMC manager.
 */
#include "app/formatters/traffic/TrafficCommands.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/traffic/TmcRowBuilder.h"
#include "tests/app/formatters/traffic/TrafficFixture.h"

namespace traffictest {
namespace {

class TrafficCommandsTest : public TrafficTest {
protected:
    // Queues the command and runs it; it is to leave the handler.
    void Run(CGUICommand* command) {
        Queue(command);
        Pump();
        EXPECT_FALSE(IsHeld(command));
    }
    bool Toggled(int32_t key) const { return controller->IsTMCMessageDecisionToggled(key); }
};

TEST_F(TrafficCommandsTest, TheOneKeyFormFlipsTheUsersToggle) {
    Run(new CToggleTMCMessageCmd(4));
    EXPECT_TRUE(Toggled(4));
    Run(new CToggleTMCMessageCmd(4));
    EXPECT_FALSE(Toggled(4));
}

// Avoiding an open message (kind 0) or lifting an avoided one (kind 1) is what a toggle does
// once applied; the other choice leaves the message as it is.
TEST_F(TrafficCommandsTest, TheCompareFormLeavesTheWantedStateHoweverOftenItRuns) {
    const struct {
        int kind;
        bool avoid;
        bool toggled;
        int32_t state;
    } cases[] = {{0, true, true, 3}, {0, false, false, 2}, {1, true, false, 3}, {1, false, true, 2}, {2, true, true, 1}};
    for (const auto& c : cases) {
        for (const bool startToggled : {false, true}) {
            // Gives every row a key of its own (kind 1 with avoid is 111, kind 2 with avoid is
            // 121), so a toggle left by one row cannot reach the next.
            const int32_t key = 100 + c.kind * 10 + (c.avoid ? 1 : 0);
            // The second start state reuses the key; without the removal the fake would hold two
            // entries with the same key.
            tmc->Remove(key);
            tmc->Add(key).kind = c.kind;
            // The controller call flips the toggle, so it is made just when the state differs from
            // the wanted start.
            if (Toggled(key) != startToggled) controller->ToggleTMCMessageDecision(key);
            for (int run = 0; run < 2; ++run) {
                Run(new CToggleTMCMessageCmd(key, c.avoid));
                EXPECT_EQ(Toggled(key), c.toggled) << c.kind << "," << c.avoid << "," << startToggled << "," << run;
            }
            EXPECT_EQ(TmcAvoidState(c.kind, Toggled(key)), c.state) << c.kind << "," << c.avoid;
        }
    }
}

TEST_F(TrafficCommandsTest, TheCompareFormDoesNothingForAMessageThatIsGone) {
    // Key 9 is toggled but has no entry, key 10 has neither. The list must still be exactly {9}.
    controller->ToggleTMCMessageDecision(9);
    Run(new CToggleTMCMessageCmd(9, true));
    Run(new CToggleTMCMessageCmd(10, false));
    EXPECT_EQ(controller->GetToggledTMCMessages(), std::vector<int32_t>{9});
    OverrideTmcManagerForTesting(quor::IntfPtr<ITMCManager>());
    // This entry goes into the fixture's own fake, which the override above has put out of the
    // command's reach.
    tmc->Add(9);
    Run(new CToggleTMCMessageCmd(9, true));
    EXPECT_TRUE(Toggled(9));
}

TEST_F(TrafficCommandsTest, ApplyingHandsTheTogglesToTheController) {
    tmc->Add(1);
    controller->ToggleTMCMessageDecision(1);
    // Key 2 has no entry, yet applying must empty the list of it as well.
    controller->ToggleTMCMessageDecision(2);
    Run(new CApplyTMCChangesCmd());
    EXPECT_TRUE(controller->GetToggledTMCMessages().empty());
}

TEST_F(TrafficCommandsTest, TheListModeTakesZeroToFourOnly) {
    // 4 has to come last: the loop below expects it to survive 5 and -1.
    for (const int32_t mode : {3, 0, 4}) {
        Run(new CSetTMCListModeCmd(mode));
        EXPECT_EQ(controller->GetTMCListMode(), mode);
    }
    for (const int32_t mode : {5, -1}) {
        Run(new CSetTMCListModeCmd(mode));
        EXPECT_EQ(controller->GetTMCListMode(), 4);
    }
}

TEST_F(TrafficCommandsTest, TheMessageToShowGoesToTheMapControlManager) {
    Run(new CSetTmcMessageToShowCmd(77));
    EXPECT_EQ(mapControl->GetTmcMessageToShow(), 77);
}

TEST_F(TrafficCommandsTest, WithoutControllerTheCommandsStillLeave) {
    // Toggled() dereferences this pointer, so it must not be called from here on. Run itself
    // checks that the commands leave.
    controller = nullptr;
    CNavAppController::ReleaseInstance();
    tmc->Add(1);
    Run(new CToggleTMCMessageCmd(1));
    Run(new CToggleTMCMessageCmd(1, true));
    Run(new CApplyTMCChangesCmd());
    Run(new CSetTMCListModeCmd(2));
    EXPECT_TRUE(errors.Errors().empty());
}

}  // namespace
}  // namespace traffictest
