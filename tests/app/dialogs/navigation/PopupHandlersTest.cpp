// The popup handlers of the save-destination, store-route and GPS popups: their streams, the
// work of each action, the catch path and the check of typed names.
#include <memory>
#include <string>
#include <vector>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/fields/CNavDbTextField.h"
#include "app/controls/fields/CNavExtended2LineTextField.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/dialogs/commands/CNavDestroyPopupCmd.h"
#include "app/dialogs/commands/CNavLoadPopupCmd.h"
#include "app/dialogs/fillers/CGPSDialogFillerCmd.h"
#include "app/dialogs/fillers/CZorvatConfirmationScreenFillerCmd.h"
#include "app/dialogs/fillers/TargetSelectionFillers.h"
#include "app/dialogs/fillers/CFastAccessPopupFillerCmd.h"
#include "app/dialogs/fillers/PopupLabelFillers.h"
#include "app/dialogs/navigation/CNavHandleFastAccessPopupCmd.h"
#include "app/dialogs/navigation/CNavHandleSaveTargetPopupCmd.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/formatters/input/CCommitSearchSelectionCmd.h"
#include "app/formatters/search/CFastAccessSearchRequest.h"
#include "app/formatters/search/CSearchUpdateCmd.h"
#include "app/formatters/search/CSetFastAccessSearchReferenceCmd.h"
#include "app/search/CurrentSearchCommands.h"
#include "app/dialogs/navigation/CNavHandleStoreRoutePopupCmd.h"
#include "app/dialogs/navigation/GpsPopupHandlers.h"
#include "app/formatters/base/ControllerUpdates.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/formatters/route/RouteStorageCommands.h"
#include "app/formatters/route/RouteUpdates.h"
#include "app/formatters/route/TargetStorageCommands.h"
#include "app/formatters/status/CGPSInfoFormatter.h"
#include "app/shell/states/CDialogStateStack.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGfxWrap.h"
#include "tests/app/dialogs/commands/GeneralCommandFixture.h"
#include "tests/support/writers/PopupHandlerWriter.h"

namespace {

using testsupport::PopupHandlerField;
using testsupport::PopupHandlerStreamDesc;

// Differs from the popup IDs 111, 118 and 124 and from the 0 the fast access drop command carries,
// so a handler that swapped its arguments or lost the fade object would fail the comparisons
// below.
constexpr int32_t kHandlerFade = 7;

// Base of the fixtures below. A test builds the dialog objects a handler looks up, calls the
// handler's Do() directly and then inspects what it left in the command handler's waiting queue.
// Queued commands stay there until Process() is called, so tests that run more than one handler
// call it in between to keep earlier commands out of their counts.
class PopupHandlersTest : public GeneralCommandTest {
protected:
    void SetUp() override {
        // Has to come first: dialog is used right after it.
        GeneralCommandTest::SetUp();
        // Object 100 is the GPS popup's save button.
        dialog->SetID(99);
    }
    // Tests set dialog types 5 and 6, and the fast access handler sets target input mode 3 on the
    // same instance. Without the release a later test would start with these values.
    void TearDown() override {
        // The dialog state types set here are process-wide.
        CDialogStateStack::ReleaseInstance();
        GeneralCommandTest::TearDown();
    }
    // The constructor takes the parent, so the button can be found with Object(id) right away,
    // without an AddObject() call.
    CNavGenericButton* AddButton(CGUICompositeObject* parent, int32_t id) {
        return new CNavGenericButton(0, 0, 0, 0, 40, 20, 5, 6, parent, id, nullptr, false);
    }
    // A two-line name field whose second line holds the text.
    CNavExtended2LineTextField* AddNameField(CGUICompositeObject* parent, int32_t id, const std::wstring& text) {
        const CGUIString first("Name");
        // Handlers take the typed name from this second line: with the text "Tour" the queued
        // store command's GetName() gives "Tour", not the caption "Name".
        const CGUIString second = WStringToGUIString(text);
        return new CNavExtended2LineTextField(0, 40, 200, 40, 0, 200, parent, id, first, second, false, true, 0, false,
                                              0, 0);
    }
    template <class T>
    static T* OnlyWaiting() {
        // A wrong count marks the test as failed but does not stop it, because gtest's ASSERT
        // macros need a void function. With no match the result is nullptr, with several it is the
        // first one, so callers check the pointer before they use it.
        std::vector<T*> found = WaitingOf<T>();
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : found.front();
    }
    // Runs the handler once outside the queue, as a button's click would; like every
    // command it belongs to the command handler, which deletes it at the end.
    static void RunOnce(CGUICommand* handler) { handler->Do(); }
    // The handler's own stream read by the handler itself.
    static void ReadHandler(CGUICommand& command, const PopupHandlerStreamDesc& desc) {
        // Serialises desc in memory and lets the given command parse it directly, without the
        // element and factory ID that Stream() goes through. An exception from ReadFromStream()
        // reaches the caller, which the version tests rely on.
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteCommandStream(out, desc);
        ReadWith(out.Bytes(), [&command] {
            command.ReadFromStream();
            return &command;
        });
    }
    static CGUICommand* ButtonCommandOf(CGUIObject* object) {
        // dynamic_cast passes a null pointer through, so a missing object, an object that is no
        // button and a button without a command all come out as nullptr.
        auto* button = dynamic_cast<CGUIButton*>(object);
        return button ? button->GetCommand() : nullptr;
    }
    static void ExpectDestroy(CNavDestroyPopupCmd* destroy, int32_t popup, bool keyboard) {
        // The assertion leaves just this helper, not the calling test. Callers that go on to read
        // destroy therefore test it again themselves.
        ASSERT_NE(destroy, nullptr);
        EXPECT_EQ(destroy->GetPopupDialogId(), popup);
        EXPECT_EQ(destroy->GetFadeRectangleId(), kHandlerFade);
        EXPECT_EQ(destroy->DestroysKeyboard(), keyboard);
    }
};

// Streams: each class reads its fields in stream order, through its factory ID.

TEST_F(PopupHandlersTest, FactoriesReadTheHandlersFieldsInStreamOrder) {
    // Version 1 and anything below it, here 0 and -1, are read with the same field layout; version
    // 2 is refused in the next test.
    for (int32_t version : {1, 0, -1}) {
        SCOPED_TRACE(version);
        // The order is action, kind, fade object, keyboard flag. The values 1, 8 and 7 all differ,
        // so two swapped reads would show up in the getters.
        auto* save = dynamic_cast<CNavHandleSaveTargetPopupCmd*>(Stream(testsupport::PopupHandlerElement(
            testsupport::kNavHandleSaveTargetPopupCmdId,
            {version, {PopupHandlerField::Int(1), PopupHandlerField::Int(8), PopupHandlerField::Int(kHandlerFade),
                       PopupHandlerField::Flag(true)}})));
        ASSERT_NE(save, nullptr);
        EXPECT_EQ(save->GetAction(), 1);
        EXPECT_EQ(save->GetKind(), 8);
        EXPECT_EQ(save->GetFadeObjectId(), kHandlerFade);
        EXPECT_TRUE(save->DestroysKeyboard());
        // The stream carries no values for these three flags, so they have to stay false after
        // reading; the tests further down pass them through the constructor.
        EXPECT_FALSE(save->StoresSelectedEntry() || save->StoresRouteStop() || save->ReplacesEntry());

        auto* store = dynamic_cast<CNavHandleStoreRoutePopupCmd*>(Stream(testsupport::PopupHandlerElement(
            testsupport::kNavHandleStoreRoutePopupCmdId,
            {version, {PopupHandlerField::Int(1), PopupHandlerField::Int(1), PopupHandlerField::Int(kHandlerFade),
                       PopupHandlerField::Flag(true)}})));
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetAction(), 1);
        EXPECT_EQ(store->GetRouteKind(), 1);
        EXPECT_EQ(store->GetFadeObjectId(), kHandlerFade);
        EXPECT_TRUE(store->DestroysKeyboard());

        // The GPS handlers have neither a kind nor a keyboard flag in the stream, just the action
        // and the fade object.
        auto* gps = dynamic_cast<CNavHandleGPSPopupCmd*>(Stream(testsupport::PopupHandlerElement(
            testsupport::kNavHandleGPSPopupCmdId, {version, {PopupHandlerField::Int(1), PopupHandlerField::Int(kHandlerFade)}})));
        ASSERT_NE(gps, nullptr);
        EXPECT_EQ(gps->GetAction(), 1);
        EXPECT_EQ(gps->GetFadeObjectId(), kHandlerFade);

        auto* device = dynamic_cast<CZorvatHandleGPSPopupCmd*>(Stream(testsupport::PopupHandlerElement(
            testsupport::kZorvatHandleGPSPopupCmdId, {version, {PopupHandlerField::Int(2), PopupHandlerField::Int(kHandlerFade)}})));
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->GetAction(), 2);
        EXPECT_EQ(device->GetFadeObjectId(), kHandlerFade);
    }
}

TEST_F(PopupHandlersTest, VersionTwoIsRefusedWithTheClassName) {
    // Four fields match the longer layouts of the save and store handlers. The two GPS handlers
    // read fewer, which does not matter here because the version alone has to make the read fail.
    const PopupHandlerStreamDesc two{2, {PopupHandlerField::Int(0), PopupHandlerField::Int(0),
                                         PopupHandlerField::Int(0), PopupHandlerField::Flag(false)}};
    const std::pair<CGUICommand*, std::string> cases[] = {
        {new CNavHandleSaveTargetPopupCmd(), "CNavHandleSaveTargetPopupCmd"},
        {new CNavHandleStoreRoutePopupCmd(), "CNavHandleStoreRoutePopupCmd"},
        {new CNavHandleGPSPopupCmd(), "CNavHandleGPSPopupCmd"},
        {new CZorvatHandleGPSPopupCmd(), "CZorvatHandleGPSPopupCmd"}};
    for (const auto& [command, name] : cases) {
        // Cleared for each class, so that a message logged by the class before cannot satisfy the
        // check.
        errors.Clear();
        EXPECT_ANY_THROW(ReadHandler(*command, two)) << name;
        EXPECT_TRUE(Logged(VersionError(name))) << name;
    }
}

TEST_F(PopupHandlersTest, UnknownActionsDoNothing) {
    // The save handler knows actions 0 to 2 and the store handler 0 and 1, so 3 and 2 are the
    // first values past each range. The dialog has no buttons here: falling through to
    // initialisation would log a null pointer error and queue a close, and both checks below would
    // fail.
    RunOnce(new CNavHandleSaveTargetPopupCmd(3, 0, kHandlerFade, false));
    RunOnce(new CNavHandleStoreRoutePopupCmd(2, 0, kHandlerFade, false));
    EXPECT_EQ(Waiting(), 0);
    EXPECT_TRUE(errors.Errors().empty());
}

// The catch path.

TEST_F(PopupHandlersTest, GpsHandlerWithoutSaveButtonLogsMarksItselfAndClosesThePopupOnce) {
    // Just the close button exists; the lookup of save button 100 fails and sends the handler into
    // its catch path.
    AddButton(dialog, 356);
    auto* handler = new CNavHandleGPSPopupCmd(0, kHandlerFade);
    // Set to false first, so that the true found after Do() must come from the catch path.
    handler->SetExecuteOnce(false);
    handler->Do();
    const std::vector<std::string> logged = errors.Errors();
    ASSERT_GE(logged.size(), 2u);
    // The failing step logs its own message first and the catch path adds the general one with the
    // action number. The size check above keeps the index size() - 2 in range.
    EXPECT_EQ(logged[logged.size() - 2], "CNavHandleGPSPopupCmd::Do: One of the pointers is NULL.\n");
    EXPECT_EQ(logged.back(),
              "CNavHandleGPSPopupCmd::Do(): Something bad happens by executingthis command with given ID 0 .\n");
    EXPECT_TRUE(handler->IsExecuteOnce());
    CNavDestroyPopupCmd* destroy = OnlyWaiting<CNavDestroyPopupCmd>();
    ExpectDestroy(destroy, 124, false);
    if (destroy) {
        // A follow-up would open the save-destination popup after a failed initialisation; the
        // plain close must not carry one.
        EXPECT_EQ(destroy->GetFollowUp(), nullptr);
    }
}

TEST_F(PopupHandlersTest, SaveTargetCatchPathHandsOnItsKeyboardFlagAndStaysRepeatable) {
    // Neither button 316 nor 317 exists in this dialog, so initialisation fails. The keyboard flag
    // is true here to show that the catch path passes it to the close command.
    auto* handler = new CNavHandleSaveTargetPopupCmd(0, 4, kHandlerFade, true);
    handler->SetExecuteOnce(false);
    handler->Do();
    EXPECT_TRUE(Logged("CNavHandleSaveTargetPopupCmd::InitializeDialog: One of the pointers is NULL.\n"));
    EXPECT_EQ(errors.Last(),
              "CNavHandleSaveTargetPopupCmd::Do(): Something bad happened while executing this command with given ID 0 .\n");
    // Unlike the GPS handler above, this one leaves the flag as it was.
    EXPECT_FALSE(handler->IsExecuteOnce());
    ExpectDestroy(OnlyWaiting<CNavDestroyPopupCmd>(), 111, true);
}

TEST_F(PopupHandlersTest, CommandsQueuedBeforeAFailureStay) {
    // The position command is queued before the missing popup 124 is noticed.
    AddButton(dialog, 356);
    // With both buttons present the handler gets past the button check and fails at the popup
    // lookup.
    AddButton(dialog, 100);
    RunOnce(new CNavHandleGPSPopupCmd(1, kHandlerFade));
    // The catch path adds its close command but does not withdraw what was queued earlier in the
    // same run.
    EXPECT_EQ(WaitingOf<CSelectCurrentPositionCmd>().size(), 1u);
    EXPECT_TRUE(Logged("CNavHandleGPSPopupCmd::Do: Did not find the GPS pop-up pointer.\n"));
    ExpectDestroy(OnlyWaiting<CNavDestroyPopupCmd>(), 124, false);
    EXPECT_TRUE(WaitingOf<CNavLoadPopupCmd>().empty());
}

// Save destination.

class SaveTargetTest : public PopupHandlersTest {
protected:
    // Buttons 316 (cancel) and 317 (OK) are what action 0 looks up; without them it ends in the
    // catch path.
    void SetUp() override {
        PopupHandlersTest::SetUp();
        AddButton(dialog, 316);
        AddButton(dialog, 317);
    }
    // Runs action 1 on a freshly added name field 315, with the keyboard flag set. A test that
    // calls it repeatedly must delete the old field first, or two objects would share the ID.
    void Save(int32_t kind, const std::wstring& name, bool storeSelected = false, bool routeStop = false,
              bool replace = false) {
        AddNameField(dialog, 315, name);
        RunOnce(new CNavHandleSaveTargetPopupCmd(1, kind, kHandlerFade, true, storeSelected, routeStop, replace));
    }
};

TEST_F(SaveTargetTest, InitialisingWiresBothButtonsAndTakesTheSelectedResultForSearchKinds) {
    RunOnce(new CNavHandleSaveTargetPopupCmd(0, 4, kHandlerFade, true, true, false, true));
    auto* cancel = dynamic_cast<CNavDestroyPopupCmd*>(ButtonCommandOf(Object(316)));
    ExpectDestroy(cancel, 111, true);
    // The OK button gets a second handler of the same class with action 1 and the same kind and
    // flags. The choices made when the popup opens thus reach the later store step.
    auto* ok = dynamic_cast<CNavHandleSaveTargetPopupCmd*>(ButtonCommandOf(Object(317)));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetAction(), 1);
    EXPECT_EQ(ok->GetKind(), 4);
    EXPECT_TRUE(ok->DestroysKeyboard() && ok->StoresSelectedEntry() && ok->ReplacesEntry());
    // OK starts greyed out after initialisation.
    EXPECT_TRUE(Object(317)->IsGrayedOut());
    EXPECT_EQ(WaitingOf<CUseSelectedResultAsTargetCmd>().size(), 1u);

    for (int32_t kind : {0, 3, 5, 6, 8, 64}) {
        // Drains the queue, since the command queued for kind 4 would otherwise still be found and
        // fail the check for the first kind of the list.
        Handler().Process();
        RunOnce(new CNavHandleSaveTargetPopupCmd(0, kind, kHandlerFade, true));
        EXPECT_TRUE(WaitingOf<CUseSelectedResultAsTargetCmd>().empty()) << kind;
    }
}

TEST_F(SaveTargetTest, KindZeroWithoutTheResultListStoresNothingAndKeepsThePopup) {
    // List 140 is missing. An empty queue covers both halves of the test: no store command and no
    // close command, so this case returns early instead of going through the catch path, which
    // would queue a close.
    Save(0, L"Tour");
    EXPECT_EQ(Waiting(), 0);
}

TEST_F(SaveTargetTest, KindZeroStoresTheSelectedEntryAndRefreshesTheAddressBookAfterwards) {
    auto* list = new CNavComplexList();
    // This list is built without a parent, so unlike the buttons it has to be added to the dialog
    // by hand and given its ID.
    dialog->AddObject(list);
    list->SetID(140);
    Save(0, L"Tour");
    CSaveSelectedTargetAsFavoriteCmd* store = OnlyWaiting<CSaveSelectedTargetAsFavoriteCmd>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetName(), L"Tour");
    EXPECT_FALSE(store->Overwrites() || store->RemovesSourceEntry());
    CNavDestroyPopupCmd* destroy = OnlyWaiting<CNavDestroyPopupCmd>();
    ExpectDestroy(destroy, 111, true);
    // The refresh hangs on the close command as its follow-up instead of being queued beside it,
    // which ties it to the end of the closing. It is the same handler class with action 2 and kind
    // 0.
    auto* followUp = destroy ? dynamic_cast<CNavHandleSaveTargetPopupCmd*>(destroy->GetFollowUp()) : nullptr;
    ASSERT_NE(followUp, nullptr);
    EXPECT_EQ(followUp->GetAction(), 2);
    EXPECT_EQ(followUp->GetKind(), 0);
    EXPECT_TRUE(followUp->DestroysKeyboard());

    // Without the address book the follow-up fails through the catch path.
    errors.Clear();
    followUp->Do();
    EXPECT_TRUE(Logged("CNavHandleSaveTargetPopupCmd::ExecuteAddressbookFillerCmd: Pointer to dialog is NULL.\n"));
}

TEST_F(SaveTargetTest, StoreVariantsByKind) {
    // Kind 8 without the selected-entry flag stores through CSaveTargetAsFavoriteCmd, whereas
    // kinds 0 and 5 use CSaveSelectedTargetAsFavoriteCmd. The list refresh is queued directly, so
    // the close command needs no follow-up.
    Save(8, L"Tour");
    CSaveTargetAsFavoriteCmd* last = OnlyWaiting<CSaveTargetAsFavoriteCmd>();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetName(), L"Tour");
    EXPECT_FALSE(last->Overwrites() || last->FromRoutePlan());
    // Has to be an assertion: front() on an empty vector in the next statement would be undefined
    // behaviour.
    ASSERT_EQ(WaitingOf<CTargetSelectionFillerCmd>().size(), 1u);
    EXPECT_EQ(WaitingOf<CTargetSelectionFillerCmd>().front()->GetTargetID(), 14);
    CNavDestroyPopupCmd* destroy = OnlyWaiting<CNavDestroyPopupCmd>();
    ExpectDestroy(destroy, 111, true);
    if (destroy) {
        EXPECT_EQ(destroy->GetFollowUp(), nullptr);
    }
}

TEST_F(SaveTargetTest, SelectedEntryOfTheConfirmationScreenRefreshesIt) {
    // The flags are selected entry true, route stop false, replace true. The first goes with the
    // store command for selected entries, and replace comes out as RemovesSourceEntry(). The
    // refresh targets object 563 on the confirmation screen in place of the selection list 14.
    Save(64, L"Tour", true, false, true);
    CSaveSelectedTargetAsFavoriteCmd* store = OnlyWaiting<CSaveSelectedTargetAsFavoriteCmd>();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->RemovesSourceEntry());
    ASSERT_EQ(WaitingOf<CZorvatConfirmationScreenFillerCmd>().size(), 1u);
    EXPECT_EQ(WaitingOf<CZorvatConfirmationScreenFillerCmd>().front()->GetTargetID(), 563);
    EXPECT_TRUE(WaitingOf<CTargetSelectionFillerCmd>().empty());
}

TEST_F(SaveTargetTest, RouteStopKindHandsOnItsFlag) {
    // The route stop flag arrives as FromRoutePlan(); the kind 8 case above leaves it false and
    // gets false.
    Save(3, L"Tour", false, true);
    CSaveTargetAsFavoriteCmd* last = OnlyWaiting<CSaveTargetAsFavoriteCmd>();
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->FromRoutePlan());
}

// Names that cannot name a stored file are refused before anything is stored; the popup
// stays open for another try.
const std::wstring kBadNames[] = {L"", L"   ", L"..", L".", L"a/b", L"x:y", L"a\tb", std::wstring(65, L'n')};

TEST_F(SaveTargetTest, NamesThatAreNoPlainFileNameAreRefused) {
    // The cases are an empty name, blanks that trim to nothing, the directory names ".." and ".",
    // a slash, a colon, a control character, and 65 characters, one more than the 64 that the next
    // test accepts.
    for (const std::wstring& name : kBadNames) {
        errors.Clear();
        // Save() adds a new field 315 on each pass, and the handler must not find the one from the
        // pass before.
        if (CGUIObject* old = Object(315)) delete old;
        Save(8, name);
        // Zero also rules out a close command: a refused name is logged and the handler returns,
        // without the catch path that would close the popup.
        EXPECT_EQ(Waiting(), 0) << name.size();
        EXPECT_EQ(errors.Last(), "CNavHandleSaveTargetPopupCmd::Do: The name is not a plain file name.\n");
    }
}

TEST_F(SaveTargetTest, PlainNamesAreStoredWithoutTheirBlanks) {
    // Pairs of typed and stored text. "  Tour " loses its outer blanks and becomes "Tour", a
    // letter beyond ASCII passes unchanged, and 64 characters are the longest accepted name.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"Caf\u00e9", L"Caf\u00e9"}, {L"  Tour ", L"Tour"}, {std::wstring(64, L'n'), std::wstring(64, L'n')}};
    for (const auto& [typed, stored] : cases) {
        // Removes the store command of the previous pass, because OnlyWaiting() expects exactly
        // one.
        Handler().Process();
        if (CGUIObject* old = Object(315)) delete old;
        Save(5, typed);
        CSaveSelectedTargetAsFavoriteCmd* store = OnlyWaiting<CSaveSelectedTargetAsFavoriteCmd>();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetName(), stored);
    }
}

// Store route.

class StoreRouteTest : public PopupHandlersTest {
protected:
    void SetUp() override {
        PopupHandlersTest::SetUp();
        // 464 is the cancel button and 463 the OK button that action 0 wires.
        AddButton(dialog, 464);
        AddButton(dialog, 463);
    }
};

TEST_F(StoreRouteTest, InitialisingWiresTheButtonsAndFocusesTheName) {
    AddNameField(dialog, 462, L"");
    RunOnce(new CNavHandleStoreRoutePopupCmd(0, 1, kHandlerFade, true));
    ExpectDestroy(dynamic_cast<CNavDestroyPopupCmd*>(ButtonCommandOf(Object(464))), 118, true);
    auto* ok = dynamic_cast<CNavHandleStoreRoutePopupCmd*>(ButtonCommandOf(Object(463)));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetAction(), 1);
    EXPECT_EQ(ok->GetRouteKind(), 1);
    // The absence of this message is the sign that field 462 was found and took the focus; the
    // next test provokes it by leaving the field out.
    EXPECT_FALSE(Logged("CNavHandleStoreRoutePopupCmd::Do: Could not set focus to input field.\n"));
}

TEST_F(StoreRouteTest, AFailingFocusIsLoggedAndEndsNormally) {
    // Field 462 is missing. For action 0 that costs just the focus: the buttons are still wired
    // and no close command is queued. Action 1 treats the same missing field as a failure and
    // closes the popup.
    RunOnce(new CNavHandleStoreRoutePopupCmd(0, 0, kHandlerFade, true));
    EXPECT_EQ(errors.Last(), "CNavHandleStoreRoutePopupCmd::Do: Could not set focus to input field.\n");
    EXPECT_NE(ButtonCommandOf(Object(463)), nullptr);
    EXPECT_EQ(Waiting(), 0);
}

TEST_F(StoreRouteTest, StoringFromStateSixClosesThePopupAndUngreysTheStoreButton) {
    AddNameField(dialog, 462, L"Tour");
    CGUIObject* below = AddButton(dialog, 963);
    // Greyed first, so that the change made by the handler can be seen.
    below->SetGrayedOut(true);
    // The handler ungreys button 963 in state 6 but not in state 5, so a failed state change must
    // stop the test here.
    ASSERT_TRUE(CDialogStateStack::GetInstance()->SetCurrentType(6));
    RunOnce(new CNavHandleStoreRoutePopupCmd(1, 0, kHandlerFade, true));
    CSaveRoutePlanCmd* store = OnlyWaiting<CSaveRoutePlanCmd>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetName(), L"Tour");
    EXPECT_FALSE(store->Overwrites());
    ExpectDestroy(OnlyWaiting<CNavDestroyPopupCmd>(), 118, true);
    // No Process() has run since the handler's Do(), so the button is ungreyed within Do() itself
    // and not by a queued command.
    EXPECT_FALSE(below->IsGrayedOut());
}

TEST_F(StoreRouteTest, OtherStatesLeaveTheStoreButtonAndRenameClosesByItself) {
    AddNameField(dialog, 462, L"Tour");
    CGUIObject* below = AddButton(dialog, 963);
    below->SetGrayedOut(true);
    ASSERT_TRUE(CDialogStateStack::GetInstance()->SetCurrentType(5));
    RunOnce(new CNavHandleStoreRoutePopupCmd(1, 0, kHandlerFade, false));
    EXPECT_TRUE(below->IsGrayedOut());
    // Without this the save and close commands of the first run would still be waiting and break
    // the two emptiness checks at the end.
    Handler().Process();
    // Route kind 1 turns storing into renaming: the handler queues the rename command alone and no
    // close command of its own.
    RunOnce(new CNavHandleStoreRoutePopupCmd(1, 1, kHandlerFade, false));
    CRenameSelectedRouteCmd* rename = OnlyWaiting<CRenameSelectedRouteCmd>();
    ASSERT_NE(rename, nullptr);
    EXPECT_EQ(rename->GetName(), L"Tour");
    EXPECT_TRUE(WaitingOf<CNavDestroyPopupCmd>().empty());
    EXPECT_TRUE(WaitingOf<CSaveRoutePlanCmd>().empty());
}

TEST_F(StoreRouteTest, NamesThatAreNoPlainFileNameAreRefused) {
    for (const std::wstring& name : kBadNames) {
        errors.Clear();
        // As with field 315 above, just one name field with ID 462 may exist when the handler
        // looks it up.
        if (CGUIObject* old = Object(462)) delete old;
        AddNameField(dialog, 462, name);
        RunOnce(new CNavHandleStoreRoutePopupCmd(1, 0, kHandlerFade, true));
        EXPECT_EQ(Waiting(), 0);
        EXPECT_EQ(errors.Last(), "CNavHandleStoreRoutePopupCmd::Do: The name is not a plain file name.\n");
    }
    // A good name under otherwise equal conditions shows that the refusals above come from the
    // names and not from the set-up.
    if (CGUIObject* old = Object(462)) delete old;
    AddNameField(dialog, 462, L"Caf\u00e9");
    RunOnce(new CNavHandleStoreRoutePopupCmd(1, 0, kHandlerFade, true));
    CSaveRoutePlanCmd* store = OnlyWaiting<CSaveRoutePlanCmd>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetName(), L"Caf\u00e9");
}

TEST_F(StoreRouteTest, AMissingNameFieldClosesThroughTheCatchPath) {
    // Action 1 without field 462 logs the failed lookup, then the general message with action 1,
    // and queues a close that keeps the keyboard flag.
    RunOnce(new CNavHandleStoreRoutePopupCmd(1, 0, kHandlerFade, true));
    EXPECT_TRUE(Logged("CNavHandleStoreRoutePopupCmd::Do: Did not find the name text field object.\n"));
    EXPECT_EQ(errors.Last(),
              "CNavHandleStoreRoutePopupCmd::Do(): Something bad happens by executingthis command with given ID 1 .\n");
    ExpectDestroy(OnlyWaiting<CNavDestroyPopupCmd>(), 118, true);
}

// GPS.

class GpsPopupTest : public PopupHandlersTest {
protected:
    void SetUp() override {
        PopupHandlersTest::SetUp();
        // Dialog 3's root (object 1003) holds the GPS popup (object 1124).
        parent = new CGUICompositeObject(0, 0, 480 << 16, 272 << 16, dialog, 1003);
        // Root objects carry 1000 plus the dialog ID, so popup 124 is object 1124, just as dialog
        // 3 is object 1003. The sizes are shifted left by 16 bits: 200 << 16 is 13107200.
        popup = new CGUICompositeObject(0, 0, 200 << 16, 200 << 16, parent, 1124);
        close = AddButton(popup, 356);
        save = AddButton(popup, 100);
    }
    void UseScreen(int32_t width, int32_t height) {
        // The old instance goes before the new one is created. The fixture's gfx pointer has to be
        // renewed along with it, as the object it pointed to is gone.
        CGfxWrap::DeleteInstance();
        gfx = testsupport::RecordingGfxWrap::CreateInstance(width, height);
        ASSERT_NE(gfx, nullptr);
    }
    std::string SaveLabel() const {
        // The placeholder tells a button without a label from one whose label is empty.
        return save->GetLabel() ? save->GetLabel()->GetTextString().GetUtf8() : "<none>";
    }
    // Raw pointers into the dialog's object tree, valid while parent exists. The test that deletes
    // parent must not use any of these four afterwards.
    CGUICompositeObject* parent = nullptr;
    CGUICompositeObject* popup = nullptr;
    CNavGenericButton* close = nullptr;
    CNavGenericButton* save = nullptr;
};

TEST_F(GpsPopupTest, InitialisingBindsTheFillerToGpsEventsAndWiresTheButtons) {
    RunOnce(new CNavHandleGPSPopupCmd(0, kHandlerFade));
    // This queued command is what ties the popup's filler to GPS status events.
    EXPECT_EQ(WaitingOf<CStatusGPSUpdateCmd>().size(), 1u);
    auto* closing = dynamic_cast<CNavDestroyPopupCmd*>(close->GetCommand());
    ExpectDestroy(closing, 124, false);
    auto* saving = dynamic_cast<CNavHandleGPSPopupCmd*>(save->GetCommand());
    ASSERT_NE(saving, nullptr);
    // The save button carries the same handler class with action 1, so pressing it runs the second
    // stage tested below.
    EXPECT_EQ(saving->GetAction(), 1);
    EXPECT_EQ(saving->GetFadeObjectId(), kHandlerFade);
    EXPECT_EQ(SaveLabel(), "T5");
}

TEST_F(GpsPopupTest, PortraitAndSquareScreensShowTheLabelOnTwoTexts) {
    // 320x320 counts as portrait: the single text 5 needs a width greater than the height, as in
    // 480x272. "T157 T158" is texts 157 and 158 joined by a blank.
    const struct {
        int32_t width, height;
        std::string label;
    } cases[] = {{240, 320, "T157 T158"}, {320, 320, "T157 T158"}, {480, 272, "T5"}};
    for (const auto& c : cases) {
        UseScreen(c.width, c.height);
        // Puts text 5 back before each pass, so the two-text label of the 320x320 pass cannot
        // carry over into the 480x272 pass, which expects "T5".
        save->SetLabel(5);
        RunOnce(new CNavHandleGPSPopupCmd(0, kHandlerFade));
        EXPECT_EQ(SaveLabel(), c.label) << c.width << "x" << c.height;
    }
}

TEST_F(GpsPopupTest, SavingClosesThenOpensTheSaveDestinationPopupInTheSameParent) {
    RunOnce(new CNavHandleGPSPopupCmd(1, kHandlerFade));
    EXPECT_EQ(WaitingOf<CSelectCurrentPositionCmd>().size(), 1u);
    // The steps form a chain: the close command for popup 124 has the load of popup 111 as its
    // follow-up, and that load has the initialising save handler as its own. Queued side by side,
    // the new popup could be loaded before the old one is gone.
    CNavDestroyPopupCmd* destroy = OnlyWaiting<CNavDestroyPopupCmd>();
    ExpectDestroy(destroy, 124, false);
    auto* load = destroy ? dynamic_cast<CNavLoadPopupCmd*>(destroy->GetFollowUp()) : nullptr;
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->GetPopupDialogId(), 111);
    // The parent of the closing popup, object 1003, becomes the parent of the new one.
    EXPECT_EQ(load->GetParentObjectId(), 1003);
    EXPECT_EQ(load->GetFadeRectangleId(), kHandlerFade);
    EXPECT_TRUE(load->LoadsKeyboard());
    auto* handler = dynamic_cast<CNavHandleSaveTargetPopupCmd*>(load->GetFollowUp());
    ASSERT_NE(handler, nullptr);
    // Action 0 wires the buttons of popup 111, which exist once it is loaded. The keyboard is
    // loaded with that popup, so this handler has the flag that removes it again.
    EXPECT_EQ(handler->GetAction(), 0);
    EXPECT_EQ(handler->GetKind(), 3);
    EXPECT_EQ(handler->GetFadeObjectId(), kHandlerFade);
    EXPECT_TRUE(handler->DestroysKeyboard());
    EXPECT_FALSE(handler->StoresSelectedEntry() || handler->StoresRouteStop() || handler->ReplacesEntry());
}

TEST_F(GpsPopupTest, SavingWithoutThePopupClosesItThroughTheCatchPathOnly) {
    // Takes the popup and its two buttons out of the dialog. Both buttons are then put back
    // directly under the dialog, so the handler gets past the button check and fails at the popup
    // lookup.
    delete parent;
    AddButton(dialog, 356);
    AddButton(dialog, 100);
    RunOnce(new CZorvatHandleGPSPopupCmd(1, kHandlerFade));
    EXPECT_TRUE(Logged("CZorvatHandleGPSPopupCmd::Do: Did not find the GPS Status pop-up pointer.\n"));
    EXPECT_EQ(errors.Last(),
              "CZorvatHandleGPSPopupCmd::Do(): Something bad happens by executingthis command with given ID 1 .\n");
    ExpectDestroy(OnlyWaiting<CNavDestroyPopupCmd>(), 124, false);
    // The load command would be the close command's follow-up or a queued command of its own;
    // after the failure none is waiting.
    EXPECT_TRUE(WaitingOf<CNavLoadPopupCmd>().empty());
}

TEST_F(GpsPopupTest, DeviceVariantFollowsThePositionAndClosesWithItsOwnAction) {
    static_cast<void>(new CGUICompositeObject(0, 0, 10 << 16, 10 << 16, dialog, 305));
    // Object 305 was added last and would already be in front. Moving parent there first makes the
    // draw index check below depend on the handler.
    dialog->BringObjectToFront(parent);
    RunOnce(new CZorvatHandleGPSPopupCmd(0, kHandlerFade));
    // The device variant follows the position through the route planning list update and leaves
    // the GPS status command out.
    EXPECT_EQ(WaitingOf<CRoutePlanningListUpdateCmd>().size(), 1u);
    EXPECT_TRUE(WaitingOf<CStatusGPSUpdateCmd>().empty());
    auto* closing = dynamic_cast<CZorvatHandleGPSPopupCmd*>(close->GetCommand());
    ASSERT_NE(closing, nullptr);
    // The close button holds this handler with action 2 instead of a ready close command; the
    // close is queued when action 2 runs, as the end of the test shows.
    EXPECT_EQ(closing->GetAction(), 2);
    auto* saving = dynamic_cast<CZorvatHandleGPSPopupCmd*>(save->GetCommand());
    ASSERT_NE(saving, nullptr);
    EXPECT_EQ(saving->GetAction(), 1);
    // Children are drawn in index order, so the last index, the number of children minus 1, is the
    // front.
    EXPECT_EQ(DrawIndex(305), dialog->GetNumberOfChildren() - 1);

    Handler().Process();
    RunOnce(new CZorvatHandleGPSPopupCmd(2, kHandlerFade));
    ExpectDestroy(OnlyWaiting<CNavDestroyPopupCmd>(), 124, false);
}

// Fast access.

TEST_F(PopupHandlersTest, FastAccessStreamReadsTheBaseThenActionFadeAndId) {
    for (int32_t version : {1, 0, -1}) {
        // The stream order is action, fade object, ID, while the constructor takes action, ID,
        // fade object. The values 2, 7 and 9 differ, so mixing up the two orders would be noticed.
        auto* handler = dynamic_cast<CNavHandleFastAccessPopupCmd*>(Stream(testsupport::PopupHandlerElement(
            testsupport::kNavHandleFastAccessPopupCmdId,
            {version, {PopupHandlerField::Int(2), PopupHandlerField::Int(kHandlerFade), PopupHandlerField::Int(9)}})));
        ASSERT_NE(handler, nullptr) << version;
        EXPECT_EQ(handler->GetAction(), 2);
        EXPECT_EQ(handler->GetFadeObjectId(), kHandlerFade);
        EXPECT_EQ(handler->GetId(), 9);
    }
    auto* handler = new CNavHandleFastAccessPopupCmd();
    EXPECT_ANY_THROW(ReadHandler(*handler, {2, {PopupHandlerField::Int(0), PopupHandlerField::Int(0),
                                                PopupHandlerField::Int(0)}}));
    EXPECT_TRUE(Logged("CNavHandleFastAccessPopupCmd::ReadFromStream: Incompatible class version! Current version is 1, "
                       "read version is 2. \n"));
}

TEST_F(PopupHandlersTest, DefaultFastAccessHandlerDoesNothing) {
    auto* handler = new CNavHandleFastAccessPopupCmd();
    // The default cannot be 0, because action 0 closes the popup and queues three commands.
    EXPECT_EQ(handler->GetAction(), CNavHandleFastAccessPopupCmd::kDoNothing);
    handler->Do();
    EXPECT_EQ(Waiting(), 0);
}

TEST_F(PopupHandlersTest, ClosingFastAccessEndsTheSearchBeforeTheListGoes) {
    RunOnce(new CNavHandleFastAccessPopupCmd(0, 9, kHandlerFade));
    // Reads the whole queue instead of using WaitingOf(), since the order across different command
    // classes is what counts: stop the search, remove result 9, then drop the list that the search
    // was filling.
    const std::vector<CGUICommand*> waiting = Handler().GetCommands(CGUICommandHandler::Queue::Waiting);
    ASSERT_EQ(waiting.size(), 3u);
    EXPECT_NE(dynamic_cast<NavigationManagement::CStopCurSearchCmd*>(waiting[0]), nullptr);
    auto* remove = dynamic_cast<NavigationManagement::CRemoveSearchCmd*>(waiting[1]);
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->GetResultId(), 9);
    auto* drop = dynamic_cast<CNavHandleFastAccessPopupCmd*>(waiting[2]);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->GetAction(), 1);
    // The drop command needs neither ID nor fade object, so both are 0.
    EXPECT_EQ(drop->GetId(), 0);
    EXPECT_EQ(drop->GetFadeObjectId(), 0);

    // List 493 is created just before the drop command runs by hand; the handler above managed
    // without it.
    static_cast<void>(new CGUICompositeObject(0, 0, 10 << 16, 10 << 16, dialog, 493));
    drop->Do();
    EXPECT_EQ(Object(493), nullptr);
    drop->Do();  // without the list: nothing
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(PopupHandlersTest, FillingFastAccessSearchesAroundTheLastDestination) {
    RunOnce(new CNavHandleFastAccessPopupCmd(2, 9, kHandlerFade));
    // Set within Do() itself, with no Process() in between, on the process-wide instance that
    // TearDown() releases.
    EXPECT_EQ(CDialogStateStack::GetInstance()->GetTargetInputMode(), 3);
    EXPECT_EQ(WaitingOf<CSetFastAccessSearchReferenceCmd>().size(), 1u);
    CSearchUpdateCmd* update = OnlyWaiting<CSearchUpdateCmd>();
    ASSERT_NE(update, nullptr);
    auto* request = dynamic_cast<CFastAccessSearchRequest*>(update->GetRequest().Get());
    ASSERT_NE(request, nullptr);
    // The search has no text and is narrowed by the handler's ID alone, which arrives as category
    // 9, with pages of 15 results.
    EXPECT_EQ(request->GetSearchText(), L"");
    EXPECT_EQ(request->GetPageSize(), 15u);
    EXPECT_EQ(request->GetCategoryId(), 9);
    auto* filler = dynamic_cast<CFastAccessPopupFillerCmd*>(update->GetFiller());
    ASSERT_NE(filler, nullptr);
    // The filler writes into object 493, the same list that action 1 deletes; this is why closing
    // stops the search first.
    EXPECT_EQ(filler->GetTargetID(), 493);
    CFastAccessPopupTitleFillerCmd* title = OnlyWaiting<CFastAccessPopupTitleFillerCmd>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetTargetID(), 495);
}

TEST_F(PopupHandlersTest, TakingAFastAccessEntrySelectsItAndOpensTheDestinationDialog) {
    // For action 3 the ID is a search result, not a category: 12 goes to the select command
    // unchanged.
    RunOnce(new CNavHandleFastAccessPopupCmd(3, 12, kHandlerFade));
    CSetSelectedResultIdCmd* select = OnlyWaiting<CSetSelectedResultIdCmd>();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->GetResultId(), 12);
    EXPECT_EQ(WaitingOf<CCommitSearchSelectionCmd>().size(), 1u);
    ZorvatSwitchDialogCommand* open = OnlyWaiting<ZorvatSwitchDialogCommand>();
    ASSERT_NE(open, nullptr);
    // Leads from dialog 8 to dialog 64, with object 505 as the trigger.
    EXPECT_EQ(open->GetFromDialogId(), 8);
    EXPECT_EQ(open->GetTargetDialogId(), 64);
    EXPECT_EQ(open->GetTriggerObjectId(), 505);
}

}  // namespace
