/*
 * Moves a search dialog one step on, with the dialog's search state telling which step is due.
 * Step commits the list of the current state and sets the next state; Do then queues the final
 * check if finish_ is still set. Some steps clear finish_ through DropFinish to hold that check
 * back, so the pointer acts as a flag and is never run here.
 */
#include "app/dialogs/commands/CZorvatWizardNextCmd.h"

#include "app/controls/dialogs/CZorvatSearchDialogBase.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/dialogs/commands/CMessageBoxRequester.h"
#include "app/dialogs/commands/CNavExecSearchDiaFillerCmd.h"
#include "app/dialogs/commands/CNavValidateIntermediateSearchResultStreamableCmd.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/dialogs/commands/WizardSteps.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/shell/CommandRemoval.h"

namespace ws = wizardsteps;

namespace {

constexpr int32_t kNextSwitchingWizard = 967;
constexpr int32_t kNextTargetInputWizard = 894;
constexpr int32_t kNextKeptFinishList = 124;
constexpr int32_t kNextLastMode = 6;
constexpr int32_t kNextCheckedFrom = 7;
constexpr int32_t kNextCheckedTo = 64;
constexpr int32_t kNextNavigateObject = 504;
constexpr int32_t kNextAlternativeObject = 1124;
constexpr int32_t kNextAlternativeInputKind = 11;
constexpr int32_t kNextInvalidText = 166;
constexpr int32_t kNextInvalidButtonText = 357;

}  // namespace

void CZorvatWizardNextCmd::Do() {
    // This wizard leaves through a device switch once its list 2 is given; its search state is
    // neither read nor changed.
    if (wizard_ == kNextSwitchingWizard && lists_[2] != 0) {
        ws::CheckedList(lists_[2]).Commit();
        ws::QueueDeviceSwitch(78, 64, 497);
        return;
    }
    CZorvatSearchDialogBase& wizard = ws::CheckedDialog(wizard_);
    Step(wizard);
    if (finish_ != nullptr) QueueFinalCheck(wizard);
}

void CZorvatWizardNextCmd::Step(CZorvatSearchDialogBase& wizard) {
    switch (wizard.GetSearchState()) {
        case 0:
            ws::CheckedList(lists_[0]).Commit();
            wizard.SetSearchState(1);
            break;
        case 1:
            ws::CheckedList(lists_[1]).Commit();
            wizard.SetSearchState(2);
            break;
        case 2:
            if (!CommitFilled(lists_[2])) return;
            wizard.SetSearchState(3);
            // With list 124 finish_ survives, so Do queues the final check right after this step.
            if (lists_[2] != kNextKeptFinishList) DropFinish();
            break;
        case 3:
        case 4:
            // The state is also the index: state 3 commits lists_[3] and state 4 lists_[4]. An
            // empty header line leaves the state as it is.
            if (!CommitFilled(lists_[wizard.GetSearchState()])) return;
            if (wizard_ == kNextTargetInputWizard) {
                wizard.SetSearchState(kNextLastMode);
                DropFinish();
            }
            break;
        default: break;
    }
}

bool CZorvatWizardNextCmd::CommitFilled(int32_t listId) {
    CNavComplexList& list = ws::CheckedList(listId);
    if (ws::HeaderLine(list, 1).IsEmpty()) return false;
    list.Commit();
    return true;
}

// The null pointer lasts for later calls of Do as well.
void CZorvatWizardNextCmd::DropFinish() {
    if (finish_ == nullptr) return;
    RemoveFromCommandHandler(finish_);
    finish_ = nullptr;
}

void CZorvatWizardNextCmd::QueueFinalCheck(const CZorvatSearchDialogBase& wizard) {
    // Next dialog 11 leads to object 1124, every other one to 504.
    const int32_t object =
        wizard.GetNextDialogID() == kNextAlternativeInputKind ? kNextAlternativeObject : kNextNavigateObject;
    auto* valid = new ZorvatSwitchDialogCommand(kNextCheckedFrom, kNextCheckedTo, object, nullptr, true);
    auto* invalid = new CMessageBoxRequester(kNextInvalidText, kNextInvalidButtonText,
                                             new CNavExecSearchDiaFillerCmd(wizard_), true);
    mapcommands::RunOnce(new CNavValidateIntermediateSearchResultStreamableCmd(valid, invalid));
}
