/*
 * Takes a search wizard one step back. Do looks up the wizard and its optional objects, Step reads
 * the search state and notes in a StepOutcome which list is to appear and which are to go, and
 * Finish then applies that to the screen. Where the category list box is opened instead, Step
 * returns false and Finish is skipped. The hint, next button and prompt fields only pass values
 * between these methods and are set anew by each Do.
 */
#include "app/dialogs/commands/CZorvatListSelectionCmd.h"

#include <string>

#include "app/controls/dialogs/CZorvatSearchDialogBase.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/dialogs/commands/CZorvatWizardListCommand.h"
#include "app/dialogs/commands/CZorvatWizardNextCmd.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/dialogs/commands/WizardSteps.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/formatters/input/InputMessages.h"
#include "app/formatters/input/PoiListCommands.h"
#include "app/formatters/input/SearchDialogData.h"
#include "app/formatters/search/CPoiByNameSearchRequest.h"
#include "app/formatters/search/CPoiCategorySearchRequest.h"
#include "app/formatters/search/SearchListFormatters.h"
#include "app/formatters/search/SearchResultRowFormatters.h"
#include "app/search/Forward.h"
#include "app/search/ISearchRequest.h"
#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CFormatter.h"
#include "app/shell/LocalisedText.h"
#include "app/shell/UpperClasses.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIText.h"
#include "search/results/GeoResultProxy.h"

namespace mc = mapcommands;
namespace ws = wizardsteps;

namespace {

constexpr int32_t kBackCategoryWizard = 939;
constexpr int32_t kBackWizardListId = 122;
constexpr int32_t kBackPromptText = 1000;
constexpr const wchar_t* kBackAbortText = L"Abort Button";
constexpr int32_t kBackCategoryMode = 2;
constexpr uint32_t kBackCategoryBatch = 100;
// Positions in ids_: 0 is the wizard and 1 to 5 are the lists, so List(4) reads ids_[5] and the
// extra objects start at 6.
constexpr int32_t kBackHintIndex = 6;
constexpr int32_t kBackNextButtonIndex = 7;
constexpr int32_t kBackListButtonIndex = 8;

// An ID of 0 means the object was not given and yields null; any other ID goes through the checked
// lookup.
CGUIObject* CheckedIfSet(int32_t id) { return id != 0 ? &mc::Checked(id) : nullptr; }

}  // namespace

void CZorvatListSelectionCmd::Do() {
    CZorvatSearchDialogBase& wizard = ws::CheckedDialog(ids_[0]);
    hint_ = CheckedIfSet(ids_[kBackHintIndex]);
    nextButton_ = CheckedIfSet(ids_[kBackNextButtonIndex]);
    // Without this, a prompt left from an earlier run in state 4 would become the title in state
    // 3, where Step sets none.
    prompt_ = CGUIString();
    StepOutcome outcome;
    if (!Step(wizard, outcome)) return;
    Finish(wizard, outcome);
}

bool CZorvatListSelectionCmd::Step(CZorvatSearchDialogBase& wizard, StepOutcome& outcome) {
    const int32_t mode = wizard.GetSearchState();
    if (mode == 4) prompt_ = Prompt(wizard);
    switch (mode) {
        // The outcome keeps its defaults here, so Finish hides no list and shows the hint again.
        case 0: mc::RunOnce(new CNavSwitchDialogCommand(67, 8, 48, nullptr, true)); break;
        case 1:
            // List 0 must be there; the others may not.
            static_cast<void>(ws::CheckedList(List(0)));
            StepTo(wizard, 0, List(0), outcome);
            break;
        case 2:
            // For list 122 the shown list is passed as 0 and the queued command deals with the
            // list. StepTo still gets step 1, so slot 1 is not marked for hiding.
            if (List(1) == kBackWizardListId) {
                mc::Queue(new CZorvatWizardListCommand(kBackWizardListId));
                StepTo(wizard, 1, 0, outcome);
            } else {
                StepTo(wizard, 1, List(1), outcome);
            }
            GiveNextButtonForwardCommand();
            break;
        case 3:
        case 4:
            if (ids_[0] == kBackCategoryWizard) {
                OpenCategoryList(wizard);
                return false;
            }
            [[fallthrough]];
        // States 3 and 4 join here on every wizard but 939. All three go straight to step 2, so
        // state 6 does not pass through the steps between.
        case 6:
            // Called for its check alone, and before StepTo, so that a missing list is noticed
            // while the wizard still has its old state.
            static_cast<void>(ws::CheckedList(List(2)));
            StepTo(wizard, 2, List(2), outcome);
            GiveNextButtonForwardCommand();
            break;
        default: break;
    }
    return true;
}

// Every list but the mode's own is marked for hiding.
void CZorvatListSelectionCmd::StepTo(CZorvatSearchDialogBase& wizard, int32_t mode, int32_t shownList,
                                     StepOutcome& outcome) {
    wizard.SetSearchState(mode);
    outcome.shownList = shownList;
    // Stepping back to 1, for example, gives true, false, true, true, true. Nothing changes on the
    // screen until Finish reads these marks.
    for (int i = 0; i < 5; ++i) outcome.hidden[i] = i != mode;
    outcome.stepped = true;
}

void CZorvatListSelectionCmd::GiveNextButtonForwardCommand() {
    // The cast gives null both for a button ID of 0 and for an object of another type. The button
    // is thus optional in states 0 and 1 but required wherever this method is called.
    auto* button = dynamic_cast<CGUIButton*>(nextButton_);
    if (button == nullptr) {
        mc::Fail("CZorvatListSelectionCmd::Do: The next button is missing or not a button.\n");
    }
    button->SetCommand(new CZorvatWizardNextCmd(ids_[0], nullptr, List(0), List(1), List(2), List(3), List(4)));
}

void CZorvatListSelectionCmd::OpenCategoryList(CZorvatSearchDialogBase& wizard) {
    // This one test picks the formatter, the request, the flag and the new search state, which
    // have to agree with each other. A wizard in state 3 stays there when there are results and
    // drops to 2 when there are none.
    const bool hasResults = ws::CountBelowSelection(1) != 0;
    upper::ListBoxRequest box;
    box.title = GUIStringToWString(prompt_);
    if (box.title.empty()) box.titleTextId = kBackPromptText;
    box.text = kBackAbortText;
    box.callback = new CPoiListResultCmd(1);
    if (hasResults) {
        box.formatter = new CPoiSubCategoryFormatter();
        box.request =
            SearchRequestPtr(new CPoiCategorySearchRequest(CGUIString(), kBackCategoryMode, kBackCategoryBatch));
        box.flag = false;
    } else {
        box.formatter = new CPoiCategoryFormatter();
        box.request =
            SearchRequestPtr(new CPoiByNameSearchRequest(CGUIString(), kBackCategoryMode, kBackCategoryBatch));
        box.flag = true;
    }
    QueueListBox(box);
    wizard.SetSearchState(hasResults ? 3 : 2);
}

void CZorvatListSelectionCmd::Finish(CZorvatSearchDialogBase& wizard, const StepOutcome& outcome) {
    // Hiding comes before showing, so a list whose ID fills more than one slot still ends up
    // visible.
    for (int i = 0; i < 5; ++i) {
        if (!outcome.hidden[i]) continue;
        if (CNavComplexList* list = ws::FindList(List(i))) ws::HideWithChildren(*list);
    }
    if (CNavComplexList* shown = ws::FindList(outcome.shownList)) {
        ws::ShowWithChildren(*shown);
        static_cast<void>(shown->RequestFocus());
    }
    if (hint_ != nullptr) {
        // The hint is the counterpart of a step: hidden once a list step was made, shown when none
        // was, as in state 0.
        if (outcome.stepped) {
            ws::HideWithChildren(*hint_);
        } else {
            ws::ShowWithChildren(*hint_);
        }
        // Only a direct child of the wizard is brought forward; a hint with another parent keeps
        // its place.
        if (hint_->GetParent() == &wizard) wizard.BringObjectToFront(hint_);
    }
    if (ids_[kBackListButtonIndex] != 0) {
        CGUIButton& button = mc::CheckedButton(ids_[kBackListButtonIndex], "CZorvatListSelectionCmd::Do");
        mc::Raise(button);
        if (CGUIText* label = button.GetLabel()) label->SetText(CGUIString("List"));
    }
}

// The current entry's name with a colon when it is not its parent's; text 1000 otherwise.
CGUIString CZorvatListSelectionCmd::Prompt(CZorvatSearchDialogBase& wizard) {
    // A missing filler, a missing formatter or a failed GetData all lead to the fallback text.
    CBaseFillerCmd* filler = wizard.GetFillerCommand();
    CFormatter* formatter = filler != nullptr ? filler->GetFormatter() : nullptr;
    SearchDialogData data;
    if (formatter != nullptr && formatter->GetData(data)) {
        const CGUIString& name = data.lines[1].text;
        if (!name.IsEmpty() && !(name == data.lines[0].text)) return name + CGUIString(":");
    }
    return LocalisedGuiText(kBackPromptText);
}
