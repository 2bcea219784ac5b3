/*
 * Moves a search dialog on by one step and queues its filler command. The dialog's search state is
 * the step counter: two dialogs take their transitions from tables, and the target input dialog
 * uses a switch that also copies texts into list headers. The focus dialog keeps its state and
 * only hands focus to lists being edited. In refill-only mode the other dialogs do not advance;
 * their filler shows the step directly instead of being queued.
 */
#include "app/dialogs/commands/CZorvatExecSearchDiaFillerCmd.h"

#include "app/controls/base/ControlStream.h"
#include "app/controls/dialogs/CZorvatSearchDialogBase.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/dialogs/commands/WizardSteps.h"
#include "app/dialogs/fillers/CSearchDialogFillerCmd.h"
#include "app/dialogs/fillers/DeviceSearchSteps.h"
#include "app/formatters/input/CTargetInputDialogFormatter.h"
#include "app/formatters/input/SearchDialogData.h"
#include "foundation/errors/CGUIException.h"

namespace mc = mapcommands;
namespace ws = wizardsteps;

namespace {

constexpr int32_t kExecSwitchingDialog = 967;
constexpr int32_t kExecFocusDialog = 47;
constexpr int32_t kExecTargetInputDialog = 894;
constexpr int32_t kExecPoiCityDialog = 939;
constexpr int32_t kExecPoiDialog = 935;
constexpr int32_t kExecFromDialog = 78;
constexpr int32_t kExecToDialog = 64;
constexpr int32_t kExecSwitchTrigger = 497;
constexpr int32_t kExecLastStep = 6;
// The lists in the order the focus dialog visits them.
constexpr int32_t kExecFocusLists[] = {52, 131, 49, 50, 51, 124};

// A step of the table: the step read, the step set and the list that lets the focus go.
struct ExecStepRow {
    int32_t from;
    int32_t to;
    int32_t releasedList;
};

// In both tables the last row jumps to step 6. Step 6 has no row of its own, so a dialog that has
// reached it stays there.
constexpr ExecStepRow kExecPoiCitySteps[] = {{0, 1, 52}, {1, 2, 131}, {2, 3, 0}, {3, 4, 0}, {4, kExecLastStep, 124}};
constexpr ExecStepRow kExecPoiSteps[] = {{0, 1, 52}, {1, 2, 0}, {2, kExecLastStep, 124}};

void ExecRelease(int32_t listId) {
    if (CNavComplexList* list = ws::FindList(listId)) static_cast<void>(list->ReleaseFocus());
}

template <size_t N>
void ExecStep(CZorvatSearchDialogBase& dialog, const ExecStepRow (&rows)[N]) {
    // The step is read once and the first matching row ends the search, so one call never runs
    // through two transitions. A step without a row changes nothing.
    const int32_t step = dialog.GetSearchState();
    for (const ExecStepRow& row : rows) {
        if (row.from != step) continue;
        dialog.SetSearchState(row.to);
        ExecRelease(row.releasedList);
        return;
    }
}

}  // namespace

void CZorvatExecSearchDiaFillerCmd::ReadFromStream() {
    // The reads must stay in this order, as each one takes the next value from the stream.
    ReadControlVersion("CZorvatExecSearchDiaFillerCmd::ReadFromStream");
    dialogObjectId_ = ReadControlInt();
    refillOnly_ = ReadControlBool();
}

void CZorvatExecSearchDiaFillerCmd::Do() {
    try {
        Run();
    } catch (const CGUIException&) {
        // Only CGUIException ends here; any other exception passes on to the caller.
        mc::LogError(
            "CZorvatExecSearchDiaFillerCmd::Do: An exception happens when trying to load access the dialog object "
            "handle " +
            CGUIString(dialogObjectId_) + ".\n");
    }
}

void CZorvatExecSearchDiaFillerCmd::Run() {
    // The switch is queued before the dialog is looked up, so it happens even if the lookup below
    // finds nothing.
    if (dialogObjectId_ == kExecSwitchingDialog && !refillOnly_) {
        ws::QueueDeviceSwitch(kExecFromDialog, kExecToDialog, kExecSwitchTrigger);
    }
    CZorvatSearchDialogBase* dialog = devicesearch::FindDialog(dialogObjectId_);
    if (dialog == nullptr) return;
    CBaseFillerCmd* filler = dialog->GetFillerCommand();
    if (filler == nullptr) return;
    // The focus dialog is left out because its refill-only handling sits in Advance.
    if (refillOnly_ && dialogObjectId_ != kExecFocusDialog) {
        // kKeepStep leaves the dialog's state untouched, so the step it already has is shown.
        if (step_ != kKeepStep) dialog->SetSearchState(step_);
        if (auto* searchFiller = dynamic_cast<CSearchDialogFillerCmd*>(filler)) {
            searchFiller->ShowStep(dialog->GetID(), true);
        }
        return;
    }
    if (!Advance(*dialog)) return;
    mc::Queue(filler);
}

// Tells Run whether to queue the filler. Only the focus dialog in refill-only mode answers false;
// dialogs without a case here are refilled without a step change.
bool CZorvatExecSearchDiaFillerCmd::Advance(CZorvatSearchDialogBase& dialog) {
    switch (dialogObjectId_) {
        case kExecTargetInputDialog: AdvanceTargetInput(dialog, dialog.GetSearchState()); break;
        case kExecPoiCityDialog: ExecStep(dialog, kExecPoiCitySteps); break;
        case kExecPoiDialog: ExecStep(dialog, kExecPoiSteps); break;
        case kExecFocusDialog:
            for (int32_t id : kExecFocusLists) {
                CNavComplexList* list = ws::FindList(id);
                // Each list in edit mode requests the focus, in the order of the array.
                if (list != nullptr && list->IsEditing()) static_cast<void>(list->RequestFocus());
            }
            return !refillOnly_;
        default: break;
    }
    return true;
}

// Steps 0 to 2 copy a level's text into the header of the list being left, then raise the state
// and release that list. Steps 3 and 4 copy nothing and both go to step 6, so a run from 0 passes
// 1, 2 and 3 and never stops at 4.
void CZorvatExecSearchDiaFillerCmd::AdvanceTargetInput(CZorvatSearchDialogBase& dialog, int32_t step) {
    // The country line is the data's fifth level.
    switch (step) {
        case 0:
            SetLevelText(52, 1, SearchDialogData::kCountryLine);
            dialog.SetSearchState(1);
            ExecRelease(52);
            break;
        case 1:
            SetLevelText(131, 0, 0);
            dialog.SetSearchState(2);
            ExecRelease(131);
            break;
        case 2:
            SetLevelText(49, 0, 1);
            dialog.SetSearchState(3);
            ExecRelease(49);
            break;
        case 3:
            dialog.SetSearchState(kExecLastStep);
            ExecRelease(50);
            break;
        case 4:
            dialog.SetSearchState(kExecLastStep);
            ExecRelease(51);
            break;
        default: break;
    }
}

// The line is the header row in the list, while the level indexes the formatter's data. Step 0,
// for example, writes level kCountryLine into row 1 of list 52. The level is not range-checked
// here, so callers must pass a valid index.
void CZorvatExecSearchDiaFillerCmd::SetLevelText(int32_t listId, int32_t line, int level) {
    CNavComplexList* list = ws::FindList(listId);
    if (list == nullptr) return;
    CGUIString text;
    SearchDialogData data;
    // If there is no formatter or it delivers no data, the text stays empty and the header line is
    // still overwritten with it.
    if (std::unique_ptr<CFormatter> formatter = MakeTargetInputFormatter(); formatter && formatter->GetData(data)) {
        text = data.lines[level].text;
    }
    ws::SetHeaderLine(*list, line, text);
}

std::unique_ptr<CFormatter> CZorvatExecSearchDiaFillerCmd::MakeTargetInputFormatter() const {
    return std::make_unique<CTargetInputDialogFormatter>(true, true);
}
