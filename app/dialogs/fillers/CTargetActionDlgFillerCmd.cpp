/*
 * Reads a CTargetActionData record, opens the animated popup and writes the record to the popup's
 * buttons. Do runs Fill and then finishes the command; Fill checks the target and the record
 * before it issues the open command, and FillPopup does the rest. The record's kind, together with
 * the mode from the dialog state stack, decides which closing command the action button gets and
 * which choice is grayed.
 */
#include "app/dialogs/fillers/CTargetActionDlgFillerCmd.h"

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/target/CTargetActionFormatter.h"
#include "app/shell/CFormatter.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/states/CDialogStateStack.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIText.h"

namespace {

constexpr char kTargetActionDo[] = "CTargetActionDlgFillerCmd::Do: ";

[[noreturn]] void FailTargetAction(const char* message) { fillers::Fail(CGUIString(kTargetActionDo) + message); }

// The map popup command is nested in the close command, so one press of the action button carries
// both, with the argument chosen by kind.
CGUICommand* TargetActionCloseWith(int32_t mapPopupArgument) {
    return upper::navCloseAnimatePopupCommandFor.Create(
        CTargetActionDlgFillerCmd::kAnimatedPopup, 0, 0,
        upper::navCloseMapPopupAdditionalCommand.Create(mapPopupArgument));
}

int32_t TargetActionMode() {
    CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    // Without a stack the mode is 4, which is neither 1 nor 2, so the kind alone decides in
    // FillPopup.
    return stack ? stack->GetTargetActionMode() : 4;
}

}  // namespace

CTargetActionDlgFillerCmd::CTargetActionDlgFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

void CTargetActionDlgFillerCmd::Do() {
    RunCaught("CTargetActionDlgFillerCmd", [this] { Fill(); });
    // Once only, on every path.
    static_cast<void>(Finish());
}

void CTargetActionDlgFillerCmd::Fill() {
    CBaseFillerCmd::Do();
    if (GetTarget() == nullptr || GetFormatter() == nullptr) {
        FailTargetAction("The dialog point is NULL or formatter is NULL.\n");
    }
    CTargetActionData data;
    // Without data the run ends before the open command, so the popup is not opened from here.
    if (!GetFormatter()->GetData(data)) return;
    // This check must come before the static_cast below, which does not verify the type.
    if (!GetTarget()->IsCompositeObject()) FailTargetAction("Target action dialog is not a composite object.\n");
    CGeneralHelper::GetInstance().ExecuteOnce(upper::navOpenAnimatePopupCommandFor.Create(
        kAnimatedPopup, 0, upper::navOpenMapPopupAdditionalCommand.Create(kMapPopupAfterOpen), true));
    FillPopup(*static_cast<CGUICompositeObject*>(GetTarget()), data);
}

void CTargetActionDlgFillerCmd::FillPopup(CGUICompositeObject& popup, const CTargetActionData& data) {
    // A dialog file without the title button must not take the filler down.
    auto* title = dynamic_cast<CGUIButton*>(popup.GetObjectByID(kTitle));
    if (title == nullptr) FailTargetAction("The title button is NULL.\n");
    // Parts A, B and C become "A, B C".
    const CGUIString address = data.line1 + ", " + data.line2 + " " + data.line3;
    if (CGUIText* label = title->GetLabel()) {
        label->SetText(address);
    } else {
        title->SetLabelText(address);
    }
    CGeneralHelper& helper = CGeneralHelper::GetInstance();
    CGUIObject* first = helper.GetAndCheckObjectByID(&popup, kFirstChoice);
    auto* action = dynamic_cast<CNavGenericButton*>(helper.GetAndCheckObjectByID(&popup, kAction));
    if (action == nullptr) FailTargetAction("The action button is not a button.\n");
    if (data.actionTextId == CTargetActionFormatter::kNavigateText) {
        action->SetImages(486, 488, 486, 487, 486);
    } else {
        action->SetImages(313, 315, 313, 314, 313);
    }
    if (CGUIText* label = action->GetLabel()) {
        label->SetTextID(data.actionTextId);
    } else {
        action->SetLabel(data.actionTextId);
    }
    CGUIObject* second = helper.GetAndCheckObjectByID(&popup, kSecondChoice);
    const int32_t mode = TargetActionMode();
    // Kind 0 closes with 14 and leaves only the first choice usable; kind 1 closes with 18 and
    // leaves only the second. Kind 2 in mode 4 matches neither branch, so the command and both
    // choices stay as they were.
    if (data.kind == 0) {
        action->SetCommand(TargetActionCloseWith(kCloseForKind0));
        first->SetGrayedOut(false);
        second->SetGrayedOut(true);
    } else if (data.kind == 1 || mode == 1 || mode == 2) {
        // Modes 1 and 2 treat any other kind as kind 1, but leave the second choice as it is.
        action->SetCommand(TargetActionCloseWith(kCloseForKind1));
        first->SetGrayedOut(true);
        if (data.kind == 1) second->SetGrayedOut(false);
    }
}
