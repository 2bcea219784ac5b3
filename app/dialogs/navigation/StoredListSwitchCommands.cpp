/*
 * Carries out the switches to the stored destinations and the stored routes. Both commands let the
 * base class exchange the dialogs first, then look up the new dialog's root by ID and connect a
 * keyboard, a search command and the dialog's own filler command to name list 140. They differ on
 * failure: the destinations switch lets an exception through to its caller, while the routes
 * switch logs it and switches back to the old dialog. A wait animation scope covers the work in
 * both.
 */
#include "app/dialogs/navigation/StoredListSwitchCommands.h"

#include <array>

#include "app/controls/dialogs/CNavAddressbookDialog.h"
#include "app/controls/dialogs/CNavLoadRouteDialog.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/dialogs/navigation/InputListWiring.h"
#include "app/dialogs/navigation/LanguageButtons.h"
#include "app/dialogs/navigation/NavListSearchCommands.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/formatters/search/CSearchStoredTargetsCmd.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/states/CDialogStateStack.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICommandHandler.h"

namespace storedlistswitch {

constexpr int32_t kNameList = 140;
constexpr int32_t kStoredListKeyboardLayout = 1;
constexpr int32_t kReturnTrigger = 0;

// Stored destinations.
constexpr int32_t kAddressbookRoot = CNavAddressbookDialog::kFilledObject;  // 134
constexpr int32_t kFrontObject = 924;
constexpr int32_t kConfirmButton = 498;
constexpr int32_t kSideButton = 1150;
constexpr int32_t kStoredTargetsInputMode = 0;
constexpr int32_t kSelectFavourites = 1;
constexpr int32_t kStoredTargetsListNumber = 1;
// Handed to CreateKeyboard for the destinations only; the routes dialog calls it without a layout
// list.
constexpr std::array<int32_t, 3> kDeviceLayouts = {71, 73, 72};

// Stored routes.
constexpr int32_t kLoadRouteRoot = CNavLoadRouteDialog::kFilledObject;  // 465
constexpr int32_t kRouteSearchValue = 10;
constexpr int32_t kLoadRouteListNumber = 0;

// Gives null without a GUI root. A dynamic_cast of null is null again, so callers need just one
// test after the cast.
CGUIObject* StoredListObject(int32_t id) {
    CGUI* root = CGUI::GetInstance();
    return root ? root->GetObjectByID(id) : nullptr;
}

}  // namespace storedlistswitch

using namespace storedlistswitch;

// The trigger ID is kept for GetTriggerObjectId; Do does not read it.
CNavSwitchToStoredTargetsDialogCommand::CNavSwitchToStoredTargetsDialogCommand(const int32_t& oldDialogId,
                                                                               const int32_t& parentObjectId,
                                                                               const int32_t& triggerObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId), triggerObjectId_(triggerObjectId) {}

void CNavSwitchToStoredTargetsDialogCommand::Do() {
    // Stopped on every way out, a throw included.
    const WaitAnimationScope wait;
    // Comes before the lookups below, which search for objects of the dialog it brings in.
    CNavBaseSwitchDialogCommand::Do();
    static_cast<void>(CDialogStateStack::GetInstance()->SetTargetInputMode(kStoredTargetsInputMode));
    auto* dialog = dynamic_cast<CNavAddressbookDialog*>(StoredListObject(kAddressbookRoot));
    // By now the exchange and the input mode have taken effect; only the wiring is left out.
    if (dialog == nullptr) return;
    CGeneralHelper& helper = CGeneralHelper::GetInstance();
    CGUIObject* keyboard = helper.CreateKeyboard(dialog, kDeviceLayouts);
    // The favourites mode is chosen before the list receives its search command.
    helper.ExecuteOnce(new CSelectSearchModeCmd(kSelectFavourites));
    // A missing list is passed over here but still reported by the checked lookup in the loop
    // below. An object 140 of another class passes that check and simply stays unwired.
    if (auto* list = dynamic_cast<CNavComplexList*>(dialog->GetObjectByID(kNameList))) {
        AttachInputList(*list, new CNavListSearchCommand1(), dialog->GetFillerCommand(), keyboard, kStoredListKeyboardLayout,
                        kStoredTargetsListNumber, false);
    }
    // The dialog opens on the whole list, not on the last favourites search.
    CSearchStoredTargetsCmd::ClearLastFavouritesSearch();
    // The order counts: where both share a parent, 924 is raised last and ends up above the list.
    for (int32_t id : {kNameList, kFrontObject}) {
        CGUIObject* object = helper.GetAndCheckObjectByID(dialog, id);
        helper.GetAndCheckParent(object)->BringObjectToFront(object);
    }
    const int32_t language = languagebuttons::InterfaceLanguage();
    languagebuttons::SetConfirmButton(dialog->GetObjectByID(kConfirmButton), language);
    languagebuttons::SetSideButton(dialog->GetObjectByID(kSideButton), language);
}

CNavSwitchToLoadRouteCommand::CNavSwitchToLoadRouteCommand(const int32_t& oldDialogId, const int32_t& parentObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId) {}

// The scope sits inside the try block, so unwinding ends the wait animation before the handler
// starts the switch back.
void CNavSwitchToLoadRouteCommand::Do() {
    try {
        // Stopped also when the switch fails.
        const WaitAnimationScope wait;
        CNavBaseSwitchDialogCommand::Do();
        Wire();
    } catch (...) {
        // The result of LogError is dropped on purpose: the error is logged, not thrown again.
        static_cast<void>(CGUITrace::GetInstance().LogError(
            "ERROR: ", "CNavSwitchToLoadRouteCommand::Do: Caught an exception. Something bad happened.\n"));
        // Back to where the user came from.
        CGeneralHelper::GetInstance().ExecuteOnce(
            new CNavSwitchDialogCommand(-1, GetOldDialogId(), kReturnTrigger, nullptr, true));
    }
}

// Returns quietly without the dialog or the list. An exception from here reaches the handler in Do
// and leads back to the old dialog.
void CNavSwitchToLoadRouteCommand::Wire() {
    auto* dialog = dynamic_cast<CNavLoadRouteDialog*>(StoredListObject(kLoadRouteRoot));
    if (dialog == nullptr) return;
    CGUIObject* keyboard = CGeneralHelper::GetInstance().CreateKeyboard(dialog);
    auto* list = dynamic_cast<CNavComplexList*>(dialog->GetObjectByID(kNameList));
    if (list == nullptr) return;
    // Created after both checks, so no search command is left without a list to take it.
    CNavListSearchCommand* search = upper::routeNameSearchCmd.Create(kRouteSearchValue);
    AttachInputList(*list, search, dialog->GetFillerCommand(), keyboard, kStoredListKeyboardLayout, kLoadRouteListNumber, true);
}
