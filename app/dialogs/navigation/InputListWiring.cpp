/*
 * Ties the wait animation to a scope's lifetime and gives one input list its commit command,
 * search command, keyboard and input step.
 */
#include "app/dialogs/navigation/InputListWiring.h"

#include "app/controls/lists/CNavComplexList.h"
#include "app/dialogs/navigation/CNavBaseSwitchDialogCommand.h"
#include "app/dialogs/navigation/CNavListSearchCommand.h"
#include "gui/framework/CGUICompositeObject.h"

WaitAnimationScope::WaitAnimationScope() { StartWaitAnimation(); }

WaitAnimationScope::~WaitAnimationScope() { StopWaitAnimation(); }

void AttachInputList(CNavComplexList& list, CNavListSearchCommand* search, CGUICommand* dialogFiller,
                     CGUIObject* keyboard, int32_t keyboardLayout, int32_t listNumber, bool openListTrigger) {
    list.SetCommitCommand(dialogFiller);
    // A list that opens at once refreshes the dialog when its text becomes empty.
    if (search != nullptr && openListTrigger && list.GetHeaderMinGap() == 0) search->SetTriggerLength(0);
    // The trigger length is set before this handover, because from here on the list owns the
    // command.
    list.SetSearchCommand(search);
    list.SetKeyboard(keyboard, keyboardLayout);
    list.SetInputStep(listNumber);
}

void WireInputList(CGUICompositeObject& dialog, CNavComplexList& list, CNavListSearchCommand* search,
                   const InputListSetup& setup) {
    dialog.BringObjectToFront(&list);
    // Precondition: search is not null, since it is dereferenced here. Only AttachInputList also
    // accepts a list without a search command.
    search->SetSharedDialogFiller(setup.sharedFiller);
    AttachInputList(list, search, setup.dialogFiller, setup.keyboard, setup.keyboardLayout, setup.listNumber, true);
}
