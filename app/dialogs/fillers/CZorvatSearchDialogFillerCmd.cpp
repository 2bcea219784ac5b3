/*
 * Fills the wizard's lists from one record, adjusts the dialog's search state to that record and
 * then displays the step the state stands for. Fill checks the objects first, then fills, then
 * calls CorrectStep and finally ShowStep, which reads the state back from the dialog. ShowStep
 * finds the dialog and lists again by ID, so it doesn't depend on locals of Fill; it does use
 * step6Flag_, which Fill stores from the record.
 */
#include "app/dialogs/fillers/CZorvatSearchDialogFillerCmd.h"

#include <string>

#include "app/controls/dialogs/CZorvatSearchDialogBase.h"
#include "app/controls/fields/CNavExtended3LineTextField.h"
#include "app/controls/fields/CNavSearchInputField.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/dialogs/fillers/DeviceSearchSteps.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/input/SearchDialogData.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIImage.h"

namespace {

constexpr const char* kZorvatSearchDialogFillerCmdPrefix = "CZorvatSearchDialogFillerCmd::Do: ";
constexpr int32_t kWizardDialog = 67;
constexpr int32_t kConfirmationDialog = 64;
constexpr int32_t kNavigateButton = 504;
constexpr int32_t kAlternativeObject = 1124;
constexpr devicesearch::SwitchTo kToConfirmation = {kWizardDialog, kConfirmationDialog, kNavigateButton};
constexpr devicesearch::SwitchTo kToTargetSelection = {2, 8, 133};
constexpr int32_t kHouseNumberImage = 474;
constexpr int32_t kCrossingImage = 475;

constexpr int kCountry = CSearchDialogFillerCmd::kCountryList;

// A greyed line counts as not filled even if it has a text.
bool Filled(const SearchDialogLine& line) { return !line.greyed && !line.text.IsEmpty(); }

}  // namespace

CZorvatSearchDialogFillerCmd::CZorvatSearchDialogFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter,
                                                           const SearchDialogFillerIds& ids, int32_t extraObjectId)
    : CSearchDialogFillerCmd(targetId, std::move(formatter), ids), extraObjectId_(extraObjectId) {}

void CZorvatSearchDialogFillerCmd::Do() {
    fillers::RunLogged("CZorvatSearchDialogFillerCmd::Do: Something bad happened.\n", [this] { Fill(); });
}

void CZorvatSearchDialogFillerCmd::Fill() {
    SearchDialogData data;
    if (!Begin(data)) return;
    CZorvatSearchDialogBase* dialog = devicesearch::FindDialog(GetTargetID());
    if (dialog == nullptr) return;
    if (GetListId(0) == 0) fillers::Fail(CGUIString(kZorvatSearchDialogFillerCmdPrefix) + "Complex list #1 cannot be found.\n");
    for (int line = 0; line < kListCount; ++line) FindList(line, kZorvatSearchDialogFillerCmdPrefix);
    if (GetInfoButtonId() != 0) {
        CGUIObject* info = dialog->GetObjectByID(GetInfoButtonId());
        if (info == nullptr) fillers::Fail(CGUIString(kZorvatSearchDialogFillerCmdPrefix) + "Info button cannot be found.\n");
        info->SetGrayedOut(data.noResults);
    }
    // The results are dropped on purpose: ShowStep needs these objects, and checking them here
    // makes a missing one fail before any list has been filled.
    for (int32_t id : {kStepButton, kSelectionButton, kToggle, kFirstToggleImage, kSecondToggleImage}) {
        static_cast<void>(fillers::CheckedInRoot(id));
    }
    CGUIObject& hint = fillers::CheckedInRoot(kHouseNumberHint);

    for (int line = 0; line < kListCount; ++line) {
        if (CNavComplexList* list = GetList(line)) FillList(*list, data.lines[line], false);
    }
    // Has to be stored before ShowStep, which reads it for step 6.
    step6Flag_ = data.editionFlag;
    hint.SetGrayedOut(data.lines[2].greyed);
    // Must precede ShowStep, which displays whatever search state the dialog has by then.
    CorrectStep(*dialog, data);
    // With kKeepFocus the display stays as it is, though the search state may already have been
    // corrected.
    if (data.focus != SearchDialogData::kKeepFocus) ShowStep(GetTargetID(), false);
    dialog->InvalidateArea();
}

// Makes at most one move per run: a state set here is not examined again. State 9 may become 3,
// for example, but the rule for state 3 is not applied to it until the next run.
void CZorvatSearchDialogFillerCmd::CorrectStep(CZorvatSearchDialogBase& dialog, const SearchDialogData& data) {
    const auto& lines = data.lines;
    switch (dialog.GetSearchState()) {
        case 0:
            // The country typed so far stays in the header while the record has none.
            if (CNavComplexList* country = GetList(kCountry); country && lines[kCountry].text.IsEmpty()) {
                CNavExtended3LineTextField* header = country->GetHeader();
                CNavSearchInputField* line = header ? header->GetTextLine(country->GetInputLineIndex()) : nullptr;
                if (line != nullptr) line->SetText(country->GetInputText());
            }
            break;
        case 2:
            if (data.stateFlag) dialog.SetSearchState(6);
            break;
        case 3:
            if (data.focus == SearchDialogData::kFocusLine3 || (!lines[3].text.IsEmpty() && lines[2].text.IsEmpty())) {
                dialog.SetSearchState(4);
            }
            break;
        case 7:
            dialog.SetSearchState(0);
            break;
        case 9:
            if (Filled(lines[2])) {
                dialog.SetSearchState(3);
            } else if (Filled(lines[3])) {
                dialog.SetSearchState(4);
            } else {
                dialog.SetSearchState(data.stateFlag ? 1 : 2);
            }
            break;
        default:
            break;
    }
}

void CZorvatSearchDialogFillerCmd::ShowStep(const int32_t& dialogId, bool) {
    using namespace devicesearch;
    if (dialogId == 0) return;
    CZorvatSearchDialogBase* dialog = FindDialog(dialogId);
    if (dialog == nullptr) return;
    // The country comes first here, so a position equals the step that shows it: step 0 is the
    // country, and step 3 is list 2, the same line CorrectStep tests before it sets state 3.
    const ListIds ids = {GetListId(kCountry), GetListId(0), GetListId(1), GetListId(2), GetListId(3)};
    CNavComplexList* country = devicesearch::FindList(*dialog, ids[0]);
    CNavComplexList* lists[4];
    for (int i = 0; i < 4; ++i) lists[i] = devicesearch::FindList(*dialog, ids[i + 1]);
    CGUIButton& stepButton = ButtonInRoot(kStepButton, kZorvatSearchDialogFillerCmdPrefix);
    CGUIButton& selectionButton = ButtonInRoot(kSelectionButton, kZorvatSearchDialogFillerCmdPrefix);
    CGUIObject& toggle = fillers::CheckedInRoot(kToggle);
    auto* firstImage = dynamic_cast<CGUIImage*>(&fillers::CheckedInRoot(kFirstToggleImage));
    auto* secondImage = dynamic_cast<CGUIImage*>(&fillers::CheckedInRoot(kSecondToggleImage));
    CGUIObject* extra = extraObjectId_ != 0 ? fillers::FindInRoot(extraObjectId_) : nullptr;

    const int32_t step = dialog->GetSearchState();
    CNavComplexList* const all[5] = {country, lists[0], lists[1], lists[2], lists[3]};
    // The list of steps 0 to 4, alone; the other four go when all four are there.
    if (step >= 0 && step <= 4) {
        // Step 2, for instance, shows lists[1] and collects the country, lists[0], lists[2] and
        // lists[3] for hiding.
        CNavComplexList* others[4];
        for (int i = 0, n = 0; i < 5; ++i) {
            if (i != step) others[n++] = all[i];
        }
        HideLists({others[0], others[1], others[2], others[3]});
        ShowList(all[step]);
        if (step == 0) {
            SetStepCommand(stepButton, dialogId, ids);
            SetCommand(selectionButton, Switch(kToTargetSelection));
        } else {
            // Step 1 passes no switch to the step button; steps 2 to 4 pass the one to the
            // confirmation dialog.
            SetStepCommand(stepButton, dialogId, ids, step == 1 ? nullptr : &kToConfirmation);
            SetListSelection(selectionButton, dialogId, ids, kToggle, kStepButton, extraObjectId_);
        }
    } else if (step == 6 && step6Flag_) {
        const int32_t object = dialog->GetNextDialogID() == kOriginNeeding1124 ? kAlternativeObject : kNavigateButton;
        Queue(Switch({kWizardDialog, kConfirmationDialog, object}));
    }
    // The extra object is raised before the toggle, so the toggle is the last one brought to the
    // front.
    BringToFront(extra);
    const bool toggleShown = step == 3 || step == 4;
    SetHidden(toggle, !toggleShown);
    BringToFront(&toggle);
    if (toggleShown) {
        // Step 3 puts 475 in the first image and 474 in the second; step 4 swaps them.
        if (firstImage) firstImage->SetImage(step == 3 ? kCrossingImage : kHouseNumberImage, false);
        if (secondImage) secondImage->SetImage(step == 3 ? kHouseNumberImage : kCrossingImage, false);
    }
}
