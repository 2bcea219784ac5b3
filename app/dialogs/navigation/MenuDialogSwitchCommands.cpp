/*
 * Opens the POI search, recent destinations and settings dialogs and prepares their contents. Each
 * Do starts the wait animation, runs the base switch and only then looks up the objects it wires,
 * with a missing object ending the work either quietly or by an exception. The first two also
 * record a target input mode on the dialog state stack. Long-running work is handed on as queued
 * commands, while labels, button commands and list wiring are set directly.
 */
#include "app/dialogs/navigation/MenuDialogSwitchCommands.h"

#include "app/controls/dialogs/CNavTargetInputDialog.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/dialogs/navigation/InputListWiring.h"
#include "app/dialogs/navigation/NavListSearchCommands.h"
#include "app/dialogs/navigation/StatusPanels.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/formatters/base/SettingsCommands.h"
#include "app/formatters/input/PoiListCommands.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/formatters/search/CPoiByNameSearchRequest.h"
#include "app/formatters/search/SearchResultRowFormatters.h"
#include "search/results/GeoResultProxy.h"
#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CEnableInputCmd.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/states/CDialogStateStack.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIText.h"

namespace menuswitch {

constexpr const char* kNoStartButton =
    "CNavSwitchToRecentTargetsCommand::Do: The 'start navigation' button has not been found.\n";
constexpr const char* kNoSettingsRoot = "CNavSwitchToSettingsDialogCommand::Do: Cannot get object handle.\n";
constexpr const wchar_t* kAbortButtonText = L"Abort Button";
constexpr int32_t kCloseOnCancel = 1;
constexpr int32_t kSearchModeAll = 0;
constexpr int32_t kKeyboardLayout = 1;
constexpr int32_t kListNumber = 1;
constexpr int32_t kConfirmationDialog = 64;
constexpr int32_t kConfirmationTrigger = 638;
constexpr int32_t kMapDialog = 3;

// Returns null both when there is no GUI root and when the ID is unknown, so each caller decides
// whether absence is an error.
CGUIObject* Find(int32_t id) {
    CGUI* root = CGUI::GetInstance();
    return root ? root->GetObjectByID(id) : nullptr;
}

// Without a state stack the mode is simply not recorded, and the switch carries on.
void SetTargetInputMode(int32_t mode) {
    if (CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance()) {
        static_cast<void>(stack->SetTargetInputMode(mode));
    }
}

// The start button's label and command by the control that asked for the dialog.
struct StartButtonRow {
    int32_t trigger;
    int32_t textId;
    bool toConfirmation;
};
// Trigger 96 gives text 108 and a start button leading to the confirmation dialog 64, while
// trigger 225 gives text 235 and leads to the map dialog 3. A trigger without a row leaves the
// button's label and command as they are.
constexpr StartButtonRow kStartButtonRows[] = {
    {96, 108, true},
    {99, 107, true},
    {225, 235, false},
};

}  // namespace menuswitch

using namespace menuswitch;

CNavSwitchToPoiSearchDialogCommand::CNavSwitchToPoiSearchDialogCommand(const int32_t& oldDialogId,
                                                                       const int32_t& parentObjectId,
                                                                       const int32_t& triggerObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId), triggerObjectId_(triggerObjectId) {}

void CNavSwitchToPoiSearchDialogCommand::Do() {
    // Declared first so that the animation also covers the base switch and stops on the early
    // returns below.
    const WaitAnimationScope wait;
    CNavBaseSwitchDialogCommand::Do();
    SetTargetInputMode(kTargetInputMode);
    // Without this object the command ends here, with the dialog switched and the input mode set
    // but no list box requested.
    if (Find(kNameRequestObject) == nullptr) return;
    upper::ListBoxRequest list;
    list.text = kAbortButtonText;
    list.callback = new CPoiListResultCmd(kCloseOnCancel);
    list.formatter = new CPoiCategoryFormatter();
    // The request starts with an empty search text, mode 1 and a page size of 15.
    list.request = CountedPtr<ISearchRequest>(new CPoiByNameSearchRequest(CGUIString(), kSearchMode, kPageSize));
    list.secondValue = 0;
    list.flag = true;
    CGUICommand* box = upper::listBoxRequester.Create(list);
    if (box == nullptr) {
        // The requester would have owned them.
        delete list.formatter;
        // The callback is a command, so it is given up through the command handler instead of
        // being deleted. The request needs no cleanup of its own, as its CountedPtr releases it.
        RemoveFromCommandHandler(list.callback);
        return;
    }
    QueueCommand(box);
}

CNavSwitchToRecentTargetsCommand::CNavSwitchToRecentTargetsCommand(const int32_t& oldDialogId,
                                                                   const int32_t& parentObjectId,
                                                                   const int32_t& triggerObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId), triggerObjectId_(triggerObjectId) {}

void CNavSwitchToRecentTargetsCommand::Do() {
    const WaitAnimationScope wait;
    CNavBaseSwitchDialogCommand::Do();
    SetTargetInputMode(kTargetInputMode);
    auto* dialog = dynamic_cast<CGUICompositeObject*>(Find(kDialogObject));
    if (dialog == nullptr) return;

    CGeneralHelper& helper = CGeneralHelper::GetInstance();
    CGUIObject* keyboard = helper.CreateKeyboard(dialog);
    helper.ExecuteOnce(new CSelectSearchModeCmd(kSearchModeAll));
    auto* input = dynamic_cast<CNavTargetInputDialog*>(dialog);
    // The filler is null when object 320 is a composite but not a CNavTargetInputDialog. Nothing
    // is queued then, yet the list is still wired, with a null commit command. Otherwise one and
    // the same filler object is queued now and also serves as the list's commit command.
    CGUICommand* filler = input ? input->GetFillerCommand() : nullptr;
    if (filler != nullptr) QueueCommand(filler);
    if (auto* list = dynamic_cast<CNavComplexList*>(dialog->GetObjectByID(kList))) {
        // Passing false leaves the search command's trigger length untouched, whatever the list's
        // header gap is.
        AttachInputList(*list, new CNavListSearchCommand1(), filler, keyboard, kKeyboardLayout, kListNumber, false);
    }
    // Runs even when list 140 is missing, so the start button does not depend on the list wiring.
    SetUpStartButton();
}

void CNavSwitchToRecentTargetsCommand::SetUpStartButton() const {
    CGUIObject* found = Find(kStartButton);
    // The dialog switch, input mode and list wiring have already happened and are not rolled back
    // by this exception.
    if (found == nullptr) throw CGUITrace::GetInstance().LogError("ERROR: ", kNoStartButton);
    auto* button = dynamic_cast<CGUIButton*>(found);
    // Unlike a missing button, one of another type or without a label is passed over silently and
    // keeps its command.
    if (button == nullptr || button->GetLabel() == nullptr) return;
    for (const StartButtonRow& row : kStartButtonRows) {
        if (row.trigger != triggerObjectId_) continue;
        button->GetLabel()->SetTextID(row.textId);
        if (row.toConfirmation) {
            // Both commands switch away from dialog 5 without a follow-up command and with the
            // check flag set. This one reports 638 as its trigger, the other one the start button
            // 503 itself.
            button->SetCommand(new ZorvatSwitchDialogCommand(kDialogId, menuswitch::kConfirmationDialog, menuswitch::kConfirmationTrigger,
                                                             nullptr, true));
        } else {
            button->SetCommand(new CNavSwitchDialogCommand(kDialogId, menuswitch::kMapDialog, kStartButton, nullptr, true));
        }
        return;
    }
}

CNavSwitchToSettingsDialogCommand::CNavSwitchToSettingsDialogCommand(const int32_t& oldDialogId,
                                                                     const int32_t& parentObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId) {}

void CNavSwitchToSettingsDialogCommand::Do() {
    const WaitAnimationScope wait;
    CNavBaseSwitchDialogCommand::Do();
    auto* root = dynamic_cast<CGUICompositeObject*>(Find(kRootObject));
    if (root == nullptr) throw CGUITrace::GetInstance().LogError("ERROR: ", kNoSettingsRoot);
    AddStatusPanelDialogs(*root);
    QueueStatusPanelRows();
    // The restore command is queued after the panel rows, and only when the old dialog is 55.
    // Coming from dialog 3, for example, nothing is restored here.
    if (GetOldDialogId() == kRestoringDialog) QueueCommand(new CRestoreSettingsCmd());
    CGeneralHelper::GetInstance().ExecuteOnce(new CEnableInputCmd());
}
