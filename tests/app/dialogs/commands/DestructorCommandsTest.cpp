#include "app/dialogs/commands/CDestructorCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls/settings/CNavSettingsControl.h"
#include "app/dialogs/commands/CSettingDestructorCommand.h"
#include "app/dialogs/commands/CSettingEntryCommand.h"
#include "app/dialogs/commands/CUserActionReportingCommand.h"
#include "app/dialogs/navigation/CNavRequester.h"
#include "app/shell/CommandRemoval.h"
#include "tests/app/dialogs/commands/GeneralCommandFixture.h"

namespace {

// A requester that only holds commands for the destructor command to release.
class HoldingRequester : public CNavRequester {
public:
    explicit HoldingRequester(bool keep) : CNavRequester(0, keep, false, 0) {}
    void Do() override {}
    void Hold(CGUICommand* open, CGUICommand* close) { SetCommands(open, nullptr, close); }
};

class EntryCommand : public CSettingEntryCommand {
public:
    explicit EntryCommand(std::vector<std::string>& log) : CSettingEntryCommand(0), log_(log) {}
    void Do() override { log_.push_back("entry " + std::to_string(GetEntryIndex())); }

private:
    std::vector<std::string>& log_;
};

class DestructorCommandsTest : public GeneralCommandTest {
protected:
    CGUIObject* NewPopup() { return new CGUICompositeObject(0, 0, Px(10), Px(10), dialog, 0); }
};

TEST_F(DestructorCommandsTest, QueuesTheChosenCommandDeletesThePopupAndReleasesTheRequester) {
    struct Case {
        std::string name;
        bool keep;
    };
    for (const Case& c : {Case{"kept", true}, Case{"one-shot", false}}) {
        SCOPED_TRACE(c.name);
        probe.ClearRunLog();
        auto* requester = new HoldingRequester(c.keep);
        CGUICommand* open = probe.Make("open " + c.name);
        CGUICommand* close = probe.Make("close " + c.name);
        requester->Hold(open, close);
        CGUICommand* left = probe.Make("left " + c.name);
        CGUICommand* right = probe.Make("right " + c.name);
        const int32_t popups = dialog->GetNumberOfChildren();
        auto* destructor = new CDestructorCommand(left, right, nullptr, NewPopup(), requester, c.keep);
        destructor->SetChosen(right);
        ASSERT_GT(RunToEnd(destructor), 0);
        Loop();
        EXPECT_EQ(probe.RunLog(), std::vector<std::string>{"right " + c.name});
        EXPECT_EQ(dialog->GetNumberOfChildren(), popups);
        EXPECT_TRUE(probe.Deleted("open " + c.name));
        EXPECT_TRUE(probe.Deleted("close " + c.name));
        EXPECT_EQ(Handler().IsRegistered(requester), c.keep);
        if (c.keep) RemoveFromCommandHandler(requester);
        RemoveFromCommandHandler(destructor);
        RemoveFromCommandHandler(left);
        RemoveFromCommandHandler(right);
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(DestructorCommandsTest, AnUnknownChosenCommandKeepsThePopupAndTheRequester) {
    struct Case {
        std::string name;
        bool setting;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"base", false,
         {"CDestructorCommand::Do: Unknown command to execute.\n",
          "CDestructorCommand::Do: An exception was caught. The command failed.\n"}},
        {"setting", true,
         {"CSettingDestructorCommand::Do: Unknown command to report setting state to.\n",
          "CSettingDestructorCommand::Do: An exception was caught. The command failed.\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.Clear();
        auto* requester = new HoldingRequester(false);
        CGUIObject* popup = NewPopup();
        CGUICommand* left = probe.Make("left");
        CGUICommand* stranger = probe.Make("stranger");
        CDestructorCommand* destructor =
            c.setting ? new CSettingDestructorCommand(left, nullptr, nullptr, popup, requester, false)
                      : new CDestructorCommand(left, nullptr, nullptr, popup, requester, false);
        destructor->SetChosen(stranger);
        ASSERT_GT(RunToEnd(destructor), 0);
        EXPECT_EQ(errors.Errors(), c.messages);
        EXPECT_EQ(popup->GetParent(), dialog);
        EXPECT_TRUE(Handler().IsRegistered(requester));
        EXPECT_EQ(probe.Runs("stranger") + probe.Runs("left"), 0);
        delete popup;
        for (CGUICommand* command : {static_cast<CGUICommand*>(requester), static_cast<CGUICommand*>(destructor),
                                     left, stranger}) {
            RemoveFromCommandHandler(command);
        }
    }
}

TEST_F(DestructorCommandsTest, SettingDestructorHandsOverTheEntryCurrentWhenItRuns) {
    auto* control = new CNavSettingsControl();
    control->SetLevelMode(5, 0, 0);
    control->SetCurrentEntry(1);
    auto* chosen = new EntryCommand(log);
    auto* other = new EntryCommand(log);
    auto* requester = new HoldingRequester(true);
    auto* destructor = new CSettingDestructorCommand(other, chosen, nullptr, NewPopup(), requester, true);
    destructor->SetSettingsControl(control);
    control->SetCurrentEntry(3);
    destructor->SetChosen(chosen);
    ASSERT_GT(RunToEnd(destructor), 0);
    Loop();
    EXPECT_EQ(log, std::vector<std::string>{"entry 3"});
    EXPECT_EQ(other->GetEntryIndex(), 0);

    // No chosen command: nothing is handed over, the popup still goes.
    log.clear();
    auto* again = new CSettingDestructorCommand(other, chosen, nullptr, NewPopup(), requester, true);
    again->SetSettingsControl(control);
    const int32_t popups = dialog->GetNumberOfChildren();
    ASSERT_GT(RunToEnd(again), 0);
    Loop();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(dialog->GetNumberOfChildren(), popups - 1);
    delete control;
    for (CGUICommand* command : {static_cast<CGUICommand*>(requester), static_cast<CGUICommand*>(destructor),
                                 static_cast<CGUICommand*>(again), static_cast<CGUICommand*>(chosen),
                                 static_cast<CGUICommand*>(other)}) {
        RemoveFromCommandHandler(command);
    }
}

TEST_F(DestructorCommandsTest, ReportingCommandRecordsTheAnswerThenQueuesTheClose) {
    auto* requester = new HoldingRequester(true);
    auto* destructor = new CDestructorCommand(nullptr, nullptr, nullptr, nullptr, requester, true);
    CGUICommand* close = probe.Make("close");
    CGUICommand* first = probe.Make("first");
    CGUICommand* second = probe.Make("second");
    auto* pressFirst = new CUserActionReportingCommand(destructor, first, close);
    auto* pressSecond = new CUserActionReportingCommand(destructor, second, close);
    auto* nothing = new CUserActionReportingCommand(nullptr, first, nullptr);
    auto* closeOnly = new CUserActionReportingCommand(nullptr, second, close);
    ASSERT_GT(RunToEnd(nothing), 0);
    EXPECT_TRUE(probe.RunLog().empty());
    ASSERT_GT(RunToEnd(closeOnly), 0);
    Loop();
    EXPECT_EQ(probe.RunLog(), std::vector<std::string>{"close"});
    EXPECT_EQ(destructor->GetChosen(), nullptr);
    // Two presses before the popup has closed: the second answer wins.
    ASSERT_GT(RunToEnd(pressFirst), 0);
    ASSERT_GT(RunToEnd(pressSecond), 0);
    EXPECT_EQ(destructor->GetChosen(), second);
    for (CGUICommand* command : {static_cast<CGUICommand*>(requester), static_cast<CGUICommand*>(destructor), close,
                                 first, second, static_cast<CGUICommand*>(pressFirst),
                                 static_cast<CGUICommand*>(pressSecond), static_cast<CGUICommand*>(nothing),
                                 static_cast<CGUICommand*>(closeOnly)}) {
        RemoveFromCommandHandler(command);
    }
}

}  // namespace
