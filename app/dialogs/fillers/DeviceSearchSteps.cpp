/*
 * Finds a search dialog and its lists through the GUI root, changes which list is visible and
 * focused, and puts commands on the dialog's buttons. The dialog and list lookups return null on a
 * miss, and the list functions accept that null, while ButtonInRoot throws. Step and selection
 * commands come from the shell's creator slots; when none can be made, the button keeps the
 * command it has.
 */
#include "app/dialogs/fillers/DeviceSearchSteps.h"

#include <string>

#include "app/controls/dialogs/CZorvatSearchDialogBase.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/UpperClasses.h"
#include "gui/framework/CGUIButton.h"

namespace devicesearch {

CZorvatSearchDialogBase* FindDialog(int32_t dialogId) {
    return dynamic_cast<CZorvatSearchDialogBase*>(fillers::FindInRoot(dialogId));
}

CNavComplexList* FindList(CZorvatSearchDialogBase& dialog, int32_t listId) {
    return listId == 0 ? nullptr : dynamic_cast<CNavComplexList*>(dialog.GetObjectByID(listId));
}

CGUIButton& ButtonInRoot(int32_t id, const char* prefix) {
    // A missing object already throws in CheckedInRoot, so a null here means an object of another
    // class.
    auto* button = dynamic_cast<CGUIButton*>(&fillers::CheckedInRoot(id));
    if (button == nullptr) fillers::Fail(CGUIString(prefix) + "Object " + CGUIString(id) + " is no button.\n");
    return *button;
}

void BringToFront(CGUIObject* object) {
    if (object != nullptr && object->GetParent() != nullptr) object->GetParent()->BringObjectToFront(object);
}

void SetHidden(CGUIObject& object, bool hidden) {
    // The two-argument form, which takes the children along, is called on the composite type,
    // hence the cast.
    if (auto* composite = dynamic_cast<CGUICompositeObject*>(&object)) {
        composite->SetInvisible(hidden, true);
    } else {
        object.SetInvisible(hidden);
    }
}

void ShowList(CNavComplexList* list) {
    if (list == nullptr) return;
    // Made visible and brought forward before it asks for the focus; the result of the request is
    // ignored.
    list->SetInvisible(false, true);
    BringToFront(list);
    static_cast<void>(list->RequestFocus());
}

void HideLists(std::initializer_list<CNavComplexList*> lists) {
    // A full pass before anything is hidden: for {a, null, b} neither a nor b changes.
    for (CNavComplexList* list : lists) {
        if (list == nullptr) return;
    }
    for (CNavComplexList* list : lists) list->SetInvisible(true, true);
}

void SetCommand(CGUIButton& button, CGUICommand* command) {
    if (command != nullptr) button.SetCommand(command);
}

void SetStepCommand(CGUIButton& button, int32_t dialogId, const ListIds& lists, const SwitchTo* followUp) {
    // An empty slot must not leave a follow-up behind with the handler.
    if (!upper::zorvatSearchStepCmd.IsFilled()) {
        upper::LogMissingCreator(upper::zorvatSearchStepCmd.ClassName());
        return;
    }
    // Without a follow-up the step command gets null.
    CGUICommand* next = followUp ? Switch(*followUp) : nullptr;
    SetCommand(button, upper::zorvatSearchStepCmd.Create(dialogId, next, lists));
}

void SetListSelection(CGUIButton& button, int32_t dialogId, const ListIds& lists, int32_t hint, int32_t nextButton,
                      int32_t listButton) {
    // The order is fixed: dialog at index 0, lists at 1 to 5, hint at 6, next button at 7, list
    // button at 8.
    const std::array<int32_t, 9> ids = {dialogId, lists[0], lists[1],   lists[2],  lists[3],
                                        lists[4], hint,     nextButton, listButton};
    SetCommand(button, upper::zorvatListSelectionCmd.Create(ids));
}

CGUICommand* Switch(const SwitchTo& to) {
    return new ZorvatSwitchDialogCommand(to.fromDialog, to.toDialog, to.objectId, nullptr, true);
}

void Queue(CGUICommand* command) { CGeneralHelper::GetInstance().ExecuteOnce(command); }

}  // namespace devicesearch
