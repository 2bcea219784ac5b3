/*
 * Runs the commands that open, close and exchange popup menus against a small dialog, and checks
 * the objects both during the animation and after it. To see the state in between, a test turns
 * animations on, adds the command and loops once; then it turns them off and lets RunToEnd finish.
 * The last tests build the same commands from streams, first with matching versions and then with
 * wrong ones.
 */
#include "app/dialogs/navigation/CNavCloseAnimatePopupCommand.h"
#include "app/dialogs/navigation/CNavOpenAnimatePopupCommand.h"
#include "app/dialogs/navigation/CZorvatCloseAnimatePopupMenuCommand.h"
#include "app/dialogs/navigation/CZorvatCloseOpenPopupMenuCommand.h"
#include "app/dialogs/navigation/CZorvatOpenAnimatePopupMenuCommand.h"
#include "tests/app/dialogs/navigation/PopupCommandFixture.h"

namespace {

using testsupport::CommandElement;
using testsupport::GuiPlain;

// These IDs have to match the numbers in the object strings and popups that SetUp adds. A and B
// are the two objects that take each other's place, and the neighbour is an object the commands
// should leave alone or give the focus to.
constexpr int32_t kMenuPopup = 300, kOtherPopup = 301, kObjectA = 40, kObjectB = 41, kNeighbour = 30;

class DevicePopupCommandsTest : public PopupCommandTest {
protected:
    void SetUp() override {
        PopupCommandTest::SetUp();
        Add("O#30(0,200,40,20)!ef");
        Add("O#40(100,200,40,20)!ef");
        Add("O#41(150,200,40,20)!dni");
        // Each popup has one child, 310 or 311, so that a test can see whether hiding or enabling
        // a popup reaches what is inside it.
        menuPopup = AddPopup(kMenuPopup, {GuiPlain(10, 10, 30, 20, 310)});
        otherPopup = AddPopup(kOtherPopup, {GuiPlain(10, 10, 30, 20, 311)});
    }

    CNavAnimatedPopup* menuPopup = nullptr;
    CNavAnimatedPopup* otherPopup = nullptr;
};

TEST_F(DevicePopupCommandsTest, OpeningTheMenuSwapsAAndBAndEndsWithTheEndCommand) {
    testsupport::ProbeCommand* end = probe.Make("end");
    auto* open = new CZorvatOpenAnimatePopupMenuCommand(kObjectA, kObjectB, kMenuPopup, 0, end);
    AnimationsOn();
    ASSERT_TRUE(Handler().AddCommand(open));
    Loop();
    // This is the state after one loop, with the popup still moving. A and B have already changed
    // places and B is drawn last, on top of everything, but B stays disabled and input blocked
    // until the popup is open.
    EXPECT_TRUE(InputBlocked());
    EXPECT_TRUE(Object(kObjectA)->IsInvisible());
    EXPECT_FALSE(Object(kObjectB)->IsInvisible());
    EXPECT_EQ(DrawIndex(kObjectB), dialog->GetNumberOfChildren() - 1);
    EXPECT_TRUE(Object(kObjectB)->IsDisabled());
    EXPECT_FALSE(Events().IsInModalStack(menuPopup));
    AnimationsOff();
    EXPECT_GT(RunToEnd(open), 0);
    EXPECT_FALSE(Object(kObjectB)->IsDisabled());
    EXPECT_TRUE(Object(kObjectB)->HasFocussableFlag());
    // The end command does not run within the opening itself; it takes another loop, after which
    // input is free again.
    Loop();
    EXPECT_EQ(probe.Runs("end"), 1);
    EXPECT_FALSE(InputBlocked());
    // The opening is still held by the handler after it has ended. Removing it must leave no end
    // command behind, which the check after this proves.
    CGUICommand* owned = open;
    Handler().RemoveCommand(owned);
    EXPECT_TRUE(probe.Deleted("end"));
}

TEST_F(DevicePopupCommandsTest, ClosingTheMenuQueuesTheEndCommandAndSwapsAAndB) {
    // A closing needs an open popup, so the plain open command brings it there first, without an
    // end command.
    ASSERT_GT(RunToEnd(new CNavOpenAnimatePopupCommand(kMenuPopup, 0, nullptr, false)), 0);
    testsupport::ProbeCommand* end = probe.Make("end");
    auto* close = new CZorvatCloseAnimatePopupMenuCommand(kObjectA, kObjectB, kMenuPopup, 0, kNeighbour, end);
    AnimationsOn();
    ASSERT_TRUE(Handler().AddCommand(close));
    Loop();
    // Unlike the opening, which exchanges the objects at its start, the closing does so at its
    // end: A is visible while the popup moves and hidden only once it is closed.
    EXPECT_FALSE(Object(kObjectA)->IsInvisible());
    AnimationsOff();
    EXPECT_GT(RunToEnd(close), 0);
    EXPECT_TRUE(menuPopup->IsClosed());
    EXPECT_TRUE(Object(kObjectA)->IsInvisible());
    EXPECT_FALSE(Object(kObjectB)->IsInvisible());
    // The focus goes to the object whose ID was passed to the closing.
    EXPECT_TRUE(Focused(kNeighbour));
    Loop();
    EXPECT_EQ(probe.Runs("end"), 1);
    CGUICommand* owned = close;
    Handler().RemoveCommand(owned);
    EXPECT_TRUE(probe.Deleted("end"));
}

TEST_F(DevicePopupCommandsTest, ClosingAMissingMenuThrowsToTheHandler) {
    auto* close = new CZorvatCloseAnimatePopupMenuCommand(kObjectA, kObjectB, 99, 0, 0, nullptr);
    // Do is called directly and the command is never added, so the exception reaches the test. The
    // command still has to be disposed of through RemoveCommand.
    EXPECT_EQ(ThrownText([&] { close->Do(); }), "CZorvatCloseAnimatePopupMenuCommand::Do: The popup pointer is NULL.\n");
    CGUICommand* owned = close;
    Handler().RemoveCommand(owned);
}

TEST_F(DevicePopupCommandsTest, CloseOpenHidesTheClosedPopupThenOpensTheOtherWithTheParentFlagOnly) {
    ASSERT_GT(RunToEnd(new CNavOpenAnimatePopupCommand(kMenuPopup, 0, nullptr, false)), 0);
    // The dialog starts out enabled, so that finding it disabled at the end can only come from the
    // true passed to the command.
    dialog->SetDisabled(false, false);
    // With the menu in front at the start, the draw order checked at the end proves that the other
    // popup and B were raised above it.
    dialog->BringObjectToFront(menuPopup);
    auto* command = new CZorvatCloseOpenPopupMenuCommand(kObjectA, kMenuPopup, kObjectB, kOtherPopup, true);
    AnimationsOn();
    ASSERT_TRUE(Handler().AddCommand(command));
    Loop();
    // One popup follows the other: while the first is still closing, the second has not begun to
    // open.
    EXPECT_FALSE(menuPopup->IsClosed());
    EXPECT_TRUE(otherPopup->IsClosed());
    AnimationsOff();
    EXPECT_GT(RunToEnd(command), 0);
    EXPECT_TRUE(menuPopup->IsInvisible());
    EXPECT_TRUE(Object(310)->IsInvisible());
    EXPECT_TRUE(otherPopup->IsFullyOpen());
    EXPECT_FALSE(otherPopup->IsDisabled());
    EXPECT_FALSE(Object(311)->IsDisabled());
    // The flag disables the dialog alone. Its child, the neighbour, stays enabled, and so do the
    // opened popup and the popup's own child.
    EXPECT_TRUE(dialog->IsDisabled());
    EXPECT_FALSE(Object(kNeighbour)->IsDisabled());
    EXPECT_TRUE(Object(kObjectA)->IsInvisible());
    EXPECT_FALSE(Object(kObjectB)->IsInvisible());
    EXPECT_FALSE(Object(kObjectB)->IsDisabled());
    EXPECT_GT(DrawIndex(kOtherPopup), DrawIndex(kMenuPopup));
    // From back to front the order is now the closed menu, the opened popup, then B.
    EXPECT_GT(DrawIndex(kObjectB), DrawIndex(kOtherPopup));
    // Nothing here blocks input.
    EXPECT_FALSE(InputBlocked());
}

TEST_F(DevicePopupCommandsTest, CloseOpenWithAMissingObjectEnds) {
    ASSERT_GT(RunToEnd(new CNavOpenAnimatePopupCommand(kMenuPopup, 0, nullptr, false)), 0);
    auto* command = new CZorvatCloseOpenPopupMenuCommand(99, kMenuPopup, 0, kOtherPopup, false);
    // Object 99 does not exist, so the command ends in its first step. It must do so before it
    // touches the popups: the menu is still fully open.
    EXPECT_EQ(RunToEnd(command), 1);
    EXPECT_TRUE(menuPopup->IsFullyOpen());
}

TEST_F(DevicePopupCommandsTest, StreamedDeviceCommandsReadTheirBaseStreams) {
    // The opening's end command is the streamed closing of the same menu.
    testsupport::ZorvatCloseAnimatePopupMenuCommandDesc close;
    // The IDs are given the other way round than in the opening below, so the closing undoes its
    // exchange: A is hidden and B shown after the opening, and the reverse after the closing.
    close.objectBId = kObjectA, close.objectAId = kObjectB;
    close.base.popupId = kMenuPopup, close.base.focusObjectId = kNeighbour;
    testsupport::ZorvatOpenAnimatePopupMenuCommandDesc open;
    open.objectBId = kObjectB, open.objectAId = kObjectA;
    open.endCommand = CommandElement(close);
    open.base.popupId = kMenuPopup;
    CGUICommand* command = Stream(CommandElement(open));
    ASSERT_NE(dynamic_cast<CZorvatOpenAnimatePopupMenuCommand*>(command), nullptr);
    ASSERT_TRUE(Handler().AddCommand(command));
    // The open state has to be caught first, because the closing follows by itself as the end
    // command and nothing else starts it.
    ASSERT_TRUE(LoopUntil([&] { return menuPopup->IsFullyOpen(); }));
    EXPECT_TRUE(Object(kObjectA)->IsInvisible());
    // Waiting for the popup alone would not do, since input may still be blocked when it reports
    // closed.
    ASSERT_TRUE(LoopUntil([&] { return menuPopup->IsClosed() && !InputBlocked(); }));
    EXPECT_FALSE(Object(kObjectA)->IsInvisible());
    EXPECT_TRUE(Object(kObjectB)->IsInvisible());
    EXPECT_TRUE(Focused(kNeighbour));

    testsupport::ZorvatCloseOpenPopupMenuCommandDesc closeOpen;
    // Only the popups and the flag are set. The object IDs keep the defaults of the descriptor,
    // and the exchange of the popups still has to run to its end.
    closeOpen.closingPopupId = kMenuPopup, closeOpen.openingPopupId = kOtherPopup, closeOpen.parentDisable = true;
    CGUICommand* swap = Stream(CommandElement(closeOpen));
    ASSERT_NE(dynamic_cast<CZorvatCloseOpenPopupMenuCommand*>(swap), nullptr);
    EXPECT_GT(RunToEnd(swap), 0);
    EXPECT_TRUE(otherPopup->IsFullyOpen());
    EXPECT_TRUE(dialog->IsDisabled());
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(DevicePopupCommandsTest, StreamsOfAnotherVersionAreRefused) {
    // Each case pairs a maker of an empty command with a reader that feeds it a stream, and names
    // the class expected in the error.
    struct Case {
        std::function<CGUICommand*()> make;
        std::function<void(CGUICommand&)> read;
        const char* className;
    };
    testsupport::NavOpenAnimatePopupCommandDesc open;
    open.version = 2;
    testsupport::NavCloseAnimatePopupCommandDesc close;
    close.version = 2;
    testsupport::ZorvatOpenAnimatePopupMenuCommandDesc menuOpen;
    menuOpen.version = 2;
    // The menu commands read a version of their own and then that of their base stream. Here the
    // outer version is right and the inner one is 2, so the error has to name the base class,
    // CNavOpenAnimatePopupCommand, although the command is a CZorvatOpenAnimatePopupMenuCommand.
    testsupport::ZorvatOpenAnimatePopupMenuCommandDesc menuOpenBase;
    menuOpenBase.base.version = 2;
    testsupport::ZorvatCloseAnimatePopupMenuCommandDesc menuClose;
    menuClose.version = 2;
    testsupport::ZorvatCloseAnimatePopupMenuCommandDesc menuCloseBase;
    menuCloseBase.base.version = 2;
    testsupport::ZorvatCloseOpenPopupMenuCommandDesc closeOpen;
    closeOpen.version = 2;
    const Case cases[] = {
        {[] { return new CNavOpenAnimatePopupCommand(); }, [&](CGUICommand& c) { ReadInto(c, open); },
         "CNavOpenAnimatePopupCommand"},
        {[] { return new CNavCloseAnimatePopupCommand(); }, [&](CGUICommand& c) { ReadInto(c, close); },
         "CNavCloseAnimatePopupCommand"},
        {[] { return new CZorvatOpenAnimatePopupMenuCommand(); }, [&](CGUICommand& c) { ReadInto(c, menuOpen); },
         "CZorvatOpenAnimatePopupMenuCommand"},
        {[] { return new CZorvatOpenAnimatePopupMenuCommand(); }, [&](CGUICommand& c) { ReadInto(c, menuOpenBase); },
         "CNavOpenAnimatePopupCommand"},
        {[] { return new CZorvatCloseAnimatePopupMenuCommand(); }, [&](CGUICommand& c) { ReadInto(c, menuClose); },
         "CZorvatCloseAnimatePopupMenuCommand"},
        {[] { return new CZorvatCloseAnimatePopupMenuCommand(); }, [&](CGUICommand& c) { ReadInto(c, menuCloseBase); },
         "CNavCloseAnimatePopupCommand"},
        {[] { return new CZorvatCloseOpenPopupMenuCommand(); }, [&](CGUICommand& c) { ReadInto(c, closeOpen); },
         "CZorvatCloseOpenPopupMenuCommand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        // A new command is made for each case, so a read that broke off halfway cannot affect the
        // next one. It was never added to the handler, but is disposed of through it.
        CGUICommand* command = c.make();
        EXPECT_EQ(ThrownText([&] { c.read(*command); }), VersionError(c.className));
        Handler().RemoveCommand(command);
    }
}

}  // namespace
