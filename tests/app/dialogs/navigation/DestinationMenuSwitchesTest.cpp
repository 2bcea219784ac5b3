// The device destination menus (99, 100, 101, 102), the traffic list (12) and status (103),
// the name search (78) and the recent or favourite destination selection (89): dialog files
// written by the kit, the status bar's slots filled with recorders.
#include <string>
#include <vector>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/dialogs/CZorvatSearchDialogBase.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/CNavHandleRouteManagerCmd.h"
#include "app/dialogs/fillers/CZorvatScrollableListFillerCmd.h"
#include "app/dialogs/fillers/CZorvatTargetInputButtonsFiller.h"
#include "app/dialogs/fillers/TMCMessageFillers.h"
#include "app/dialogs/fillers/ZorvatPoiSearchFillers.h"
#include "app/dialogs/navigation/DestinationMenuSwitchCommands.h"
#include "app/dialogs/navigation/TrafficAndSearchSwitchCommands.h"
#include "app/formatters/search/CSetFastAccessSearchReferenceCmd.h"
#include "app/formatters/search/CStoredTargetListFormatter.h"
#include "app/formatters/traffic/CTMCMessageListFormatter.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "tests/app/dialogs/navigation/DeviceMenuSwitchFixture.h"
#include "tests/support/formatters/FakeCoreController.h"
#include "tests/support/writers/DeviceControlWriter.h"

namespace destinationmenuswitchtest {

using inputlistfixture::ListChild;
using inputlistfixture::SearchKind;
using Strings = std::vector<std::string>;
using Ids = std::vector<int32_t>;

// Dialogs 99, 100 and 102 get the same objects, so a difference a test sees between them comes
// from the switch command and not from the files. No file is written here for 101. Its test
// expects root 1061, which belongs to the file of 99. The error recorder is cleared last, so a
// test starts with no errors left from the setup.
class DestinationMenuTest : public DeviceMenuSwitchTest {
protected:
    void SetUp() override {
        DeviceMenuSwitchTest::SetUp();
        WriteMenu(99, 1061);
        WriteMenu(100, 1062);
        WriteMenu(102, 1062);
        errors.Clear();
    }
    // Every object the menus touch; 1067 and 1070 apart, 1072 and 1073 hidden.
    void WriteMenu(int32_t dialogId, int32_t rootId) {
        std::vector<testsupport::GuiObjectDesc> children = {testsupport::GuiPlain(0, 0, 10, 10, 1063),
                                                            testsupport::GuiPlain(0, 10, 10, 10, 1064)};
        // These six share one place because the tests look only at their commands and gray states.
        // 1067 at (10, 40) and 1070 at (10, 120) stay apart so that a move of 1070 onto 1067 can
        // be seen.
        for (int32_t id : {1065, 1066, 1068, 1069, 1071, 1086}) children.push_back(ButtonAt(id, 300, 10));
        children.push_back(ButtonAt(1067, 10, 40));
        children.push_back(ButtonAt(1070, 10, 120));
        for (int32_t id : {1072, 1073}) {
            // Written invisible, so a later Shown() of true proves that the switch revealed the
            // object.
            testsupport::GuiObjectDesc hidden = testsupport::GuiPlain(0, 200, 10, 10, id);
            hidden.invisible = true;
            children.push_back(hidden);
        }
        testsupport::GuiObjectDesc menu = testsupport::GuiComposite(0, 0, 480, 272, rootId, std::move(children));
        menu.focussable = false;
        WriteDialogOf(dialogId, {menu});
    }
    // Turns a route manager command and the command it runs afterwards into one comparable string,
    // such as "route manager 2 then zorvat 99>6 76 passed". Another command type falls back to its
    // plain description, so a failed comparison still says what was wired.
    static std::string RouteManager(CGUICommand* command) {
        auto* handler = dynamic_cast<CNavHandleRouteManagerCmd*>(command);
        if (handler == nullptr) return Describe(command);
        return "route manager " + std::to_string(handler->GetAction()) + " then " + Describe(handler->GetFollowUp()) +
               (handler->PassesFollowUp() ? " passed" : "");
    }
    std::string RouteManagerOf(int32_t id) { return Button(id) ? RouteManager(Button(id)->GetCommand()) : "missing"; }
    // Expects exactly one queued filler and otherwise returns the count, such as "0 fillers".
    // "1065 75/109" reads as target object 1065, switch value 75 and alternative object 109.
    static std::string AddressFiller() {
        const std::vector<CZorvatTargetInputButtonsFiller*> fillers = QueuedOf<CZorvatTargetInputButtonsFiller>();
        if (fillers.size() != 1) return std::to_string(fillers.size()) + " fillers";
        return std::to_string(fillers[0]->GetTargetID()) + " " + std::to_string(fillers[0]->GetSwitchValue()) + "/" +
               std::to_string(fillers[0]->GetAlternativeObjectId());
    }
    // A missing object reads as not grayed, so only a result of true also proves that the object
    // exists.
    bool Grayed(int32_t id) { return Object(id) != nullptr && Object(id)->IsGrayedOut(); }
    // False covers both a hidden and a missing object. Where the difference matters, a test also
    // has to ask Object(id) itself.
    bool Shown(int32_t id) { return Object(id) != nullptr && !Object(id)->IsInvisible(); }
    // Finds the dialog on screen, which a switch has to name as its source; a source that is not
    // shown makes the switch do nothing. If none of the four is shown, the given target id comes
    // back.
    int32_t From(int32_t dialogId) {
        for (int32_t shown : {8, 99, 100, 102}) {
            if (Object(Handle(shown))) return shown;
        }
        return dialogId;
    }
    // Waits until nothing is waiting before it switches, so commands of an earlier Open do not mix
    // with the new ones. AddressFiller() relies on this, as it accepts only a single filler. The
    // source is looked up after the wait, when the earlier dialog has settled.
    void Open(int32_t target, int32_t trigger = 0) {
        EXPECT_TRUE(LoopUntil([] { return Waiting() == 0; }));
        Switch(ZorvatSwitchTargets().Create(target, From(target), trigger));
    }
};

// Opens 99 twice, without and with Bluetooth, because the expected set of status bar stops depends
// on it. The checks after the loop see the menu as the second pass left it, opened from 99 itself.
TEST_F(DestinationMenuTest, DestinationMenuStopsTheStatusBarAndWiresItsSources) {
    CNavPictureAnimator* animation = AddWaitAnimation();
    for (bool bluetooth : {false, true}) {
        SCOPED_TRACE(bluetooth);
        UseBluetooth(bluetooth);
        Open(99);
        ASSERT_FALSE(thrown) << errors.Last();
        EXPECT_EQ(Stops(), StatusBarStops(bluetooth));
        EXPECT_TRUE(Stopped(animation));
    }
    EXPECT_EQ(Stack()->GetTargetActionMode(), 2);
    EXPECT_EQ(AddressFiller(), "1065 75/109");
    EXPECT_EQ(RouteManagerOf(1066), "route manager 0 then zorvat 99>6 1066 passed");
    // The follow-up of 1067 carries trigger 76, while 1066 passes its own id. The route manager
    // actions differ too: 2 here, 0 for 1066.
    EXPECT_EQ(RouteManagerOf(1067), "route manager 2 then zorvat 99>6 76 passed");
    EXPECT_EQ(CommandOf(1069), "zorvat 99>100 75");
    EXPECT_EQ(CommandOf(1068), "zorvat 99>0 1068");
    EXPECT_EQ(CommandOf(1070), "zorvat 99>89 1070");
    EXPECT_EQ(CommandOf(1071), "zorvat 99>6 1071");
    // The route planning's row, not the menu's: 1063, 1064 stay.
    EXPECT_NE(Object(1063), nullptr);
    // 1072 was written hidden and has to stay so here; the route stop menu is the one that shows
    // it.
    EXPECT_FALSE(Shown(1072));
}

// Checks which buttons are grayed for each mix of fix, last position and stored targets. 1067
// depends on the position, 1070 on the recent targets, 1068 on the favourites, and 1086 on the two
// second pages on the fix alone.
TEST_F(DestinationMenuTest, SourcesWithoutPositionOrStoredTargetsAreGrayed) {
    struct Case {
        int fixKind;
        GeoPoint last;
        // Counts handed to UseStorages. -1 must gray the buttons just as 0 does.
        int recent, favourites;
        bool positionGrayed, recentGrayed, favouritesGrayed, morePositionGrayed;
    };
    // In the fourth row there is no fix, but the last position (8.5, 0) has one coordinate that is
    // not zero. So 1067 stays usable, one recent target keeps 1070 usable, zero favourites gray
    // 1068, and 1086 is grayed for want of a fix. The fifth row has the other coordinate set, so
    // either one alone has to be enough.
    const Case cases[] = {
        {2, {}, 1, 1, false, false, false, false},
        {0, {}, 0, 0, true, true, true, true},
        {-1, {}, -1, -1, true, true, true, true},
        // A last position will do for the first page; the second wants a fix.
        {0, {8.5f, 0.0f}, 1, 0, false, false, true, true},
        {-1, {0.0f, 48.1f}, 0, 1, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fixKind) + " " + std::to_string(c.recent) + " " + std::to_string(c.favourites));
        // The services and storages are set before the menu opens, since the gray states are
        // compared straight after the switch.
        services.fixKind = c.fixKind;
        services.lastGps = c.last;
        UseStorages(c.recent, c.favourites);
        Open(99);
        ASSERT_FALSE(thrown) << errors.Last();
        EXPECT_EQ(Grayed(1067), c.positionGrayed);
        EXPECT_EQ(Grayed(1070), c.recentGrayed);
        EXPECT_EQ(Grayed(1068), c.favouritesGrayed);
        // Both second pages are opened in the same state, as 1086 follows the same rule on each.
        for (int32_t page : {100, 102}) {
            Open(page);
            ASSERT_FALSE(thrown) << errors.Last();
            EXPECT_EQ(Grayed(1086), c.morePositionGrayed) << page;
        }
    }
}

// Menu 101 is built on the objects of 99: the row 1063 and 1064 is removed, 1067 is hidden, 1070
// takes its place, and 1072 and 1073 appear. The action mode is 1 here, against 2 for menu 99.
TEST_F(DestinationMenuTest, RouteStopMenuRearrangesTheDestinationMenu) {
    Open(101);
    ASSERT_FALSE(thrown) << errors.Last();
    EXPECT_NE(Object(1061), nullptr);
    EXPECT_EQ(Stops(), StatusBarStops(false));
    EXPECT_EQ(Stack()->GetTargetActionMode(), 1);
    EXPECT_EQ(Object(1063), nullptr);
    EXPECT_EQ(Object(1064), nullptr);
    EXPECT_FALSE(Shown(1067));
    ASSERT_TRUE(Shown(1070));
    // 1067 is hidden but still exists, so its position can serve as the reference. 1070 was
    // written at y 120 and has to end at y 40.
    EXPECT_EQ(Object(1070)->GetRelativeX(), Object(1067)->GetRelativeX());
    EXPECT_EQ(Object(1070)->GetRelativeY(), Object(1067)->GetRelativeY());
    EXPECT_TRUE(Shown(1072));
    EXPECT_TRUE(Shown(1073));
    EXPECT_EQ(AddressFiller(), "1065 74/113");
    // The action is 1 instead of 0, yet the follow-up still names 99 as its source. The same holds
    // for 1068 below, while 1069, 1070 and 1071 name 101.
    EXPECT_EQ(RouteManagerOf(1066), "route manager 1 then zorvat 99>6 1066 passed");
    // The trigger is 99 here and not the button's own id, unlike the 1070 of menu 99.
    EXPECT_EQ(CommandOf(1070), "zorvat 101>89 99");
    EXPECT_EQ(CommandOf(1069), "zorvat 101>102 74");
    EXPECT_EQ(CommandOf(1068), "zorvat 99>0 1068");
    EXPECT_EQ(CommandOf(1071), "zorvat 101>6 1071");
}

// The switch to 101 is refused when the add-stop entry 1081 is out of view or gone. It then queues
// one refresh of dialog 6 and leaves dialog 8, the status bar and the wait animation as they were.
TEST_F(DestinationMenuTest, RouteStopMenuFromAnEntryOutOfViewOnlyRefreshesTheRoutePlanning) {
    // The route planning's list with the add-stop entry sixth: below the four rows shown.
    auto* list =
        new CNavScrollableList(Px(0), Px(0), Px(200), Px(120), Px(0), root.get(), 67, false, 0, false, false, false);
    // Rows are 30 high in a list 120 high, so indexes 0 to 3 are in view. 1081 at index 5 starts
    // at 150, past the lower edge.
    for (int32_t i = 0; i < 6; ++i)
        list->AddEntry(new CGUIObject(Px(0), Px(0), Px(200), Px(30), nullptr, i == 5 ? 1081 : 2000 + i), -1, 0);
    CNavPictureAnimator* animation = AddWaitAnimation();
    // The order matters: the entry is there but out of view in the first pass, then deleted for
    // the second. Both must give the same result.
    for (bool present : {true, false}) {
        SCOPED_TRACE(present);
        if (!present) delete Object(1081);
        // Lets the loop run first, so the refresh queued by the previous pass is not counted again
        // in the exact comparison below.
        Loop();
        Switch(ZorvatSwitchTargets().Create(101, 8, 0));
        ASSERT_FALSE(thrown) << errors.Last();
        EXPECT_EQ(Queued(), Strings{"zorvat 6>6 1157"});
        EXPECT_TRUE(Stops().empty());
        EXPECT_NE(Object(Handle(8)), nullptr);
        EXPECT_EQ(Object(1061), nullptr);
    }
    // A refused switch must not stop the animation, unlike one that opens the menu.
    EXPECT_FALSE(animation->IsInvisible());

    // In view it opens.
    list->AddEntry(new CGUIObject(Px(0), Px(0), Px(200), Px(30), nullptr, 1081), 1, 0);
    Loop();
    Switch(ZorvatSwitchTargets().Create(101, 8, 0));
    ASSERT_FALSE(thrown) << errors.Last();
    EXPECT_NE(Object(1061), nullptr);
}

// On a second page 1071 returns to the first page, where on a first page it leads to 6. The
// command names the first page as source and target alike: 99>99 from page 100, 101>101 from page
// 102. Page 102 also gets the rearranged objects of 101, while 100 keeps those of 99.
TEST_F(DestinationMenuTest, SecondPagesLeadBackToTheirFirstPage) {
    Open(100);
    ASSERT_FALSE(thrown) << errors.Last();
    EXPECT_EQ(Stops(), StatusBarStops(false));
    EXPECT_EQ(CommandOf(1071), "zorvat 99>99 1071");
    EXPECT_NE(Object(1063), nullptr);
    EXPECT_FALSE(Shown(1072));
    Open(102);
    ASSERT_FALSE(thrown) << errors.Last();
    EXPECT_EQ(CommandOf(1071), "zorvat 101>101 1071");
    EXPECT_EQ(Object(1063), nullptr);
    EXPECT_EQ(Object(1064), nullptr);
    EXPECT_TRUE(Shown(1072));
    EXPECT_TRUE(Shown(1073));
}

// Without 1068 or 1070 the switch throws after logging exactly one error, and the animation has to
// be stopped on that path too.
TEST_F(DestinationMenuTest, MissingFavouritesOrRecentButtonIsLoggedAndStopsTheAnimation) {
    CNavPictureAnimator* animation = AddWaitAnimation();
    for (int32_t missing : {1068, 1070}) {
        SCOPED_TRACE(missing);
        std::vector<testsupport::GuiObjectDesc> children;
        // Each pass writes the file anew with a single one of these ids left out, so the logged id
        // tells which lookup failed.
        for (int32_t id : {1065, 1066, 1067, 1068, 1069, 1070}) {
            if (id != missing) children.push_back(ButtonAt(id, 0, 0));
        }
        WriteDialogOf(99, {testsupport::GuiComposite(0, 0, 480, 272, 1061, std::move(children))});
        // The first pass has already stopped the animation. Showing it again makes the check at
        // the end of the second pass mean something.
        animation->SetInvisible(false);
        errors.Clear();
        Open(99);
        EXPECT_TRUE(thrown);
        EXPECT_EQ(errors.Errors(), Strings{"CGeneralHelper::GetAndCheckObjectByID: The pointer of the object with ID " +
                                           std::to_string(missing) + " is NULL.\n"});
        EXPECT_TRUE(Stopped(animation));
    }
}

class TrafficAndSearchTest : public DeviceMenuSwitchTest {
protected:
    // The lambda that a test puts into this global captures the fixture. It is cleared before the
    // base class tears down, so it cannot outlive the objects it uses.
    void TearDown() override {
        upper::zorvatHandleTMCStatusCmdFor.Clear();
        DeviceMenuSwitchTest::TearDown();
    }
};

TEST_F(TrafficAndSearchTest, TrafficListQueuesItsFiller) {
    WriteDialogOf(12, {testsupport::GuiPlain(0, 0, 10, 10, 441)});
    // Removes a dialog 12 that may already exist, so the one examined comes from the file just
    // written. Deleting a null pointer does nothing, so it need not be there.
    delete Object(Handle(12));
    Switch(ZorvatSwitchTargets().Create(12, 8, 0));
    ASSERT_FALSE(thrown) << errors.Last();
    const std::vector<CZorvatTMCDialogFillerCmd*> fillers = QueuedOf<CZorvatTMCDialogFillerCmd>();
    ASSERT_EQ(fillers.size(), 1u);
    EXPECT_EQ(fillers[0]->GetTargetID(), 441);
    EXPECT_NE(dynamic_cast<CTMCMessageListFormatter*>(fillers[0]->GetFormatter()), nullptr);
}

// Runs one complete switch to 103 and then two with an object missing. The details button only
// earns a log entry when absent, while the dialog object 1105 is required.
TEST_F(TrafficAndSearchTest, TrafficStatusWiresTheDetailsAndQueuesTheHandler) {
    // Stands in for the real handler with a command whose description carries the value it was
    // made for, so the queue can be compared as text.
    upper::zorvatHandleTMCStatusCmdFor.Fill(
        [this](int32_t value) -> CGUICommand* { return probe.Make("tmc status " + std::to_string(value)); });
    testsupport::GuiButtonDesc details;
    details.object = testsupport::GuiPlain(0, 0, 40, 40, -5);
    WriteDialogOf(103, {testsupport::GuiPlain(0, 0, 10, 10, 1105),
                        testsupport::GuiControlChild(details, &testsupport::WriteGuiButtonElement)});
    // The details command takes its source from this type on the stack: "12>104", although the
    // switch itself comes from dialog 8.
    ASSERT_TRUE(Stack()->SetCurrentType(12));
    Switch(ZorvatSwitchTargets().Create(103, 8, 0));
    ASSERT_FALSE(thrown) << errors.Last();
    EXPECT_EQ(CommandOf(-5), "zorvat 12>104 0");
    EXPECT_EQ(Queued(), Strings{"tmc status 0"});

    struct Missing {
        std::vector<testsupport::GuiObjectDesc> content;
        std::string message;
        bool throws;
        Strings queued;
    };
    // The queue is not emptied between the switches, so the order of the rows counts. The complete
    // switch left one handler. The first row adds a second despite the missing button. The second
    // row throws before it queues, so the count stays at two.
    const Missing cases[] = {
        {{testsupport::GuiPlain(0, 0, 10, 10, 1105)},
         "CZorvatSwitchToTMCStatusDialogCommand::Do: Did not find the TMC details button.\n",
         false,
         {"tmc status 0", "tmc status 0"}},
        {{testsupport::GuiControlChild(details, &testsupport::WriteGuiButtonElement)},
         "CZorvatSwitchToTMCStatusDialogCommand::Do: Did not find the TMC dialog object. \n",
         true,
         {"tmc status 0", "tmc status 0"}},
    };
    for (const Missing& m : cases) {
        SCOPED_TRACE(m.message);
        errors.Clear();
        WriteDialogOf(103, m.content);
        Switch(ZorvatSwitchTargets().Create(103, 103, 0));
        EXPECT_EQ(thrown, m.throws);
        EXPECT_EQ(errors.Errors(), Strings{m.message});
        EXPECT_EQ(Queued(), m.queued);
    }
}

// Dialog 78 is written with its list, both generic buttons and object 937. Dialog 64 is only a
// stub, there to be a source from which the switch behaves differently.
class NameSearchTest : public TrafficAndSearchTest {
protected:
    void SetUp() override {
        TrafficAndSearchTest::SetUp();
        WriteNameSearch(true);
        WriteDialogOf(64, {testsupport::GuiPlain(0, 0, 10, 10, 0)});
    }
    // Leaving out 936 gives the case of the missing step button; the rest of the dialog stays the
    // same.
    void WriteNameSearch(bool withStepButton) {
        std::vector<testsupport::GuiObjectDesc> children = {ListChild({124, 20, 0}), GenericButton(1150),
                                                            testsupport::GuiPlain(0, 0, 10, 10, 937)};
        if (withStepButton) children.push_back(GenericButton(936));
        WriteDialogOf(78, {Dialog(testsupport::kZorvatPoiSearchNearbyByNameDialogControlId, 967, std::move(children))});
    }
    // Does for this fixture's dialogs what the menu fixture does for its own, so repeated switches
    // name the dialog really shown as their source. Falls back to 8.
    int32_t From() {
        for (int32_t shown : {8, 64, 78}) {
            if (Object(Handle(shown))) return shown;
        }
        return 8;
    }
    CNavGenericButton* Generic(int32_t id) { return dynamic_cast<CNavGenericButton*>(Object(id)); }
};

TEST_F(NameSearchTest, WiresTheNameListToTheKeyboardAndFocusesIt) {
    CNavPictureAnimator* animation = AddWaitAnimation();
    Switch(ZorvatSwitchTargets().Create(78, 8, 0));
    ASSERT_FALSE(thrown) << errors.Last();
    EXPECT_EQ(Stack()->GetTargetInputMode(), 3);
    EXPECT_EQ(layouts, Strings{"71 73 72 for 967"});
    CNavComplexList* list = List(124);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(SearchKind(list->GetSearchCommand()), "7(1,15,0)");
    EXPECT_EQ(list->GetKeyboardLayout(), 1);
    EXPECT_EQ(list->GetInputStep(), 1);
    auto* search = dynamic_cast<CNavListSearchCommand*>(list->GetSearchCommand());
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->GetTriggerLength(), 0);
    auto* dialog = dynamic_cast<CZorvatSearchDialogBase*>(Object(967));
    // Compares pointers: the list has to commit through the very filler command that the dialog
    // holds, not through an equal one.
    EXPECT_EQ(list->GetCommitCommand(), dialog->GetFillerCommand());
    auto* shared =
        dynamic_cast<CZorvatPoiSearchNearbyByNameDialogFillerCmd*>(CNavListSearchCommand::GetSharedDialogFiller());
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->GetTargetID(), 967);
    EXPECT_TRUE(list->IsFocussed());
    EXPECT_TRUE(Object(936)->IsGrayedOut());
    // The file lists 936 after 937, so finding 937 last shows that the switch moved it to the end
    // of the drawing order.
    EXPECT_EQ(dialog->GetChildInDrawingOrder(dialog->GetNumberOfChildren() - 1), Object(937));
    // Coming from dialog 8 no reference is set. The next test shows that coming from 64 queues
    // exactly one such command.
    EXPECT_TRUE(QueuedOf<CSetFastAccessSearchReferenceCmd>().empty());
    EXPECT_TRUE(Stopped(animation));
}

// The step button 936 shows either a text or icons depending on the language, and 1150 changes
// along with it. The last part then switches from 64 to see the reference command queued.
TEST_F(NameSearchTest, StepButtonFollowsTheLanguageAndTheConfirmationSetsTheReference) {
    struct Case {
        int32_t language;
        std::string label;
        std::array<int32_t, 5> icons;
        std::array<int32_t, 5> sideIcons;
        std::string sideLabel;
    };
    const std::string sideText = CGUIText(nullptr, 100, 0, 0, true).GetTextString().GetUtf8();
    // Language 21 gives 936 the text "OK" and both buttons no icon images. Language 2 empties the
    // text of 936, gives both buttons icon images and leaves a single space as the label of 1150.
    const Case cases[] = {{21, "OK", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, sideText},
                          {2, "", {343, 343, 343, 344, 343}, {9, 9, 9, 9, 9}, " "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        UseLanguage(c.language);
        Switch(ZorvatSwitchTargets().Create(78, From(), 0));
        ASSERT_FALSE(thrown) << errors.Last();
        EXPECT_EQ(std::string(Generic(936)->GetLabel()->GetTextString().GetUtf8()), c.label);
        EXPECT_EQ(Generic(936)->GetIconImages(), c.icons);
        EXPECT_EQ(Generic(1150)->GetIconImages(), c.sideIcons);
        EXPECT_EQ(std::string(Generic(1150)->GetLabel()->GetTextString().GetUtf8()), c.sideLabel);
    }
    Loop();
    // Dialog 78 must be gone and 64 shown before the switch, because 64 as the source is what
    // brings in the reference command.
    delete Object(Handle(78));
    ShowDialog(64);
    Switch(ZorvatSwitchTargets().Create(78, 64, 0));
    ASSERT_FALSE(thrown) << errors.Last();
    EXPECT_EQ(QueuedOf<CSetFastAccessSearchReferenceCmd>().size(), 1u);
}

// Either missing part makes the switch throw, with a message of its own and the animation stopped.
TEST_F(NameSearchTest, MissingKeyboardOrStepButtonIsLoggedAndStopsTheAnimation) {
    CNavPictureAnimator* animation = AddWaitAnimation();
    WriteNameSearch(false);
    Switch(ZorvatSwitchTargets().Create(78, 8, 0));
    EXPECT_TRUE(thrown);
    EXPECT_EQ(errors.Last(), "CZorvatSwitchToNameSearchDialogCommand::Do: Did not find the step button.\n");
    EXPECT_TRUE(Stopped(animation));

    // The step button is put back first, so the second failure can come only from the keyboard.
    // Three bytes replace the keyboard's dialog file, and the switch is then left without a
    // keyboard object.
    WriteNameSearch(true);
    WriteDisk("dlg\\d128.dlg", std::vector<uint8_t>{1, 2, 3});
    animation->SetInvisible(false);
    errors.Clear();
    Switch(ZorvatSwitchTargets().Create(78, 78, 0));
    EXPECT_TRUE(thrown);
    EXPECT_EQ(errors.Last(), "CZorvatSwitchToNameSearchDialogCommand::Do: Pointer to CNavKeyboard is NULL.\n");
    EXPECT_TRUE(Stopped(animation));
}

class RecentSelectionTest : public TrafficAndSearchTest {
protected:
    void SetUp() override {
        TrafficAndSearchTest::SetUp();
        WriteSelection(true);
    }
    // Without the container, its children 321, 1107 and 1108 are missing as well. Without the
    // input, a plain object 1109 fills its place, so only the lookup of 1108 fails.
    void WriteSelection(bool withContainer, bool withInput = true) {
        testsupport::GuiTextFieldDesc input;
        input.label = testsupport::GuiTextDesc{};
        // Text 5 is neither 885 nor 883, the two labels the tests expect, so a right label must
        // have been set by the switch.
        input.label->textId = 5;
        input.object = testsupport::GuiPlain(0, 0, 200, 30, 1108);
        testsupport::GuiButtonDesc back;
        back.object = testsupport::GuiPlain(0, 40, 40, 40, 321);
        testsupport::GuiObjectDesc container = testsupport::GuiComposite(
            0, 0, 480, 272, 1106,
            {testsupport::GuiControlChild(back, &testsupport::WriteGuiButtonElement),
             withInput ? testsupport::GuiControlChild(input, &testsupport::WriteGuiTextFieldElement)
                       : testsupport::GuiPlain(0, 0, 200, 30, 1109),
             testsupport::GuiPlain(0, 80, 480, 100, 1107)});
        std::vector<testsupport::GuiObjectDesc> children = {GenericButton(1111), GenericButton(1112)};
        if (withContainer) children.push_back(container);
        WriteDialogOf(89, children);
    }
    // A new state has to be committed before it counts as part of the stack. An ASSERT in this
    // helper ends only the helper, not the test that calls it.
    void Push(int32_t type) {
        ASSERT_TRUE(Stack()->CreateState(type, type));
        ASSERT_TRUE(Stack()->CommitPendingState());
    }
    // Reads the expected text from the same text table as the dialog, so the tests hold no
    // translated words.
    static std::string Text(int32_t textId, const char* tail = "") {
        return std::string(CGUIText(nullptr, textId, 0, 0, true).GetTextString().GetUtf8()) + tail;
    }
    std::string InputLabel() {
        auto* field = dynamic_cast<CGUITextField*>(Object(1108));
        return field ? std::string(field->GetLabel()->GetTextString().GetUtf8()) : "missing";
    }
    int32_t LabelId(int32_t id) { return Button(id) ? Button(id)->GetLabel()->GetTextID() : -1; }
    // Returns null unless exactly one search is queued, so a duplicate search fails the callers'
    // null check too.
    CSearchStoredTargetsCmd* Search() {
        const std::vector<CSearchStoredTargetsCmd*> searches = QueuedOf<CSearchStoredTargetsCmd>();
        return searches.size() == 1 ? searches[0] : nullptr;
    }
};

TEST_F(RecentSelectionTest, RecentModeShowsTheRecentDestinationsFromTheStart) {
    Switch(ZorvatSwitchTargets().Create(89, 8, 0));
    ASSERT_FALSE(thrown) << errors.Last();
    EXPECT_EQ(InputLabel(), Text(885, ":"));
    EXPECT_EQ(LabelId(1111), 770);
    EXPECT_EQ(LabelId(1112), 953);
    EXPECT_EQ(Stack()->GetTargetInputMode(), 1);
    // The mode has to be selected before the search runs, so the order is compared as well. The
    // extra parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(Queued(), (Strings{"select search mode", "stored target search"}));
    CSearchStoredTargetsCmd* search = Search();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->GetText(), L"");
    auto* filler = dynamic_cast<CZorvatScrollableListFillerCmd*>(search->GetFiller());
    ASSERT_NE(filler, nullptr);
    EXPECT_EQ(filler->GetTargetID(), 1107);
    EXPECT_NE(dynamic_cast<CStoredTargetListFormatter*>(filler->GetFormatter()), nullptr);
    // With no destination menu on the stack, the back button leads to 8.
    EXPECT_EQ(CommandOf(321), "nav 89>8 321");
}

// Coming from 64, kind 0 means recent targets and kind 1 favourites, whatever the controller's
// selector says. Kind 2 follows the selector: 0 gives favourites, 1 gives recent.
TEST_F(RecentSelectionTest, FromTheConfirmationTheListKindDecides) {
    testsupport::FakeCoreController core;
    core.Start();
    WriteDialogOf(64, {testsupport::GuiPlain(0, 0, 10, 10, 0)});
    struct Case {
        int32_t kind;
        int32_t selector;  // the controller's, read when the command is made
        bool recent;
    };
    // Kind 2 leaves what the controller's selector chose.
    for (const Case& c : {Case{0, 0, true}, Case{1, 1, false}, Case{2, 0, false}, Case{2, 1, true}}) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.selector));
        Loop();
        // Leaves 64 as the dialog to switch from; from the second pass on, 89 is still there from
        // the pass before.
        for (int32_t id : {8, 89}) delete Object(Handle(id));
        ShowDialog(64);
        core.controller->SetSearchMode(c.selector);
        SearchManager::GetInstance()->SetTargetListKind(c.kind);
        Switch(ZorvatSwitchTargets().Create(89, 64, 0));
        ASSERT_FALSE(thrown) << errors.Last();
        EXPECT_EQ(InputLabel(), c.recent ? Text(885, ":") : Text(883, ":"));
        EXPECT_EQ(LabelId(1111), c.recent ? 770 : 123);
        EXPECT_EQ(LabelId(1112), c.recent ? 953 : 952);
    }
    core.Stop();
}

TEST_F(RecentSelectionTest, FavouritesSearchAgainForTheLastText) {
    testsupport::FakeCoreController core;
    core.Start();
    core.controller->SetSearchMode(0);
    // The last search text is static and outlives a single test. Clearing it makes the empty text
    // expected below independent of the order of the tests.
    CSearchStoredTargetsCmd::ClearLastFavouritesSearch();
    // Not from the menus: the controller's selector chooses the favourites.
    WriteDialogOf(5, {testsupport::GuiPlain(0, 0, 10, 10, 0)});
    delete Object(Handle(8));
    ShowDialog(5);
    Switch(ZorvatSwitchTargets().Create(89, 5, 0));
    ASSERT_FALSE(thrown) << errors.Last();
    // Only the search is queued: from a dialog other than the menus the mode is left as the
    // controller has it.
    EXPECT_EQ(Queued(), Strings{"stored target search"});
    EXPECT_EQ(InputLabel(), Text(883, ":"));
    ASSERT_NE(Search(), nullptr);
    EXPECT_EQ(Search()->GetText(), L"");
    core.Stop();
}

// The higher of 99 and 101 on the stack wins: {99, 101} puts 101 at position 2 above 99 at
// position 1, so the way back is 101. With neither present, as in {5}, it is 8. In {99, 8} the
// second 8 on top does not displace 99.
TEST_F(RecentSelectionTest, BackTargetIsTheLaterMenuAboveTheTargetSelection) {
    struct Case {
        std::vector<int32_t> states;
        int32_t back;
    };
    // The root state (type 8) is at position 0; absent types count as 0 too.
    const Case cases[] = {
        {{}, 8}, {{5}, 8}, {{99}, 99}, {{101}, 101}, {{99, 101}, 101}, {{101, 99}, 99}, {{99, 8}, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.states));
        // Each case starts from a fresh stack, otherwise the states pushed by earlier rows would
        // decide the result.
        CDialogStateStack::ReleaseInstance();
        for (int32_t type : c.states) Push(type);
        EXPECT_EQ(CZorvatSwitchToRecentTargetsSelectionDialogCommand::BackTarget(), c.back);
    }
}

// The missing label is logged but does not throw, and both commands are still queued, so the list
// gets its content.
TEST_F(RecentSelectionTest, MissingInputLabelIsLoggedAndTheListStillFills) {
    WriteSelection(true, false);
    Switch(ZorvatSwitchTargets().Create(89, 8, 0));
    EXPECT_FALSE(thrown);
    EXPECT_EQ(errors.Errors(),
              Strings{"CZorvatSwitchToRecentTargetsSelectionDialogCommand::Do: Did not find the input label.\n"});
    EXPECT_EQ(Queued(), (Strings{"select search mode", "stored target search"}));
}

TEST_F(RecentSelectionTest, StaleSwitchDoesNothingAndMissingContainerIsLogged) {
    // Dialog 90 is not shown, so the switch counts as stale and ends without an error, a new
    // dialog or a queued command. Dialog 8 stays and can be the source of the second switch.
    Switch(ZorvatSwitchTargets().Create(89, 90, 0));
    EXPECT_FALSE(thrown);
    EXPECT_TRUE(errors.Errors().empty()) << errors.Last();
    EXPECT_NE(Object(Handle(8)), nullptr);
    EXPECT_EQ(Object(1106), nullptr);
    EXPECT_TRUE(Queued().empty());

    // Without container 1106 the switch throws before it queues the mode or the search, unlike the
    // case of the missing label.
    WriteSelection(false);
    Switch(ZorvatSwitchTargets().Create(89, 8, 0));
    EXPECT_TRUE(thrown);
    EXPECT_EQ(errors.Errors(),
              Strings{"CZorvatSwitchToRecentTargetsSelectionDialogCommand::Do: Cannot get object handle.\n"});
    EXPECT_TRUE(Queued().empty());
}

}  // namespace destinationmenuswitchtest
