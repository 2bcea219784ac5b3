#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/DialogRegistration.h"
#include "app/dialogs/fillers/CNavHandleRouteManagerCmd.h"
#include "app/dialogs/fillers/CNavHandleRoutePlanningPopupCommand.h"
#include "app/dialogs/fillers/CZorvatCheckRunningSimulationCommand.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/factories/FactoryInstallation.h"
#include "foundation/errors/CGUIException.h"
#include "gui/framework/CGUIFactory.h"
#include "tests/app/dialogs/fillers/RoutePlanningFixture.h"
#include "tests/gui/framework/GuiFilesFixture.h"
#include "tests/support/writers/AnimationCommandWriter.h"
#include "tests/support/writers/GuiStreamWriter.h"

namespace {

using routeplanningtest::Describe;
using routeplanningtest::Stop;
using Strings = std::vector<std::string>;

class RoutePlanningCommandsTest : public routeplanningtest::RoutePlanningTest {
protected:
    void TearDown() override {
        RemoveFactories();
        UnregisterDialogs();
        RoutePlanningTest::TearDown();
    }
    // The element read through the device edition's factories, which know the general
    // commands too.
    static CGUICommand* Stream(int32_t factoryId, const std::function<void(testsupport::GuiStreamWriter&)>& body) {
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteGuiCommandElement(out, {factoryId, body});
        EXPECT_EQ(out.Error(), "");
        BytesStream stream(out.Bytes());
        CGUIStreamReader::GetInstance()->SetStream(&stream.file);
        CGUICommand* command = nullptr;
        try {
            command = CGUIFactory::LoadCommandFromStream();
        } catch (...) {
            CGUIStreamReader::GetInstance()->ReleaseStream();
            throw;
        }
        CGUIStreamReader::GetInstance()->ReleaseStream();
        return command;
    }
    void UseFactories() {
        RegisterDialogs();
        RemoveFactories();
        InstallFactories(FactoryEdition::Device);
    }
    static std::wstring T(int id) { return L"T" + std::to_wstring(id); }
};

TEST_F(RoutePlanningCommandsTest, RouteManagerQueuesItsPlanCommandAndDecidesWhoRunsTheFollowUp) {
    struct Case {
        int32_t action;
        bool pass;
        Strings queued;
    };
    const Case cases[] = {
        {0, true, {"CReplaceWithPositionOrHomeCmd once"}},
        {0, false, {"CReplaceWithPositionOrHomeCmd once", "F once"}},
        {1, true, {"CInsertPositionOrHomeCmd once"}},
        {2, true, {"CReplaceWithPositionOrHomeCmd once"}},
        {2, false, {"CReplaceWithPositionOrHomeCmd once", "F once"}},
        {3, true, {"CDeleteRoutePlanCmd once"}},
        {3, false, {"CDeleteRoutePlanCmd once", "F once"}},
        {7, false, {"F once"}},
        {7, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("action " + std::to_string(c.action) + (c.pass ? " passing" : " queueing"));
        RunOnce(new CNavHandleRouteManagerCmd(c.action, probe.Make("F"), c.pass));
        EXPECT_EQ(Queued(), c.queued);
        Pump();
    }
}

TEST_F(RoutePlanningCommandsTest, HomeGoesFirstOrLastAndTheFollowUpRunsAfterwards) {
    ASSERT_TRUE(controller->SetHomeTarget(controller->Core().CreateTarget()));
    routeplanningtest::RecordingPlan& plan = UsePlan({Stop(L"A")});
    Run(new CNavHandleRouteManagerCmd(CNavHandleRouteManagerCmd::kHomeFirst, probe.Make("first"), true));
    EXPECT_EQ(plan.calls, (Strings{"RemoveAt(0)", "Insert(1,0)"}));
    EXPECT_EQ(probe.Runs("first"), 1);
    plan.calls.clear();
    Run(new CNavHandleRouteManagerCmd(CNavHandleRouteManagerCmd::kHomeAdded, probe.Make("added"), true));
    EXPECT_EQ(plan.calls, (Strings{"Insert(1,-1)"}));
    EXPECT_EQ(probe.Runs("added"), 1);
}

TEST_F(RoutePlanningCommandsTest, CurrentPositionWithoutAFixAsksAndKeepsThePlan) {
    routeplanningtest::RecordingPlan& plan = UsePlan({Stop(L"A")});
    Run(new CNavHandleRouteManagerCmd(CNavHandleRouteManagerCmd::kPositionFirst, probe.Make("F"), true));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, T(343));
    EXPECT_EQ(plan.calls, Strings{});
    EXPECT_EQ(probe.Runs("F"), 0);
}

TEST_F(RoutePlanningCommandsTest, DeletingThePlanRunsAPassedFollowUpOnlyOnConfirmation) {
    routeplanningtest::RecordingPlan& plan = UsePlan({Stop(L"A"), Stop(L"B")});
    Run(new CNavHandleRouteManagerCmd(CNavHandleRouteManagerCmd::kDeletePlan, probe.Make("passed"), true));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, T(345));
    EXPECT_EQ(probe.Runs("passed"), 0);
    EXPECT_EQ(Describe(boxes[0].secondCommand), "stop navigation -> CDeleteRoutePlanCmd");
    Run(boxes[0].secondCommand);
    EXPECT_EQ(plan.calls, Strings{"Clear"});
    EXPECT_EQ(probe.Runs("passed"), 1);

    // Not passed, the follow-up runs at once, whatever the answer will be.
    boxes.clear();
    UsePlan({Stop(L"A")});
    Run(new CNavHandleRouteManagerCmd(CNavHandleRouteManagerCmd::kDeletePlan, probe.Make("queued"), false));
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(probe.Runs("queued"), 1);
}

TEST_F(RoutePlanningCommandsTest, FollowUpIsHandedOnOnce) {
    auto* command = new CNavHandleRouteManagerCmd(7, probe.Make("F"), false);
    Run(command);
    Run(command);
    EXPECT_EQ(probe.Runs("F"), 1);
    EXPECT_TRUE(probe.Deleted("F"));
    EXPECT_EQ(command->GetFollowUp(), nullptr);
}

TEST_F(RoutePlanningCommandsTest, StartLeavesForTheMapAtOnceWithoutASimulation) {
    app.core->simulationRunning = false;
    RunOnce(new CZorvatCheckRunningSimulationCommand(0));
    EXPECT_EQ(Queued(), Strings{"switch 6>3 106 once"});
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RoutePlanningCommandsTest, StartAsksFirstWhileASimulationRuns) {
    app.core->simulationRunning = true;
    RunOnce(new CZorvatCheckRunningSimulationCommand(0));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, T(347));
    EXPECT_EQ(boxes[0].button, T(126));
    EXPECT_EQ(Describe(boxes[0].command), "stop navigation -> switch 6>3 106");
    EXPECT_EQ(boxes[0].secondButton, T(127));
    EXPECT_EQ(boxes[0].secondCommand, nullptr);
    EXPECT_EQ(Queued(), Strings{"box"});
}

TEST_F(RoutePlanningCommandsTest, StartWithoutAMessageBoxQueuesNothing) {
    app.core->simulationRunning = true;
    upper::messageBoxRequest.Clear();
    RunOnce(new CZorvatCheckRunningSimulationCommand(0));
    EXPECT_EQ(Queued(), Strings{});
}

TEST_F(RoutePlanningCommandsTest, PopupCommandKnowsOnlyButtonsZeroAndOne) {
    for (int32_t button : {0, 1, 2, -1, 5}) {
        SCOPED_TRACE(button);
        errors.Clear();
        auto* command = new CNavHandleRoutePlanningPopupCommand(button);
        if (button == 0 || button == 1) {
            EXPECT_NO_THROW(command->Do());
            EXPECT_EQ(errors.Errors(), Strings{});
        } else {
            EXPECT_THROW(command->Do(), CGUIException);
            EXPECT_EQ(errors.Errors(), Strings{"CNavHandleRoutePlanningPopupCommand::Do: Invalid pop-up button ID.\n"});
        }
    }
    EXPECT_EQ((new CNavHandleRoutePlanningPopupCommand())->GetPopupButtonId(), 2);
}

TEST_F(RoutePlanningCommandsTest, FactoriesReadTheCommandsAndRefuseNewerVersions) {
    UseFactories();
    struct Row {
        int32_t factoryId;
        std::function<void(testsupport::GuiStreamWriter&, int32_t version)> write;
        std::string versionError;
    };
    const Row rows[] = {
        {38, [](testsupport::GuiStreamWriter& out, int32_t version) { out.Int(version, "Version").Int(3, "Action"); },
         "CNavHandleRouteManagerCmd::ReadFromStream: Incompatible class version! Current version is 1, read version "
         "is 2.\n"},
        {31, [](testsupport::GuiStreamWriter& out, int32_t version) { out.Int(version, "Version").Int(1, "Button"); },
         "CNavHandleRoutePlanningPopupCommand::ReadFromStream:             Incompatible class version! Current version "
         "is 1, read version is 2.\n"},
        {123, [](testsupport::GuiStreamWriter& out, int32_t version) { out.Int(version, "Version"); },
         "CZorvatCheckRunningSimulationCommand::ReadFromStream: Incompatible class version! Current version is 1, read "
         "version is 2.\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.factoryId);
        errors.Clear();
        const auto body = [&row](int32_t version) {
            return [&row, version](testsupport::GuiStreamWriter& out) { row.write(out, version); };
        };
        EXPECT_THROW(Stream(row.factoryId, body(2)), CGUIException);
        // The command's own message, then the factory's: the dialog's load fails.
        EXPECT_EQ(errors.Errors(), (Strings{row.versionError, "CGUIFactory::LoadCommandFromStream: Could not load command "
                                                              "with ID (" +
                                                                  std::to_string(row.factoryId) +
                                                                  ") from streaming file.\n"}));
        EXPECT_NE(Stream(row.factoryId, body(0)), nullptr);
        EXPECT_NE(Stream(row.factoryId, body(1)), nullptr);
    }
    auto* manager = dynamic_cast<CNavHandleRouteManagerCmd*>(Stream(38, [](testsupport::GuiStreamWriter& out) {
        out.Int(1, "Version").Int(3, "Action");
    }));
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetAction(), 3);
    EXPECT_EQ(manager->GetFollowUp(), nullptr);
    EXPECT_FALSE(manager->PassesFollowUp());
    auto* popup = dynamic_cast<CNavHandleRoutePlanningPopupCommand*>(Stream(31, [](testsupport::GuiStreamWriter& out) {
        out.Int(1, "Version").Int(0, "Button");
    }));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetPopupButtonId(), 0);
    EXPECT_NO_THROW(popup->Do());
    auto* start = dynamic_cast<CZorvatCheckRunningSimulationCommand*>(
        Stream(123, [](testsupport::GuiStreamWriter& out) { out.Int(1, "Version"); }));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetValue(), 0);
}

TEST_F(RoutePlanningCommandsTest, SlotsMakeTheCommandsUntilUnregistered) {
    RegisterDialogs();
    EXPECT_NE(dynamic_cast<CNavHandleRouteManagerCmd*>(upper::navHandleRouteManagerCmd.Create()), nullptr);
    EXPECT_NE(dynamic_cast<CNavHandleRoutePlanningPopupCommand*>(upper::navHandleRoutePlanningPopupCommand.Create()),
              nullptr);
    EXPECT_NE(dynamic_cast<CZorvatCheckRunningSimulationCommand*>(upper::zorvatCheckRunningSimulationCommand.Create(0)),
              nullptr);
    UnregisterDialogs();
    EXPECT_FALSE(upper::navHandleRouteManagerCmd.IsFilled());
    EXPECT_FALSE(upper::navHandleRoutePlanningPopupCommand.IsFilled());
    EXPECT_FALSE(upper::zorvatCheckRunningSimulationCommand.IsFilled());
}

}  // namespace
