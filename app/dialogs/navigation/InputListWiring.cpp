#include "app/dialogs/navigation/InputListWiring.h"

#include "app/controls/lists/CNavComplexList.h"
#include "app/dialogs/navigation/CNavBaseSwitchDialogCommand.h"
#include "app/dialogs/navigation/CNavListSearchCommand.h"
#include "gui/framework/CGUICompositeObject.h"

WaitAnimationScope::WaitAnimationScope() { StartWaitAnimation(); }

WaitAnimationScope::~WaitAnimationScope() { StopWaitAnimation(); }

void WireInputList(CGUICompositeObject& dialog, CNavComplexList& list, CNavListSearchCommand* search,
                   const InputListSetup& setup) {
    dialog.BringObjectToFront(&list);
    list.SetCommitCommand(setup.dialogFiller);
    search->SetSharedDialogFiller(setup.sharedFiller);
    // A list that opens at once refreshes the dialog when its text becomes empty.
    if (list.GetHeaderMinGap() == 0) search->SetTriggerLength(0);
    list.SetSearchCommand(search);
    list.SetKeyboard(setup.keyboard, setup.keyboardLayout);
    list.SetInputStep(setup.listNumber);
}
