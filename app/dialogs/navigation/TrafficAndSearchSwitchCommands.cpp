/*
 * Completes four dialog switches that need more than the plain exchange, and loads the device
 * keyboard for a host dialog. Each Do lets the base class bring in the new dialog before it looks
 * up objects there, sets button commands and labels, and queues fillers or searches. An object the
 * dialog cannot do without ends in Fail, which logs and throws; a lesser one is logged or skipped
 * and the rest goes on. The dialog the user came from matters: after the confirmation dialog (64)
 * the search reference is set again, and the stored list may show another kind of target.
 */
#include "app/dialogs/navigation/TrafficAndSearchSwitchCommands.h"

#include <memory>

#include "app/controls/dialogs/CZorvatPoiSearchNearbyByNameDialog.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/CZorvatScrollableListFillerCmd.h"
#include "app/dialogs/fillers/TMCMessageFillers.h"
#include "app/dialogs/fillers/ZorvatPoiSearchFillers.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/dialogs/navigation/InputListWiring.h"
#include "app/dialogs/navigation/LanguageButtons.h"
#include "app/dialogs/navigation/NavListSearchCommands.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/formatters/input/CPoiSearchInputFormatter.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/formatters/search/CSearchStoredTargetsCmd.h"
#include "app/formatters/search/CSetFastAccessSearchReferenceCmd.h"
#include "app/formatters/search/CStoredTargetListFormatter.h"
#include "app/formatters/traffic/CTMCMessageListFormatter.h"
#include "app/search/SearchManager.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/states/CDialogStateStack.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"

namespace trafficsearchswitch {

constexpr int32_t kKeyboardDialog = 128;
// Passed to the keyboard one by one, in this order.
constexpr int32_t kLayouts[] = {71, 73, 72};
constexpr int32_t kConfirmationDialog = 64;
constexpr int32_t kTargetSelectionDialog = 8;
constexpr int32_t kDestinationMenu = 99;
constexpr int32_t kRouteStopMenu = 101;
constexpr int32_t kNameSearchInputMode = 3;
constexpr int32_t kNameSearchMode = 1;
constexpr int32_t kPageSize = 15;
constexpr int32_t kKeyboardLayout = 1;
constexpr int32_t kListNumber = 1;
// Compared with the search manager's list kind; kRecentKind is also what CSelectSearchModeCmd
// receives in recent mode.
constexpr int32_t kRecentKind = 0;
constexpr int32_t kFavouritesKind = 1;
constexpr int32_t kRecentInputMode = 1;
constexpr int32_t kRecentLabel = 885;
constexpr int32_t kFavouritesLabel = 883;
// A position among the container's children, not an object ID like the constants above.
constexpr int32_t kInputLabelIndex = 1;

// The text IDs of one button for the two modes of the stored list.
struct ModeTexts {
    int32_t button;
    int32_t recentText;
    int32_t favouritesText;
};
// Button 1111, for example, shows text 770 in recent mode and text 123 in favourites mode.
constexpr ModeTexts kModeTexts[] = {{1111, 770, 123}, {1112, 953, 952}};

// Null without a GUI root, so callers can treat a missing GUI and a missing object alike.
CGUIObject* FindInRoot(int32_t id) {
    CGUI* root = CGUI::GetInstance();
    return root ? root->GetObjectByID(id) : nullptr;
}

// LogError writes the message and returns the exception, which is thrown here. Where this file
// only wants the log entry, it discards that result instead.
[[noreturn]] void Fail(const char* message) { throw CGUITrace::GetInstance().LogError("ERROR: ", message); }

// The localised text with a colon behind it.
void SetTextWithColon(CGUIText* text, int32_t textId) {
    // Null is allowed, because the recent targets dialog goes on without its label.
    if (text == nullptr) return;
    // The ID has to be set first: the next line reads back the text that belongs to it. Called in
    // the other order, the colon would be added to the previous text and then lost.
    text->SetTextID(textId);
    text->SetText(text->GetTextString() + ":");
}

}  // namespace trafficsearchswitch

namespace ts = trafficsearchswitch;

namespace devicekeyboard {

// Loads keyboard dialog 128, gives it its layouts and the host's ID, and adds it to the host. The
// returned pointer is for use only; the host holds the keyboard from then on. Any failure to load
// ends in Fail with the caller's message, so the result is not null.
CGUIObject* AddKeyboard(CGUICompositeObject& host, const char* missingMessage) {
    std::unique_ptr<CGUIObject> keyboard;
    try {
        keyboard.reset(CGUIFactory::GetInstance()->LoadDialogFromFile(GetDialogPath() +
                                                                      CMyGUI::GetDialogFilename(ts::kKeyboardDialog)));
    } catch (const CGUIException&) {
        // The factory has said why; the message below says what is missing.
    }
    if (keyboard == nullptr) ts::Fail(missingMessage);
    // Done while the unique_ptr still owns the keyboard, so a throw from here frees it.
    upper::navKeyboardSetKeyboardLayouts.Call(keyboard.get(), ts::kLayouts[0], ts::kLayouts[1], ts::kLayouts[2],
                                              host.GetID());
    host.AddObject(keyboard.get());
    // Ownership is given up only after the host has accepted the object; otherwise it would be
    // deleted on return.
    return keyboard.release();
}

}  // namespace devicekeyboard

CZorvatSwitchToTMCDialogCommand::CZorvatSwitchToTMCDialogCommand(const int32_t& oldDialogId,
                                                                 const int32_t& parentObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId) {}

void CZorvatSwitchToTMCDialogCommand::Do() {
    CNavBaseSwitchDialogCommand::Do();
    // Queued after the exchange, because the message list belongs to the dialog that has just been
    // brought in.
    QueueCommand(new CZorvatTMCDialogFillerCmd(kMessageList, std::make_unique<CTMCMessageListFormatter>()));
}

CZorvatSwitchToTMCStatusDialogCommand::CZorvatSwitchToTMCStatusDialogCommand(const int32_t& oldDialogId,
                                                                             const int32_t& parentObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId) {}

// Treats missing objects in two ways: without the status object the switch throws, without the
// details button it only logs.
void CZorvatSwitchToTMCStatusDialogCommand::Do() {
    CNavBaseSwitchDialogCommand::Do();
    if (ts::FindInRoot(kStatusObject) == nullptr)
        ts::Fail("CZorvatSwitchToTMCStatusDialogCommand::Do: Did not find the TMC dialog object. \n");
    auto* details = dynamic_cast<CGUIButton*>(ts::FindInRoot(kDetailsObject));
    if (details == nullptr) {
        // The status itself still shows.
        static_cast<void>(CGUITrace::GetInstance().LogError(
            "ERROR: ", "CZorvatSwitchToTMCStatusDialogCommand::Do: Did not find the TMC details button.\n"));
    } else {
        CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
        // Read after the switch, and used as the old dialog of the details command; -1 when there
        // is no stack.
        const int32_t current = stack ? stack->GetCurrentType() : -1;
        details->SetCommand(new ZorvatSwitchDialogCommand(current, kDetailsDialog, 0, nullptr, true));
    }
    // Queued with or without the details button.
    QueueCommand(upper::zorvatHandleTMCStatusCmdFor.Create(0));
}

CZorvatSwitchToNameSearchDialogCommand::CZorvatSwitchToNameSearchDialogCommand(const int32_t& oldDialogId,
                                                                               const int32_t& parentObjectId,
                                                                               const int32_t& triggerObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId), triggerObjectId_(triggerObjectId) {}

// The wait animation lasts until the method is left, by a throw as well. When the old dialog is
// 64, the search reference command is queued exactly once on a normal run: by Wire if the dialog
// was found, otherwise by the branch below.
void CZorvatSwitchToNameSearchDialogCommand::Do() {
    const WaitAnimationScope wait;
    CNavBaseSwitchDialogCommand::Do();
    // Without a stack the input mode is skipped and the switch continues.
    if (CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance()) {
        static_cast<void>(stack->SetTargetInputMode(ts::kNameSearchInputMode));
    }
    auto* dialog = dynamic_cast<CGUICompositeObject*>(ts::FindInRoot(kDialogObject));
    if (dialog != nullptr) {
        Wire(*dialog);
    } else if (GetOldDialogId() == ts::kConfirmationDialog) {
        // The search reference goes back to the confirmed destination all the same.
        QueueCommand(new CSetFastAccessSearchReferenceCmd());
    }
}

// Adds the keyboard, labels the buttons, then connects the list to its search. Keyboard, step
// button and extra object are required and throw when missing; the name list is optional.
void CZorvatSwitchToNameSearchDialogCommand::Wire(CGUICompositeObject& dialog) {
    CGUIObject* keyboard = devicekeyboard::AddKeyboard(
        dialog, "CZorvatSwitchToNameSearchDialogCommand::Do: Pointer to CNavKeyboard is NULL.\n");
    // Tested by hand so that its absence is reported with a message of its own; the checked lookup
    // further down finds the same button.
    CGUIObject* step = dialog.GetObjectByID(kStepButton);
    if (step == nullptr) ts::Fail("CZorvatSwitchToNameSearchDialogCommand::Do: Did not find the step button.\n");
    const int32_t language = languagebuttons::InterfaceLanguage();
    languagebuttons::SetConfirmButton(step, language);
    languagebuttons::SetSideButton(dialog.GetObjectByID(kSideButton), language);
    if (GetOldDialogId() == ts::kConfirmationDialog) QueueCommand(new CSetFastAccessSearchReferenceCmd());

    CGeneralHelper& helper = CGeneralHelper::GetInstance();
    // Looked up before the filler is allocated, so a throw here leaves nothing behind to free.
    CGUIObject* extra = helper.GetAndCheckObjectByID(&dialog, kExtraObject);
    helper.GetAndCheckObjectByID(&dialog, kStepButton)->SetGrayedOut(true);
    // Not queued: the list's search hands it on after each search.
    auto* filler = new CZorvatPoiSearchNearbyByNameDialogFillerCmd(
        kDialogObject, std::make_unique<CPoiSearchInputFormatter>(false, true),
        SearchDialogFillerIds{0, 0, 0, 0, kNameList, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, kExtraObject);
    auto* list = dynamic_cast<CNavComplexList*>(dialog.GetObjectByID(kNameList));
    if (list != nullptr) {
        // Only this dialog class offers a filler command. For another class the commit command is
        // null and the list is wired all the same.
        auto* search = dynamic_cast<CZorvatPoiSearchNearbyByNameDialog*>(&dialog);
        CGUICommand* commit = search ? search->GetFillerCommand() : nullptr;
        WireInputList(dialog, *list, new CNavListSearchCommand7(ts::kNameSearchMode, ts::kPageSize, 0),
                      {commit, filler, keyboard, ts::kKeyboardLayout, ts::kListNumber});
        list->RequestFocus();
    } else {
        // No list has taken the filler over, so it has to be freed here.
        delete filler;
    }
    // Comes last so that the extra object lies above the keyboard, which was added at the start.
    dialog.BringObjectToFront(extra);
}

CZorvatSwitchToRecentTargetsSelectionDialogCommand::CZorvatSwitchToRecentTargetsSelectionDialogCommand(
    const int32_t& oldDialogId, const int32_t& parentObjectId, const int32_t& triggerObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId),
      triggerObjectId_(triggerObjectId),
      originDialogId_(oldDialogId) {
    // Coming from dialog 8, 99 or 101 always means recent targets. From elsewhere the controller's
    // search mode decides: 1 gives recent targets, any other value or no controller gives
    // favourites. Do may still change the result when the origin is 64.
    if (oldDialogId == ts::kTargetSelectionDialog || oldDialogId == ts::kDestinationMenu ||
        oldDialogId == ts::kRouteStopMenu) {
        recentMode_ = true;
    } else {
        // HasInstance is asked first, so GetInstance is called only when there is a controller.
        CountedPtr<CNavAppController> controller =
            CNavAppController::HasInstance() ? CNavAppController::GetInstance() : CountedPtr<CNavAppController>();
        recentMode_ = controller && controller->GetSearchMode() == 1;
    }
}

// Picks the dialog for the back button: whichever of 8, 99 and 101 has the highest position on the
// state stack. With 8 at position 1, 99 at 3 and 101 absent, the result is 99; with 101 at 4 as
// well, it is 101. With none of them, or no stack, all positions are 0 and 8 is returned.
int32_t CZorvatSwitchToRecentTargetsSelectionDialogCommand::BackTarget() {
    CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    // A type that is not there counts as position 0.
    uint32_t selection = 0, menu = 0, stops = 0;
    if (stack) {
        static_cast<void>(stack->IndexOfType(ts::kTargetSelectionDialog, selection));
        static_cast<void>(stack->IndexOfType(ts::kDestinationMenu, menu));
        static_cast<void>(stack->IndexOfType(ts::kRouteStopMenu, stops));
    }
    // The two menus are compared with each other only after one of them has beaten the target
    // selection.
    if (menu > selection || stops > selection) return menu > stops ? ts::kDestinationMenu : ts::kRouteStopMenu;
    return ts::kTargetSelectionDialog;
}

// Settles the mode first, since the labels, the search and the input mode below all depend on it.
// An old dialog of -1 names no dialog, so it skips the stale check.
void CZorvatSwitchToRecentTargetsSelectionDialogCommand::Do() {
    // A switch from a dialog that has already gone is stale.
    if (GetOldDialogId() != -1 && ts::FindInRoot(CMyGUI::GetDialogObjectHandle(GetOldDialogId())) == nullptr) return;
    CNavBaseSwitchDialogCommand::Do();
    // After a confirmation, the kind of list the search manager holds overrides the constructor's
    // choice. Any other kind, or -1 without a manager, leaves that choice alone.
    if (originDialogId_ == ts::kConfirmationDialog) {
        const SearchManagerPtr manager = SearchManager::GetInstance();
        const int32_t kind = manager ? manager->GetTargetListKind() : -1;
        if (kind == ts::kRecentKind) recentMode_ = true;
        if (kind == ts::kFavouritesKind) recentMode_ = false;
    }
    // The back button leads to this dialog, which need not be the one the switch came from.
    const int32_t back = BackTarget();
    auto* container = dynamic_cast<CGUICompositeObject*>(ts::FindInRoot(kListContainer));
    if (container == nullptr)
        ts::Fail("CZorvatSwitchToRecentTargetsSelectionDialogCommand::Do: Cannot get object handle.\n");
    if (auto* button = dynamic_cast<CGUIButton*>(container->GetObjectByID(kBackButton))) {
        button->SetCommand(new CNavSwitchDialogCommand(kDialogId, back, kBackButton, nullptr, true));
    }
    // The input label is reached by position, so the second child of the container has to stay the
    // text field. A missing child or one of another class gives null and ends in the log entry
    // below.
    auto* field = dynamic_cast<CGUITextField*>(container->GetChild(ts::kInputLabelIndex));
    CGUIText* inputLabel = field ? field->GetLabel() : nullptr;
    if (inputLabel == nullptr) {
        // The list still fills; only the label above it stays as the file has it.
        static_cast<void>(CGUITrace::GetInstance().LogError(
            "ERROR: ", "CZorvatSwitchToRecentTargetsSelectionDialogCommand::Do: Did not find the input label.\n"));
    }
    // Searched from the GUI root, not from the list container; a button that is missing or has no
    // label is skipped.
    for (const ts::ModeTexts& texts : ts::kModeTexts) {
        auto* button = dynamic_cast<CGUIButton*>(ts::FindInRoot(texts.button));
        if (button != nullptr && button->GetLabel() != nullptr) {
            button->GetLabel()->SetTextID(recentMode_ ? texts.recentText : texts.favouritesText);
        }
    }
    // Allocated after the last Fail; both branches below hand it to the search command they queue.
    auto* filler = new CZorvatScrollableListFillerCmd(kList, std::make_unique<CStoredTargetListFormatter>());
    if (recentMode_) {
        ts::SetTextWithColon(inputLabel, ts::kRecentLabel);
        // Queued ahead of the search, so that the mode is chosen before the search runs. The
        // favourites branch sends no such command and leaves the input mode alone.
        QueueCommand(new CSelectSearchModeCmd(ts::kRecentKind));
        if (CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance()) {
            static_cast<void>(stack->SetTargetInputMode(ts::kRecentInputMode));
        }
        QueueCommand(new CSearchStoredTargetsCmd(filler, CGUIString("")));
    } else {
        ts::SetTextWithColon(inputLabel, ts::kFavouritesLabel);
        // Starts from the last favourites search, so the list returns as the user left it. The
        // switch to the stored destinations clears that same text.
        QueueCommand(new CSearchStoredTargetsCmd(
            filler, WStringToGUIString(CSearchStoredTargetsCmd::GetLastFavouritesSearch())));
    }
    // Requests a redraw, as labels have changed on objects outside the list too.
    if (CGUI* root = CGUI::GetInstance()) root->InvalidateArea();
}
