#include "app/controls/animated/CNavEnlargeMenu.h"
#include "app/controls/animated/CNavFadeRectangle.h"
#include "app/controls/commands/CNavCloseEnlargeMenuCommand.h"
#include "app/controls/commands/CNavOpenEnlargeMenuCommand.h"
#include "tests/app/controls/commands/MenuCommandFixture.h"

namespace {

using testsupport::CommandElement;

constexpr int32_t kOpener = 60, kMenuButton = 61, kEnlarge = 62, kEnlargeItem = 63, kOther = 64, kShade = 202;

class EnlargeMenuCommandsTest : public MenuCommandTest {
protected:
    void SetUp() override {
        MenuCommandTest::SetUp();
        Add("O#60(0,0,40,20)!ef");
        Add("O#61(50,0,40,20)!efi");
        Add("O#64(0,100,40,20)!ef");
        gfx->SetImageSize(9, 100, 40);
        // 100 pixels wide, 10 pixels per 10 ms step when animated.
        menu = new CNavEnlargeMenu(Px(100), Px(50), Px(100), Px(40), dialog, kEnlarge, CNavEnlargeMenu::kGrowRight, 9,
                                   Px(10), 10);
        menu->SetInvisible(true);
        static_cast<void>(testsupport::BuildGuiTree("O#63(0,0,40,20)!ef", menu).release());
        fade = new CNavFadeRectangle(0, 0, Px(480), Px(272), dialog, kShade, 128, 100);
    }
    static testsupport::NavOpenEnlargeMenuCommandDesc OpenDesc() {
        testsupport::NavOpenEnlargeMenuCommandDesc desc;
        desc.menuId = kEnlarge, desc.newButtonId = kMenuButton, desc.oldButtonId = kOpener, desc.fadeRectangleId = kShade;
        return desc;
    }

    CNavEnlargeMenu* menu = nullptr;
    CNavFadeRectangle* fade = nullptr;
};

TEST_F(EnlargeMenuCommandsTest, OpeningHidesTheOldButtonOnlyAtTheEnd) {
    CGUICommand* open = Stream(CommandElement(OpenDesc()));
    ASSERT_NE(open, nullptr);
    AnimationsOn();
    ASSERT_TRUE(Handler().AddCommand(open));
    Loop();
    EXPECT_FALSE(menu->IsInvisible());
    EXPECT_FALSE(Object(kMenuButton)->IsInvisible());
    EXPECT_TRUE(Object(kMenuButton)->IsDisabled());
    EXPECT_FALSE(Object(kOpener)->IsInvisible());
    EXPECT_TRUE(Object(kOpener)->IsDisabled());
    EXPECT_TRUE(dialog->IsDisabled());
    EXPECT_TRUE(Object(kOther)->IsDisabled());
    EXPECT_TRUE(fade->IsShown());
    EXPECT_LT(DrawIndex(kShade), DrawIndex(kEnlarge));
    EXPECT_LT(DrawIndex(kEnlarge), DrawIndex(kMenuButton));
    Loop();
    EXPECT_FALSE(menu->IsOpened());
    EXPECT_FALSE(Object(kOpener)->IsInvisible());
    // Waiting looks nothing up; the IDs above were this test's own lookups.
    const int afterChecks = dialog->lookups;
    Loop();
    EXPECT_EQ(dialog->lookups, afterChecks);
    EXPECT_GT(RunToEnd(open), 0);
    EXPECT_EQ(dialog->lookups, afterChecks);
    EXPECT_TRUE(menu->IsOpened());
    EXPECT_TRUE(Object(kOpener)->IsInvisible());
    EXPECT_FALSE(Object(kMenuButton)->IsDisabled());
    EXPECT_TRUE(Focused(kMenuButton));
    EXPECT_FALSE(Object(kEnlargeItem)->IsDisabled());
    EXPECT_TRUE(fade->IsDisabled());
    EXPECT_TRUE(dialog->IsDisabled());
}

TEST_F(EnlargeMenuCommandsTest, ClosingHidesTheMenuAndGivesTheFocusBack) {
    ASSERT_GT(RunToEnd(new CNavOpenEnlargeMenuCommand(kOpener, kMenuButton, kEnlarge, kShade)), 0);
    testsupport::ProbeCommand* follow = probe.Make("follow");
    auto* close = new CNavCloseEnlargeMenuCommand(kMenuButton, kEnlarge, kOpener, kShade, follow);
    AnimationsOn();
    ASSERT_TRUE(Handler().AddCommand(close));
    Loop();
    EXPECT_FALSE(Object(kOpener)->IsInvisible());
    EXPECT_TRUE(Object(kOpener)->IsDisabled());
    EXPECT_FALSE(fade->IsShown());
    AnimationsOff();
    EXPECT_GT(RunToEnd(close), 0);
    EXPECT_TRUE(menu->IsClosed());
    EXPECT_TRUE(menu->IsInvisible());
    EXPECT_TRUE(menu->IsDisabled());
    EXPECT_TRUE(Object(kEnlargeItem)->IsDisabled());
    EXPECT_FALSE(dialog->IsDisabled());
    EXPECT_FALSE(Object(kOther)->IsDisabled());
    EXPECT_FALSE(Object(kOpener)->IsDisabled());
    EXPECT_TRUE(Focused(kOpener));
    EXPECT_TRUE(Object(kMenuButton)->IsInvisible());
    Loop();
    EXPECT_EQ(probe.Runs("follow"), 1);
    CGUICommand* owned = close;
    Handler().RemoveCommand(owned);
    EXPECT_TRUE(probe.Deleted("follow"));
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(EnlargeMenuCommandsTest, ObjectsGivenInCodeNeedNoLookup) {
    CGUIObject* opener = Object(kOpener);
    CGUIObject* button = Object(kMenuButton);
    const int before = dialog->lookups;
    ASSERT_GT(RunToEnd(new CNavOpenEnlargeMenuCommand(opener, button, menu, 0)), 0);
    ASSERT_GT(RunToEnd(new CNavCloseEnlargeMenuCommand(menu, opener, button, 0)), 0);
    EXPECT_EQ(dialog->lookups, before);
    EXPECT_TRUE(menu->IsInvisible());
    EXPECT_TRUE(Focused(kOpener));
}

TEST_F(EnlargeMenuCommandsTest, EachMissingObjectHasItsMessage) {
    struct Case {
        bool opening;
        int32_t menu, newButton, oldButton, fade;
        const char* logged;
    };
    const Case cases[] = {
        {true, 99, kMenuButton, kOpener, 0, "CNavOpenEnlargeMenuCommand::Do: The new enlarge menu pointer is NULL.\n"},
        {true, kEnlarge, 99, kOpener, 0, "CNavOpenEnlargeMenuCommand::Do: The new button pointer is NULL.\n"},
        {true, kEnlarge, kMenuButton, kOpener, 99, "CNavOpenEnlargeMenuCommand::Do: The fade rectangle pointer is NULL.\n"},
        {true, kEnlarge, kMenuButton, 99, 0, "CNavOpenEnlargeMenuCommand::Do: The old button pointer is NULL.\n"},
        {false, 99, kOpener, kMenuButton, 0, "CNavCloseEnlargeMenuCommand::Do: The new enlarge menu pointer is NULL.\n"},
        {false, kEnlarge, kOpener, kMenuButton, 99,
         "CNavCloseEnlargeMenuCommand::Do: The fade rectangle pointer is NULL.\n"},
        {false, kEnlarge, 99, kMenuButton, 0, "CNavCloseEnlargeMenuCommand::Do: The new button pointer is NULL.\n"},
        {false, kEnlarge, kOpener, 99, 0, "CNavCloseEnlargeMenuCommand::Do: The old button pointer is NULL.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        errors.Clear();
        CGUICommand* command =
            c.opening ? static_cast<CGUICommand*>(new CNavOpenEnlargeMenuCommand(c.oldButton, c.newButton, c.menu, c.fade))
                      : new CNavCloseEnlargeMenuCommand(c.oldButton, c.menu, c.newButton, c.fade, nullptr);
        EXPECT_GT(RunToEnd(command), 0);
        ASSERT_EQ(errors.Errors().size(), 2u);
        EXPECT_EQ(errors.Errors()[0], c.logged);
        EXPECT_EQ(errors.Errors()[1], std::string(c.opening ? "CNavOpenEnlargeMenuCommand::Do: An exception happens by "
                                                              "trying toopen the enlarge menu with ID "
                                                            : "CNavCloseEnlargeMenuCommand::Do: An exception happens by "
                                                              "trying toclose the enlarge menu with ID ") +
                                          std::to_string(c.menu) + ".\n");
        Handler().RemoveCommand(command);
    }
}

TEST_F(EnlargeMenuCommandsTest, AFailedStartIsNotCompletedWithoutItsButton) {
    // The opening's old button is missing after the flag was set; the next run must not
    // reach for it.
    auto* open = new CNavOpenEnlargeMenuCommand(99, kMenuButton, kEnlarge, 0);
    EXPECT_EQ(RunToEnd(open), 1);
    Loop();
    EXPECT_EQ(RunToEnd(open), 1);
    EXPECT_EQ(errors.Errors().size(), 4u);
}

TEST_F(EnlargeMenuCommandsTest, StreamsOfAnotherVersionAreRefused) {
    testsupport::NavOpenEnlargeMenuCommandDesc open;
    open.version = 2;
    testsupport::NavCloseEnlargeMenuCommandDesc close;
    close.version = 2;
    CGUICommand* opening = new CNavOpenEnlargeMenuCommand();
    EXPECT_EQ(ThrownText([&] { ReadInto(*opening, open); }), VersionError("CNavOpenEnlargeMenuCommand"));
    CGUICommand* closing = new CNavCloseEnlargeMenuCommand();
    EXPECT_EQ(ThrownText([&] { ReadInto(*closing, close); }), VersionError("CNavCloseEnlargeMenuCommand"));
    Handler().RemoveCommand(opening);
    Handler().RemoveCommand(closing);
}

}  // namespace
