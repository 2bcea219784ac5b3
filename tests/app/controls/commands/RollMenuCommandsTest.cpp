#include "app/controls/animated/CNavFadeRectangle.h"
#include "app/controls/commands/CNavCloseOpenRollMenuCommand.h"
#include "app/controls/commands/CNavCloseRollMenuCommand.h"
#include "app/controls/commands/CNavCloseRoutePlanningSubMenuCommand.h"
#include "app/controls/commands/CNavOpenRollMenuCommand.h"
#include "app/controls/containers/CNavRollMenu.h"
#include "tests/app/controls/commands/MenuCommandFixture.h"

namespace {

using testsupport::CommandElement;

constexpr int32_t kOldButton = 16, kNewButton = 17, kMenu = 23, kMenuItem = 24, kSibling = 30, kFade = 201;
constexpr int32_t kSecondMenu = 375, kSecondItem = 376;

class RollMenuCommandsTest : public MenuCommandTest {
protected:
    void SetUp() override {
        MenuCommandTest::SetUp();
        Add("O#16(0,0,40,20)!ef");
        Add("O#17(50,0,40,20)!efi");
        Add("O#30(0,100,40,20)!ef");
        menu = MakeMenu(kMenu, kMenuItem);
        fade = new CNavFadeRectangle(0, 0, Px(480), Px(272), dialog, kFade, 128, 100);
    }
    // 50 pixels high, rolled from above in 500 ms: one pixel per 10 ms pass when animated.
    CNavRollMenu* MakeMenu(int32_t id, int32_t itemId) {
        auto* made = new CNavRollMenu(Px(100), Px(50), Px(100), Px(50), dialog, id, CNavRollMenu::kFromAbove, 0, 500, 0);
        static_cast<void>(testsupport::BuildGuiTree("O#" + std::to_string(itemId) + "(0,0,100,50)!ef",
                                                    dynamic_cast<CGUICompositeObject*>(made->GetContent()))
                              .release());
        return made;
    }
    void OpenMenu(CNavRollMenu& which) {
        which.Open();
        for (int i = 0; i < 100 && !which.IsOpened(); ++i) Loop();
        ASSERT_TRUE(which.IsOpened());
    }
    static testsupport::NavOpenRollMenuCommandDesc OpenDesc(bool parentDisable) {
        testsupport::NavOpenRollMenuCommandDesc desc;
        desc.rollMenuId = kMenu, desc.newButtonId = kNewButton, desc.oldButtonId = kOldButton;
        desc.fadeRectangleId = kFade, desc.parentDisable = parentDisable;
        return desc;
    }
    static testsupport::NavCloseRollMenuCommandDesc CloseDesc(int32_t fadeId = kFade) {
        testsupport::NavCloseRollMenuCommandDesc desc;
        desc.newButtonId = kOldButton, desc.rollMenuId = kMenu, desc.oldButtonId = kNewButton;
        desc.fadeRectangleId = fadeId;
        return desc;
    }

    CNavRollMenu* menu = nullptr;
    CNavFadeRectangle* fade = nullptr;
};

TEST_F(RollMenuCommandsTest, OpeningSwapsTheButtonsAndSetsTheParentByItsFlag) {
    for (bool parentDisable : {false, true}) {
        SCOPED_TRACE(parentDisable);
        dialog->SetDisabled(!parentDisable, !parentDisable);
        Object(kOldButton)->SetInvisible(false);
        Object(kNewButton)->SetInvisible(true);
        if (menu->IsOpened()) {
            menu->Close();
            Loop();
        }
        CGUICommand* open = Stream(CommandElement(OpenDesc(parentDisable)));
        ASSERT_NE(open, nullptr);
        AnimationsOn();
        ASSERT_TRUE(Handler().AddCommand(open));
        Loop();
        EXPECT_FALSE(open->IsExecuteOnce());
        EXPECT_FALSE(menu->IsInvisible());
        EXPECT_TRUE(Object(kOldButton)->IsInvisible());
        EXPECT_FALSE(Object(kNewButton)->IsInvisible());
        EXPECT_TRUE(Object(kNewButton)->IsDisabled());
        EXPECT_EQ(dialog->IsDisabled(), parentDisable);
        EXPECT_EQ(Object(kSibling)->IsDisabled(), parentDisable);
        EXPECT_TRUE(Object(kMenuItem)->IsDisabled());
        EXPECT_TRUE(fade->IsShown());
        EXPECT_LT(DrawIndex(kFade), DrawIndex(kMenu));
        EXPECT_LT(DrawIndex(kMenu), DrawIndex(kNewButton));
        EXPECT_FALSE(Focused(kNewButton));

        AnimationsOff();
        EXPECT_GT(RunToEnd(open), 0);
        EXPECT_TRUE(menu->IsOpened());
        EXPECT_FALSE(Object(kNewButton)->IsDisabled());
        EXPECT_TRUE(Focused(kNewButton));
        EXPECT_FALSE(Object(kMenuItem)->IsDisabled());
        EXPECT_TRUE(fade->IsDisabled());
        // Nothing in the opening enables a parent it disabled.
        EXPECT_EQ(dialog->IsDisabled(), parentDisable);
        EXPECT_EQ(Handler().FindQueue(open), CGUICommandHandler::Queue::Idle);
        EXPECT_TRUE(errors.Errors().empty());
    }
}

TEST_F(RollMenuCommandsTest, AWaitingOpeningLooksNothingUp) {
    auto* open = new CNavOpenRollMenuCommand(kOldButton, kNewButton, kMenu, kFade, false);
    AnimationsOn();
    ASSERT_TRUE(Handler().AddCommand(open));
    Loop();
    EXPECT_EQ(dialog->lookups, 4);  // menu, new button, fade rectangle, old button
    for (int i = 0; i < 5; ++i) Loop();
    EXPECT_EQ(dialog->lookups, 4);
    EXPECT_FALSE(menu->IsOpened());
    AnimationsOff();
    EXPECT_GT(RunToEnd(open), 0);
    EXPECT_EQ(dialog->lookups, 4);
    // The next start looks the old button up again, the rest is kept.
    Object(kOldButton)->SetInvisible(false);
    menu->Close();
    Loop();
    const int before = dialog->lookups;
    EXPECT_GT(RunToEnd(open), 0);
    EXPECT_EQ(dialog->lookups, before + 1);
}

TEST_F(RollMenuCommandsTest, OpeningWithAMissingObjectLogsAndEnds) {
    struct Case {
        int32_t menu, newButton, oldButton, fade;
        const char* logged;
    };
    const Case cases[] = {
        {99, kNewButton, kOldButton, kFade, "CNavOpenRollMenuCommand::Do: The new roll menu pointer is NULL.\n"},
        {kSibling, kNewButton, kOldButton, kFade, "CNavOpenRollMenuCommand::Do: The new roll menu pointer is NULL.\n"},
        {kMenu, 99, kOldButton, kFade, "CNavOpenRollMenuCommand::Do: The new button pointer is NULL.\n"},
        {kMenu, kNewButton, kOldButton, 99, "CNavOpenRollMenuCommand::Do: The fade rectangle point is NULL.\n"},
        {kMenu, kNewButton, 99, 0,
         "CNavOpenRollMenuCommand::Do: An exception happens by trying toopen the roll menu with ID 23.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        errors.Clear();
        auto* open = new CNavOpenRollMenuCommand(c.oldButton, c.newButton, c.menu, c.fade, true);
        EXPECT_EQ(RunToEnd(open), 1);
        EXPECT_EQ(errors.Last(), c.logged);
        EXPECT_TRUE(open->IsExecuteOnce());
        EXPECT_FALSE(dialog->IsDisabled());
        CGUICommand* owned = open;
        Handler().RemoveCommand(owned);
    }
    // Only the missing old button came after the opening had started.
    EXPECT_FALSE(menu->IsInvisible());
}

TEST_F(RollMenuCommandsTest, ClosingEnablesTheParentSwapsTheButtonsAndQueuesTheFollowUp) {
    OpenMenu(*menu);
    fade->FadeIn();
    Loop();
    Object(kNewButton)->SetInvisible(false);
    Object(kOldButton)->SetInvisible(true);
    dialog->SetDisabled(true, true);
    testsupport::ProbeCommand* follow = probe.Make("follow");
    bool menuClosedAtFollowUp = false;
    follow->OnRun([&](testsupport::ProbeCommand&) { menuClosedAtFollowUp = menu->IsClosed(); });
    auto* close = new CNavCloseRollMenuCommand(kNewButton, kMenu, kOldButton, kFade, follow);
    AnimationsOn();
    ASSERT_TRUE(Handler().AddCommand(close));
    Loop();
    EXPECT_FALSE(close->IsExecuteOnce());
    EXPECT_FALSE(fade->IsShown());
    EXPECT_TRUE(dialog->IsDisabled());
    AnimationsOff();
    EXPECT_GT(RunToEnd(close), 0);
    EXPECT_FALSE(dialog->IsDisabled());
    EXPECT_FALSE(Object(kSibling)->IsDisabled());
    EXPECT_FALSE(Object(kOldButton)->IsInvisible());
    EXPECT_TRUE(Focused(kOldButton));
    EXPECT_TRUE(Object(kNewButton)->IsInvisible());
    EXPECT_TRUE(fade->IsDisabled());
    EXPECT_EQ(probe.Runs("follow"), 0);
    Loop();
    EXPECT_EQ(probe.Runs("follow"), 1);
    EXPECT_TRUE(menuClosedAtFollowUp);
    // Its destructor takes the follow-up with it.
    CGUICommand* owned = close;
    Handler().RemoveCommand(owned);
    EXPECT_TRUE(probe.Deleted("follow"));
}

TEST_F(RollMenuCommandsTest, ClosingWithAMissingObjectLogsAndCatches) {
    struct Case {
        int32_t menu, newButton, oldButton, fade;
        const char* logged;
    };
    const Case cases[] = {
        {99, kOldButton, kNewButton, 0, "CNavCloseRollMenuCommand::Do: The new roll menu pointer is NULL.\n"},
        {kMenu, kOldButton, kNewButton, 99, "CNavCloseRollMenuCommand::Do: The fade rectangle point is NULL.\n"},
        {kMenu, 99, kNewButton, 0, "CNavCloseRollMenuCommand::Do: The new button pointer is NULL.\n"},
        {kMenu, kOldButton, 99, 0, "CNavCloseRollMenuCommand::Do: The old button pointer is NULL.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        errors.Clear();
        CGUICommand* close = new CNavCloseRollMenuCommand(c.oldButton, c.menu, c.newButton, c.fade, nullptr);
        EXPECT_GT(RunToEnd(close), 0);
        ASSERT_EQ(errors.Errors().size(), 2u);
        EXPECT_EQ(errors.Errors()[0], c.logged);
        EXPECT_EQ(errors.Errors()[1], "CNavCloseRollMenuCommand::Do: An exception happens by trying toclose the roll "
                                      "menu with ID " +
                                          std::to_string(c.menu) + ".\n");
        Handler().RemoveCommand(close);
    }
}

TEST_F(RollMenuCommandsTest, CloseOpenClosesTheFirstMenuThenOpensTheSecond) {
    CNavRollMenu* second = MakeMenu(kSecondMenu, kSecondItem);
    Add("O#40(0,200,40,20)!ef");
    Add("O#41(50,200,40,20)!efi");
    for (bool withObjects : {true, false}) {
        SCOPED_TRACE(withObjects);
        if (second->IsOpened()) {
            second->Close();
            Loop();
        }
        OpenMenu(*menu);
        dialog->BringObjectToFront(menu);
        const int32_t a = withObjects ? 40 : 0, b = withObjects ? 41 : 0;
        auto* command = new CNavCloseOpenRollMenuCommand(a, kMenu, b, kSecondMenu, true);
        EXPECT_GT(RunToEnd(command), 0);
        EXPECT_TRUE(menu->IsClosed());
        EXPECT_TRUE(second->IsOpened());
        EXPECT_FALSE(Object(kSecondItem)->IsDisabled());
        // The parent alone takes the flag.
        EXPECT_TRUE(dialog->IsDisabled());
        EXPECT_FALSE(Object(kSibling)->IsDisabled());
        if (withObjects) {
            EXPECT_TRUE(Object(40)->IsInvisible());
            EXPECT_FALSE(Object(41)->IsInvisible());
            EXPECT_FALSE(Object(41)->IsDisabled());
            EXPECT_TRUE(Focused(41));
            EXPECT_GT(DrawIndex(kSecondMenu), DrawIndex(kMenu));
        } else {
            EXPECT_LT(DrawIndex(kSecondMenu), DrawIndex(kMenu));
        }
        dialog->SetDisabled(false);
        CGUICommand* owned = command;
        Handler().RemoveCommand(owned);
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(RollMenuCommandsTest, CancelRetiresARunningCloseOpenAtItsNextRun) {
    CNavRollMenu* second = MakeMenu(kSecondMenu, kSecondItem);
    OpenMenu(*menu);
    auto* command = new CNavCloseOpenRollMenuCommand(0, kMenu, 0, kSecondMenu, false);
    command->Cancel();  // not running: nothing
    EXPECT_TRUE(command->IsExecuteOnce());
    AnimationsOn();
    ASSERT_TRUE(Handler().AddCommand(command));
    Loop();
    EXPECT_FALSE(command->IsExecuteOnce());
    command->Cancel();
    EXPECT_TRUE(command->IsExecuteOnce());
    const int32_t extent = menu->GetCurrentExtent();
    const int lookups = dialog->lookups;
    Handler().Process();
    EXPECT_EQ(Handler().FindQueue(command), CGUICommandHandler::Queue::Idle);
    EXPECT_EQ(dialog->lookups, lookups);
    EXPECT_FALSE(second->IsOpened());
    EXPECT_EQ(menu->GetCurrentExtent(), extent);
    // A later run starts afresh.
    AnimationsOff();
    menu->Open();
    Loop();
    EXPECT_GT(RunToEnd(command), 1);
    EXPECT_TRUE(second->IsOpened());
}

TEST_F(RollMenuCommandsTest, CloseOpenWithAMissingObjectEndsSilentlyBeforeAnyAnimation) {
    CNavRollMenu* second = MakeMenu(kSecondMenu, kSecondItem);
    OpenMenu(*menu);
    const int32_t cases[][4] = {{0, 99, 0, kSecondMenu}, {0, kMenu, 0, 99}, {99, kMenu, 0, kSecondMenu},
                                {0, kMenu, 99, kSecondMenu}, {0, kSibling, 0, kSecondMenu}};
    for (const auto& c : cases) {
        auto* command = new CNavCloseOpenRollMenuCommand(c[0], c[1], c[2], c[3], true);
        EXPECT_EQ(RunToEnd(command), 1);
        EXPECT_TRUE(menu->IsOpened());
        EXPECT_TRUE(second->IsClosed());
        EXPECT_FALSE(dialog->IsDisabled());
        CGUICommand* owned = command;
        Handler().RemoveCommand(owned);
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(RollMenuCommandsTest, RoutePlanningSubMenuKeepsTheParentDisabledAndEnablesTheVisualParent) {
    Add("C#50(0,150,100,40)!d[O#51(0,0,20,20)!d]");
    Add("O#52(200,150,20,20)!d");
    OpenMenu(*menu);
    testsupport::NavCloseRoutePlanningSubMenuCommandDesc desc;
    desc.visualParentId = 50, desc.closeButtonId = 52;
    desc.base = CloseDesc(0);
    CGUICommand* command = Stream(CommandElement(desc));
    ASSERT_NE(dynamic_cast<CNavCloseRoutePlanningSubMenuCommand*>(command), nullptr);
    EXPECT_GT(RunToEnd(command), 0);
    EXPECT_TRUE(menu->IsClosed());
    EXPECT_TRUE(dialog->IsDisabled());
    EXPECT_TRUE(Object(kSibling)->IsDisabled());
    EXPECT_FALSE(Object(50)->IsDisabled());
    EXPECT_FALSE(Object(51)->IsDisabled());
    EXPECT_FALSE(Object(52)->IsDisabled());
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(RollMenuCommandsTest, RoutePlanningSubMenuFailuresReachTheCaller) {
    Add("O#50(0,150,100,40)!d");
    Add("O#52(200,150,20,20)!d");
    struct Case {
        int32_t menu, visualParent, closeButton;
        const char* thrown;
    };
    const Case cases[] = {
        {99, 50, 52, "CNavCloseRoutePlanningSubMenuCommand::Do: The new roll menu pointer is NULL.\n"},
        {kMenu, 99, 52, "CNavCloseRoutePlanningSubMenuCommand::Do: Did not find the visual parent object.\n"},
        {kMenu, 50, 99,
         "CNavCloseRoutePlanningSubMenuCommand::Do: Did not find the visual parent's close button object.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thrown);
        CGUICommand* command =
            new CNavCloseRoutePlanningSubMenuCommand(kNewButton, c.menu, kOldButton, c.visualParent, c.closeButton, 0);
        // Closed at once: the menu never opened.
        EXPECT_EQ(ThrownText([&] { command->Do(); }), c.thrown);
        Handler().RemoveCommand(command);
        // A plain object as visual parent is enabled by itself.
        if (c.closeButton == 99) {
            EXPECT_FALSE(Object(50)->IsDisabled());
        }
    }
}

TEST_F(RollMenuCommandsTest, StreamsOfAnotherVersionAreRefused) {
    struct Case {
        std::function<CGUICommand*()> make;
        std::function<void(CGUICommand&)> read;
        const char* className;
    };
    testsupport::NavOpenRollMenuCommandDesc open;
    open.version = 2;
    testsupport::NavCloseRollMenuCommandDesc close;
    close.version = 2;
    testsupport::NavCloseOpenRollMenuCommandDesc closeOpen;
    closeOpen.version = 2;
    testsupport::NavCloseRoutePlanningSubMenuCommandDesc sub;
    sub.version = 2;
    testsupport::NavCloseRoutePlanningSubMenuCommandDesc subBase;
    subBase.base.version = 2;
    const Case cases[] = {
        {[] { return new CNavOpenRollMenuCommand(); }, [&](CGUICommand& c) { ReadInto(c, open); },
         "CNavOpenRollMenuCommand"},
        {[] { return new CNavCloseRollMenuCommand(); }, [&](CGUICommand& c) { ReadInto(c, close); },
         "CNavCloseRollMenuCommand"},
        {[] { return new CNavCloseOpenRollMenuCommand(); }, [&](CGUICommand& c) { ReadInto(c, closeOpen); },
         "CNavCloseOpenRollMenuCommand"},
        {[] { return new CNavCloseRoutePlanningSubMenuCommand(); }, [&](CGUICommand& c) { ReadInto(c, sub); },
         "CNavCloseRoutePlanningSubMenuCommand"},
        {[] { return new CNavCloseRoutePlanningSubMenuCommand(); }, [&](CGUICommand& c) { ReadInto(c, subBase); },
         "CNavCloseRollMenuCommand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        CGUICommand* command = c.make();
        EXPECT_EQ(ThrownText([&] { c.read(*command); }), VersionError(c.className));
        Handler().RemoveCommand(command);
    }
}

TEST_F(RollMenuCommandsTest, StreamedAttributesDriveTheCommands) {
    // The close-open command's IDs in stream order, and a follow-up nested in a close command.
    testsupport::NavCloseOpenRollMenuCommandDesc closeOpen;
    closeOpen.closingMenuId = 11, closeOpen.objectAId = 12, closeOpen.openingMenuId = 13, closeOpen.objectBId = 14;
    auto* command = dynamic_cast<CNavCloseOpenRollMenuCommand*>(Stream(CommandElement(closeOpen)));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetClosingMenuId(), 11);
    EXPECT_EQ(command->GetOpeningMenuId(), 13);

    OpenMenu(*menu);
    testsupport::NavCloseRollMenuCommandDesc close = CloseDesc(0);
    close.followUp = CommandElement(OpenDesc(false));
    CGUICommand* streamed = Stream(CommandElement(close));
    ASSERT_NE(streamed, nullptr);
    EXPECT_GT(RunToEnd(streamed), 0);
    EXPECT_TRUE(menu->IsClosed());
    // The follow-up is the streamed opening, which opens the menu again.
    Loop();
    Loop();
    Loop();
    EXPECT_TRUE(menu->IsOpened());
    EXPECT_TRUE(Focused(kNewButton));
}

TEST_F(RollMenuCommandsTest, ANestedCommandThatNoFactoryKnowsReadsAsNone) {
    RemoveFactories();
    CGUIFactory::CreateInstance();
    testsupport::NavCloseRollMenuCommandDesc close = CloseDesc(0);
    close.followUp.id = 9999;
    auto* command = new CNavCloseRollMenuCommand();
    ReadInto(*command, close);
    OpenMenu(*menu);
    EXPECT_GT(RunToEnd(command), 0);
    EXPECT_TRUE(menu->IsClosed());
    // No follow-up was queued.
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Waiting), 0);
    EXPECT_EQ(Handler().FindQueue(command), CGUICommandHandler::Queue::Idle);
}

}  // namespace
