// The switches to the destination entry dialog (7) and to the search in a city (1) and in
// a country (2): dialog files written by the kit, the wiring read back from the lists.
#include <array>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/controls/animator/CNavPictureAnimator.h"
#include "app/controls/dialogs/CNavTargetInputDialog.h"
#include "app/controls/keyboard/CNavKeyboard.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/controls/lists/CNavScrollBar.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/fillers/CSearchDialogFillerCmd.h"
#include "app/dialogs/navigation/CNavSwitchToTargetInputDialogCommand.h"
#include "app/dialogs/navigation/NavListSearchCommands.h"
#include "app/dialogs/navigation/SearchDialogSwitchCommands.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/formatters/input/CStateTargetInputFormatter.h"
#include "app/formatters/input/CTargetInputDialogFormatter.h"
#include "foundation/errors/CGUIException.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIImageButton.h"
#include "gui/framework/CGUIText.h"
#include "app/dialogs/UpperClasses.h"
#include "app/shell/UpperClasses.h"
#include "tests/app/controls/FieldParts.h"
#include "tests/app/dialogs/navigation/InputListFixture.h"
#include "tests/app/dialogs/navigation/SwitchCommandFixture.h"
#include "tests/support/writers/NavListWriter.h"

namespace inputdialogswitchtest {

using Strings = std::vector<std::string>;

using namespace inputlistfixture;

// Turns a button's command into one comparable line. A device command from 7 to 64 with trigger
// 637 reads "zorvat 7>64 637"; a cleared check flag adds " unchecked".
std::string SwitchOf(CGUICommand* command) {
    auto* nav = dynamic_cast<CNavSwitchDialogCommand*>(command);
    if (nav == nullptr) return command ? "other" : "<none>";
    // The cast above accepts the device command as well, since it derives from the navigation one,
    // so the exact type has to tell them apart.
    const bool device = typeid(*nav) == typeid(ZorvatSwitchDialogCommand);
    return std::string(device ? "zorvat " : "nav ") + std::to_string(nav->GetFromDialogId()) + ">" +
           std::to_string(nav->GetTargetDialogId()) + " " + std::to_string(nav->GetTriggerObjectId()) +
           (nav->GetCheckFlag() ? "" : " unchecked");
}

// Fixture that writes the dialog files anew for each test, runs the real switch commands on them
// and reads the wiring back from the loaded objects. Tests change a file by writing it again
// before the next switch.
class InputDialogSwitchTest : public SwitchCommandTest {
protected:
    void SetUp() override {
        SwitchCommandTest::SetUp();
        // The country list buttons' command, as the dialog files of 1 and 2 name it.
        upper::navOpenCloseCountryListCommand.Fill([this]() -> CGUICommand* { return probe.Make("country list"); });
        // The lists' keyboard comes from a dialog file of its own, 128, so a switch needs that
        // file as well as the one of its target.
        WriteKeyboard();
        WriteTargetInput();
        // Each entry gives list ID, y and header gap. The gap comes back later as the list's
        // trigger length: 0 for list 123 gives "t0", 1 gives "t1", and so does the 2 of list 51 in
        // dialog 7.
        WriteSearchDialog(1, 129, {{124, 20, 1}, {123, 60, 0}, {122, 100, 1}, {131, 140, 1}, {52, 180, 1}}, 501);
        WriteSearchDialog(2, 132, {{124, 20, 1}, {122, 60, 1}, {52, 180, 0}}, 502);
    }

    void TearDown() override {
        // The slot's lambda uses this fixture's probe, so the slot is emptied while the fixture
        // still exists.
        upper::navOpenCloseCountryListCommand.Clear();
        SwitchCommandTest::TearDown();
    }

    void WriteKeyboard() {
        // An inert keyboard loads no layout pages.
        testsupport::NavKeyboardDesc keyboard;
        keyboard.initialState = 0;
        WriteDialog(128, GuiControlChild(keyboard, &testsupport::WriteNavKeyboardElement));
    }
    // Dialog 7 ends up as dlg\d7.dlg. The writer's error is checked before the bytes reach the
    // disk; the ASSERT leaves only this function, so a caller carries on after it.
    void WriteDialog(int32_t dialogId, const testsupport::GuiObjectDesc& root) {
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteGuiDialogFile(out, root);
        ASSERT_EQ(out.Error(), "");
        WriteDisk("dlg\\d" + std::to_string(dialogId) + ".dlg", out.Bytes());
    }
    // Dialog 7: the target input dialog 47 with lists 131, 49, 50, 51 (list 3's header gap
    // 0), the country list 52 and the start button 504.
    void WriteTargetInput(std::vector<int32_t> without = {}, bool labelled = true, bool withRoot = true) {
        // IDs named in without are left out of the file, the start button 504 included. With
        // withRoot false, dialog object 47 is missing along with the lists inside it.
        std::vector<testsupport::GuiObjectDesc> children;
        for (const ListLayout& layout : {ListLayout{131, 20, 1}, ListLayout{49, 60, 1}, ListLayout{50, 100, 0},
                                     ListLayout{51, 140, 2}, ListLayout{52, 180, 1}}) {
            if (std::find(without.begin(), without.end(), layout.id) == without.end())
                children.push_back(ListChild(layout));
        }
        std::vector<testsupport::GuiObjectDesc> top;
        // The start button is a sibling of object 47 and not its child, so it is still there when
        // the dialog object is left out.
        if (std::find(without.begin(), without.end(), 504) == without.end()) top.push_back(StartButton(504, labelled));
        if (withRoot) {
            testsupport::NavDialogDesc dialog;
            dialog.controlId = testsupport::kNavTargetInputDialogControlId;
            dialog.composite = testsupport::GuiComposite(0, 0, 480, 272, 47, children);
            top.push_back(GuiControlChild(dialog, &testsupport::WriteNavDialogElement));
        }
        // The outermost object has the ID Handle(7), and the tests look for that ID to see whether
        // the dialog is loaded.
        testsupport::GuiObjectDesc root = testsupport::GuiComposite(0, 0, 480, 272, Handle(7), top);
        root.focussable = false;
        WriteDialog(7, root);
    }
    // Unlike in dialog 7, the start button and the country list button lie inside the inner
    // composite together with the lists.
    void WriteSearchDialog(int32_t dialogId, int32_t rootId, std::vector<ListLayout> lists, int32_t startButton) {
        std::vector<testsupport::GuiObjectDesc> children;
        for (const ListLayout& layout : lists) children.push_back(ListChild(layout));
        children.push_back(StartButton(startButton, true));
        // The country list button, with its open-close command (command ID 30).
        children.push_back(StartButton(126, false, 30));
        testsupport::GuiObjectDesc inner = testsupport::GuiComposite(0, 0, 480, 272, rootId, children);
        testsupport::GuiObjectDesc root = testsupport::GuiComposite(0, 0, 480, 272, Handle(dialogId), {inner});
        root.focussable = false;
        WriteDialog(dialogId, root);
    }

    // Runs the command at once, as the handler would (which keeps it): the commands it
    // queues stay waiting. What it throws is the handler's to log; it is only noted here.
    void Switch(CGUICommand* command) {
        // Reset on each call, so thrown speaks of the latest switch only. An exception of another
        // type is not caught here and fails the test.
        thrown = false;
        try {
            command->Do();
        } catch (const CGUIException&) {
            thrown = true;
        }
    }
    // From dialog 8 first, then from the dialog 7 shown, so that each switch loads it afresh.
    void ToTargetInput(int32_t trigger) {
        // Starting from the loaded dialog also means that wiring left by an earlier trigger cannot
        // be read as the result of the next one.
        const int32_t from = Object(Handle(7)) != nullptr ? 7 : 8;
        Switch(new CNavSwitchToTargetInputDialogCommand(from, kRootId, trigger));
    }
    CNavComplexList* List(int32_t id) { return dynamic_cast<CNavComplexList*>(Object(id)); }
    CNavTargetInputDialog* TargetDialog() { return dynamic_cast<CNavTargetInputDialog*>(Object(47)); }
    CGUIButton* ButtonOf(int32_t id) { return dynamic_cast<CGUIButton*>(Object(id)); }
    // Search command, keyboard layout, list number, trigger length; "-" for an unwired list.
    std::string Wiring(int32_t id) {
        CNavComplexList* list = List(id);
        if (list == nullptr) return "missing";
        auto* search = dynamic_cast<CNavListSearchCommand*>(list->GetSearchCommand());
        if (search == nullptr) return "-";
        return SearchKind(search) + " k" + std::to_string(list->GetKeyboardLayout()) + " n" +
               std::to_string(list->GetInputStep()) + " t" + std::to_string(search->GetTriggerLength());
    }
    static CSearchDialogFillerCmd* ResultFiller() {
        // This filler is shared through the search command class and not held by a list, so it has
        // to be read after the switch under test and before the next one.
        return dynamic_cast<CSearchDialogFillerCmd*>(CNavListSearchCommand::GetSharedDialogFiller());
    }
    // The wired lists in drawing order, front last.
    std::vector<int32_t> DrawingOrder(int32_t parentId, std::initializer_list<int32_t> ids) {
        auto* parent = dynamic_cast<CGUICompositeObject*>(Object(parentId));
        std::vector<std::pair<int32_t, int32_t>> order;
        // The drawing index comes first in the pair, so sorting the pairs sorts by depth, and the
        // IDs are then read off from back to front.
        for (int32_t id : ids) order.push_back({parent->GetDrawingOrderIndex(Object(id)), id});
        std::sort(order.begin(), order.end());
        std::vector<int32_t> sorted;
        for (const auto& [index, id] : order) sorted.push_back(id);
        return sorted;
    }
    CNavPictureAnimator* AddWaitAnimation() {
        gfx->SetImageSize(5, 10, 10);
        // The animation is a child of the root and not of a dialog, so it is still there after
        // dialogs are exchanged. It is made visible so that a switch hiding it can be noticed.
        auto* animation =
            new CNavPictureAnimator(Px(10), Px(20), Px(30), Px(30), root.get(), 371, 2, 0, 100, false, nullptr);
        for (int32_t i = 0; i < 2; ++i) EXPECT_TRUE(animation->SetPicture(i, 5, CGUIString("p5.png")));
        animation->SetInvisible(false);
        return animation;
    }

    bool thrown = false;
};

// Trigger 374 selects the reordered layout, in which list 131 moves from the top to the bottom and
// the other three move up.
TEST_F(InputDialogSwitchTest, ReorderedCallerPutsThePlaceListLast) {
    ToTargetInput(374);
    ASSERT_TRUE(errors.Errors().empty()) << errors.Last();
    CNavTargetInputDialog* dialog = TargetDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Stack()->GetTargetInputMode(), 2);
    // The dialog's own filler is the federal-state one, and every list's commit command.
    auto* own = dynamic_cast<CSearchDialogFillerCmd*>(dialog->GetFillerCommand());
    ASSERT_NE(own, nullptr);
    EXPECT_NE(dynamic_cast<CStateTargetInputFormatter*>(own->GetFormatter()), nullptr);
    for (int32_t id : {131, 49, 50, 51, 52}) EXPECT_EQ(List(id)->GetCommitCommand(), own) << id;

    CSearchDialogFillerCmd* result = ResultFiller();
    ASSERT_NE(result, nullptr);
    EXPECT_NE(result, own);
    EXPECT_NE(dynamic_cast<CStateTargetInputFormatter*>(result->GetFormatter()), nullptr);
    EXPECT_EQ(result->GetIds(),
              (SearchDialogFillerIds{120, 126, 52, 49, 50, 51, 131, 504, 22, 41, 313, 118, 510, 119, 0}));

    // The place list takes list 4's place, its open height and its down button's y.
    EXPECT_EQ(List(131)->GetRelativeY(), Px(140));
    EXPECT_EQ(List(51)->GetRelativeY(), Px(100));
    EXPECT_EQ(List(50)->GetRelativeY(), Px(60));
    EXPECT_EQ(List(49)->GetRelativeY(), Px(20));
    // Moving to the bottom changes the room a list has to unfold, so 131 must take over the size
    // and scroll button position of 51 along with its y.
    EXPECT_EQ(List(131)->GetOpenHeight(), List(51)->GetOpenHeight());
    EXPECT_EQ(List(131)->GetList()->GetScrollBar()->GetDownButton()->GetRelativeY(),
              List(51)->GetList()->GetScrollBar()->GetDownButton()->GetRelativeY());
    // Wired first, drawn below the others.
    EXPECT_EQ(DrawingOrder(47, {131, 49, 50, 51, 52}), (std::vector<int32_t>{131, 51, 50, 49, 52}));
    // Only the place changes: the list keeps search kind 2 and list number 1 even though it now
    // stands last.
    EXPECT_EQ(Wiring(131), "2(15) k1 n1 t1");
    auto* keyboard = dynamic_cast<CNavKeyboard*>(List(131)->GetKeyboard());
    ASSERT_NE(keyboard, nullptr);
    // The keyboard comes from its own file but is hung into dialog object 47.
    EXPECT_EQ(keyboard->GetParent(), dialog);
    // 374 has no start-button row.
    EXPECT_EQ(SwitchOf(ButtonOf(504)->GetCommand()), "<none>");
}

TEST_F(InputDialogSwitchTest, NormalCallersWireThePlaceListLastOrNotAtAll) {
    ToTargetInput(26);
    ASSERT_TRUE(errors.Errors().empty()) << errors.Last();
    // For a normal caller the list numbers follow the screen from top to bottom: 131 is 1, 49 is
    // 2, 50 is 3 and 51 is 4, with the country list as 0.
    EXPECT_EQ(Wiring(51), "4(15) k1 n4 t1");
    EXPECT_EQ(Wiring(50), "5(15) k2 n3 t0");  // header gap 0
    EXPECT_EQ(Wiring(49), "9(15,1) k1 n2 t1");
    EXPECT_EQ(Wiring(131), "2(15) k1 n1 t1");
    EXPECT_EQ(Wiring(52), "3(15) k1 n0 t1");
    EXPECT_EQ(DrawingOrder(47, {131, 49, 50, 51}), (std::vector<int32_t>{51, 50, 49, 131}));
    // Without reordering the list stays where the file put it.
    EXPECT_EQ(List(131)->GetRelativeY(), Px(20));
    CSearchDialogFillerCmd* result = ResultFiller();
    ASSERT_NE(result, nullptr);
    EXPECT_NE(dynamic_cast<CTargetInputDialogFormatter*>(result->GetFormatter()), nullptr);
    // List 131 now comes directly after the country list 52. With trigger 374 it came after 51, so
    // the order of these IDs follows the order on the screen.
    EXPECT_EQ(result->GetIds(),
              (SearchDialogFillerIds{120, 126, 52, 131, 49, 50, 51, 504, 22, 41, 313, 118, 510, 119, 0}));
    // Trigger 26 has no start-button row: the file's command stays (none here).
    EXPECT_EQ(SwitchOf(ButtonOf(504)->GetCommand()), "<none>");

    // With trigger 5 list 131 is present but gets no search command, while the others are wired as
    // before. The dialog was loaded afresh, so the "-" is not a leftover.
    ToTargetInput(5);
    EXPECT_EQ(Wiring(131), "-");
    EXPECT_EQ(Wiring(51), "4(15) k1 n4 t1");
    EXPECT_EQ(Wiring(52), "3(15) k1 n0 t1");
}

TEST_F(InputDialogSwitchTest, StartButtonByTrigger) {
    // Three triggers lead to dialog 3 with the button's own ID 504 as the new trigger. The others
    // that have a row lead to dialog 64 through the device command, with a trigger from the row:
    // 74 gives 637, 1021 gives 1125, and 20 stays 20.
    const struct {
        int32_t trigger;
        const char* expected;
    } cases[] = {
        {219, "nav 7>3 504"},       {229, "nav 7>3 504"},       {230, "nav 7>3 504"},       {20, "zorvat 7>64 20"},
        {74, "zorvat 7>64 637"},    {75, "zorvat 7>64 637"},    {109, "zorvat 7>64 637"},   {110, "zorvat 7>64 637"},
        {113, "zorvat 7>64 637"},   {114, "zorvat 7>64 637"},   {1021, "zorvat 7>64 1125"}, {1124, "zorvat 7>64 1124"},
        {1066, "zorvat 7>64 1066"}, {1127, "zorvat 7>64 1127"}, {1065, "<none>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        ToTargetInput(c.trigger);
        EXPECT_EQ(SwitchOf(ButtonOf(504)->GetCommand()), c.expected);
    }
    EXPECT_TRUE(errors.Errors().empty());
    // A button without label is left alone.
    WriteTargetInput({}, false);
    // Trigger 20 gave "zorvat 7>64 20" on the labelled button, so the missing label alone makes
    // the difference here.
    ToTargetInput(20);
    EXPECT_EQ(SwitchOf(ButtonOf(504)->GetCommand()), "<none>");
}

TEST_F(InputDialogSwitchTest, MissingListsAndButtonFailWithTheirMessages) {
    // Pairs of missing lists show the order of the checks. Without 131 and 49 the message names
    // list 2, and without 51 and 131 it names list 4, so list 131 is looked at after the others.
    const struct {
        std::vector<int32_t> without;
        const char* message;
    } cases[] = {
        {{50}, "CNavSwitchToTargetInputDialogCommand::Do: Pointer to CNavComplexList3 is NULL.\n"},
        {{131, 49}, "CNavSwitchToTargetInputDialogCommand::Do: Pointer to CNavComplexList2 is NULL.\n"},
        {{51, 131}, "CNavSwitchToTargetInputDialogCommand::Do: Pointer to CNavComplexList4 is NULL.\n"},
        {{131}, "CNavSwitchToTargetInputDialogCommand::Do: Pointer to CNavComplexList1 is NULL.\n"},
        {{504}, "CNavSwitchToTargetInputDialogCommand::Do: The 'start navigation' button has not been found.\n"},
    };
    CNavPictureAnimator* animation = AddWaitAnimation();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        errors.Clear();
        WriteTargetInput(c.without);
        ToTargetInput(219);
        EXPECT_TRUE(thrown);
        // Exactly one message per case: the switch stops at the first missing part and does not go
        // on to report the next.
        EXPECT_EQ(errors.Errors(), Strings{c.message});
        // The exchanged dialog stays; the animation stops on the way out.
        EXPECT_NE(Object(Handle(7)), nullptr);
        EXPECT_FALSE(animation->IsRunning());
        EXPECT_TRUE(animation->IsInvisible());
        // Shown again, or the next case would find it hidden already and prove nothing.
        animation->SetInvisible(false);
    }
    // No dialog object: straight on to the start button, silently.
    errors.Clear();
    WriteTargetInput({}, true, false);
    // The start button gets its command even though there are no lists to wire, and the animation
    // ends as after a full switch.
    ToTargetInput(219);
    EXPECT_TRUE(errors.Errors().empty()) << errors.Last();
    EXPECT_EQ(SwitchOf(ButtonOf(504)->GetCommand()), "nav 7>3 504");
    EXPECT_TRUE(animation->IsInvisible());
}

TEST_F(InputDialogSwitchTest, CityAndCountryDialogsWireTheirListsAndLabelTheButton) {
    std::vector<std::pair<CGUICommand*, CGUICommand*>> handed;
    // Records the pairs handed to the slot. The vector is local to this test, so the slot has to
    // be cleared before the test ends.
    upper::navOpenCloseCountryListSetFillerCommand.Fill([&handed](CGUICommand* command, CGUICommand* filler) {
        handed.push_back({command, filler});
    });
    Switch(new CNavSwitchToInACityCommand(8, kRootId, 221));
    ASSERT_TRUE(errors.Errors().empty()) << errors.Last();
    EXPECT_EQ(Wiring(124), "7(2,15,1) k1 n4 t1");
    EXPECT_EQ(Wiring(123), "8(2,10) k1 n3 t0");
    EXPECT_EQ(Wiring(122), "6(2,10) k1 n2 t1");
    EXPECT_EQ(Wiring(131), "2(10) k1 n1 t1");
    EXPECT_EQ(Wiring(52), "3(10) k1 n0 t1");
    // The city dialog works with two fillers. The first is queued by the switch to fill the dialog
    // and is also the lists' commit command; the second stays idle until a search uses it.
    auto* first = dynamic_cast<CSearchDialogFillerCmd*>(List(124)->GetCommitCommand());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Handler().FindQueue(first), CGUICommandHandler::Queue::Waiting);
    // The country list button's command refreshes the dialog with the first filler.
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].first, ButtonOf(126)->GetCommand());
    EXPECT_EQ(handed[0].second, first);
    EXPECT_EQ(first->GetIds(),
              (SearchDialogFillerIds{120, 126, 52, 131, 122, 123, 124, 501, 22, 41, 117, 118, 507, 119, 0}));
    CSearchDialogFillerCmd* second = ResultFiller();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(Handler().FindQueue(second), CGUICommandHandler::Queue::Idle);
    CGUIButton* start = ButtonOf(501);
    // The file gives the button text 100, so 235 here and 108 below come from the trigger's row.
    EXPECT_EQ(start->GetLabel()->GetTextID(), 235);
    EXPECT_EQ(SwitchOf(start->GetCommand()), "nav 1>3 501");

    // Trigger 86 leads on to dialog 6, where 221 led to dialog 3; in both cases the new trigger is
    // the button's ID, 501.
    Switch(new CNavSwitchToInACityCommand(1, kRootId, 86));
    EXPECT_EQ(ButtonOf(501)->GetLabel()->GetTextID(), 108);
    EXPECT_EQ(SwitchOf(ButtonOf(501)->GetCommand()), "nav 1>6 501");
    // Any other trigger: lists wired, the button as the file made it.
    Switch(new CNavSwitchToInACityCommand(1, kRootId, 0));
    EXPECT_EQ(ButtonOf(501)->GetLabel()->GetTextID(), 100);
    EXPECT_EQ(SwitchOf(ButtonOf(501)->GetCommand()), "<none>");
    EXPECT_EQ(Wiring(124), "7(2,15,1) k1 n4 t1");

    Switch(new CNavSwitchToInACountryCommand(1, kRootId, 87));
    ASSERT_TRUE(errors.Errors().empty()) << errors.Last();
    // The country dialog has two lists besides the country list, so the numbers run only to 2:
    // list 124 is number 2 here and was 4 in the city dialog.
    EXPECT_EQ(Wiring(124), "7(0,15,1) k1 n2 t1");
    EXPECT_EQ(Wiring(122), "6(0,10) k1 n1 t1");
    EXPECT_EQ(Wiring(52), "3(10) k1 n0 t0");
    EXPECT_EQ(ButtonOf(502)->GetLabel()->GetTextID(), 108);
    EXPECT_EQ(SwitchOf(ButtonOf(502)->GetCommand()), "nav 2>6 502");
    auto* countryFirst = dynamic_cast<CSearchDialogFillerCmd*>(List(52)->GetCommitCommand());
    ASSERT_NE(countryFirst, nullptr);
    // The ID list has a fixed length. The places that held 123 and 124 in the city dialog are 0
    // here, because this dialog has two lists fewer.
    EXPECT_EQ(countryFirst->GetIds(),
              (SearchDialogFillerIds{120, 126, 52, 122, 124, 0, 0, 502, 22, 41, 117, 118, 508, 119, 0}));
    upper::navOpenCloseCountryListSetFillerCommand.Clear();
}

TEST_F(InputDialogSwitchTest, AFailedSwitchStopsTheWaitAnimation) {
    CNavPictureAnimator* animation = AddWaitAnimation();
    // No keyboard file: the keyboard's load fails after the exchange.
    WriteDisk("dlg\\d128.dlg", std::vector<uint8_t>{1, 2, 3});
    // Three bytes are no dialog file, so the target dialog loads but its keyboard does not.
    Switch(new CNavSwitchToInACityCommand(8, kRootId, 221));
    EXPECT_TRUE(thrown);
    EXPECT_FALSE(errors.Errors().empty());
    // The exchange is not undone by the failure: dialog 1 is on the screen and the next switch has
    // to start from it.
    EXPECT_NE(Object(Handle(1)), nullptr);
    EXPECT_FALSE(animation->IsRunning());
    EXPECT_TRUE(animation->IsInvisible());
    animation->SetInvisible(false);
    errors.Clear();
    // With the keyboard file back in place the switch from the surviving dialog succeeds, and the
    // animation is hidden on this path as well.
    WriteKeyboard();
    Switch(new CNavSwitchToInACountryCommand(1, kRootId, 87));
    EXPECT_TRUE(errors.Errors().empty()) << errors.Last();
    EXPECT_TRUE(animation->IsInvisible());
}

TEST_F(InputDialogSwitchTest, TheSwitchTablesMakeTheThreeCommands) {
    RegisterNavigationSwitches();
    for (int32_t target : {1, 2, 7}) {
        // The rows are only asked to make their commands; none is run, so no dialog is loaded
        // here.
        CGUICommand* made = NavSwitchTargets().Create(target, 8, 374);
        EXPECT_NE(dynamic_cast<CNavBaseSwitchDialogCommand*>(made), nullptr) << target;
        if (made) Handler().RemoveCommand(made);
    }
    // The device table has its own row for 7 that makes the same class. The dialog left, 67, and
    // the trigger, 1124, have to arrive unswapped.
    auto* device = dynamic_cast<CNavSwitchToTargetInputDialogCommand*>(ZorvatSwitchTargets().Create(7, 67, 1124));
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->GetTriggerObjectId(), 1124);
    EXPECT_EQ(device->GetOldDialogId(), 67);
    EXPECT_EQ(device->GetParentObjectId(), 1);
    CGUICommand* made = device;
    Handler().RemoveCommand(made);
}

}  // namespace inputdialogswitchtest
