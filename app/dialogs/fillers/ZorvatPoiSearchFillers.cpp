/*
 * Fills the lists of the POI search dialogs and shows the step a dialog is in. For the city and
 * nation searches Fill reads one record, fills the lists, adjusts the dialog's search state and
 * calls ShowStep, which picks the visible list and gives the step and selection buttons the
 * commands for that state. The search state lives in the dialog, not in the filler, so a later
 * ShowStep goes on from the state left there. The nearby search does without the record and the
 * states and shows one fixed list.
 */
#include "app/dialogs/fillers/ZorvatPoiSearchFillers.h"

#include <string>

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/dialogs/CZorvatSearchDialogBase.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/DeviceSearchSteps.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/input/InputMessages.h"
#include "app/formatters/input/SearchDialogData.h"
#include "app/formatters/search/CPoiCategorySearchRequest.h"
#include "app/search/Forward.h"
#include "app/search/ISearchRequest.h"
#include "app/formatters/search/SearchListFormatters.h"
#include "app/shell/CEnableInputCmd.h"
#include "app/shell/CFormatter.h"
#include "app/shell/UpperClasses.h"
#include "gui/framework/CGUIButton.h"

using namespace devicesearch;
using namespace poisearch;

namespace {

constexpr int kZorvatPoiSearchFillersCountry = CSearchDialogFillerCmd::kCountryList;

// The lists of the step, the rest of the dialog as it was found (Do and ShowStep alike).
struct PoiDialog {
    CZorvatSearchDialogBase* dialog = nullptr;
    CNavComplexList* country = nullptr;
    CNavComplexList* lists[4] = {};
    ListIds ids{};
};

// The ids are filled before the dialog test, so they are there even when the dialog is not found;
// the nearby Fill uses them without testing the dialog. The list pointers stay null in that case.
PoiDialog Resolve(const CSearchDialogFillerCmd& filler, int32_t dialogId) {
    PoiDialog found;
    found.dialog = FindDialog(dialogId);
    found.ids = {filler.GetListId(kZorvatPoiSearchFillersCountry), filler.GetListId(0), filler.GetListId(1), filler.GetListId(2),
                 filler.GetListId(3)};
    if (found.dialog == nullptr) return found;
    found.country = devicesearch::FindList(*found.dialog, found.ids[0]);
    // ids has the country first, so list i has its id at i + 1: list 3 is looked up under ids[4].
    for (int i = 0; i < 4; ++i) found.lists[i] = devicesearch::FindList(*found.dialog, found.ids[i + 1]);
    return found;
}

// Id 0 stands for no extra object and gives null without a search.
CGUIObject* Extra(int32_t id) { return id != 0 ? fillers::FindInRoot(id) : nullptr; }

}  // namespace

// In a city.

CZorvatPoiSearchCityDialogFillerCmd::CZorvatPoiSearchCityDialogFillerCmd(int32_t targetId,
                                                                         std::unique_ptr<CFormatter> formatter,
                                                                         const SearchDialogFillerIds& ids,
                                                                         int32_t extraObjectId)
    : CSearchDialogFillerCmd(targetId, std::move(formatter), ids), extraObjectId_(extraObjectId) {}

void CZorvatPoiSearchCityDialogFillerCmd::Do() {
    fillers::RunLogged("CZorvatPoiSearchCityDialogFillerCmd::Do: Something bad happened.\n", [this] { Fill(); });
}

// Returns quietly when Begin gives false or the dialog is not found, but fails when list 0 has no
// id. ShowStep runs after the state changes because it acts on the state.
void CZorvatPoiSearchCityDialogFillerCmd::Fill() {
    static constexpr const char* kPrefix = "CZorvatPoiSearchCityDialogFillerCmd::Do: ";
    SearchDialogData data;
    if (!Begin(data)) return;
    CZorvatSearchDialogBase* dialog = FindDialog(GetTargetID());
    if (dialog == nullptr) return;
    if (GetListId(0) == 0) fillers::Fail(CGUIString(kPrefix) + "Complex list #1 cannot be found.\n");
    // Lists 2 and 3 belong to the category step, which this filler does not fill.
    for (int line : {0, 3, kZorvatPoiSearchFillersCountry}) FindList(line, kPrefix);
    // The buttons are not used here; ShowStep looks them up again. Asking for them first brings up
    // a missing button before the lists are filled.
    static_cast<void>(ButtonInRoot(kStepButton, kPrefix));
    static_cast<void>(ButtonInRoot(kSelectionButton, kPrefix));
    for (int line : {0, 3, kZorvatPoiSearchFillersCountry}) {
        if (CNavComplexList* list = GetList(line)) FillList(*list, data.lines[line], false);
    }
    const int32_t step = dialog->GetSearchState();
    if (step == 7) dialog->SetSearchState(0);
    if (step == 9) dialog->SetSearchState(4);
    if (step == 3 && data.focus == SearchDialogData::kFocusLine3) dialog->SetSearchState(4);
    ShowStep(GetTargetID(), false);
    dialog->InvalidateArea();
}

// Shows one list, hides the others and sets both button commands, or queues a command that leads
// elsewhere. The state may change on the way: 2 becomes 1, and 3 goes back to 2, when the category
// lists do not take over. With forced set, this call passes those lists by.
void CZorvatPoiSearchCityDialogFillerCmd::ShowStep(const int32_t& dialogId, bool forced) {
    static constexpr const char* kPrefix = "CZorvatPoiSearchCityDialogFillerCmd::ShowStep: ";
    if (dialogId == 0) return;
    PoiDialog found = Resolve(*this, dialogId);
    if (found.dialog == nullptr) return;
    CGUIButton& stepButton = ButtonInRoot(kStepButton, kPrefix);
    CGUIButton& selectionButton = ButtonInRoot(kSelectionButton, kPrefix);
    CGUIObject* extra = Extra(extraObjectId_);
    CNavComplexList* const first = found.lists[0];
    CNavComplexList* const fourth = found.lists[3];
    const int32_t callerObject = found.dialog->GetNextDialogID();

    switch (found.dialog->GetSearchState()) {
        case 0:
            HideLists({first, fourth});
            ShowList(found.country);
            SetStepCommand(stepButton, dialogId, found.ids);
            SetCommand(selectionButton, Switch({2, 8, 130}));
            break;
        case 2:
            // With the category list configured as list 1, the check command is queued, the state
            // stays 2 and the visible lists do not change. When forced, or with another list 1,
            // the step becomes 1 and list 0 is shown.
            if (!forced && GetListId(1) == kCategoryList) {
                Queue(upper::checkPoiSubCategoriesCmd.Create());
                break;
            }
            if (auto* button = dynamic_cast<CGUIButton*>(extra)) {
                SetCommand(*button, ControlCommandMaker::MakeZorvatWizardListCommand(GetListId(1)));
            }
            found.dialog->SetSearchState(1);
            [[fallthrough]];
        case 1:
            HideLists({found.country, fourth});
            ShowList(first);
            SetStepCommand(stepButton, dialogId, found.ids);
            SetListSelection(selectionButton, dialogId, found.ids, 0, kStepButton, 0);
            break;
        case 3:
            // Steps back to 2 and runs again unforced, so the category check of step 2 applies
            // even if this call was forced. The second call lands in another case, which ends the
            // recursion, and it brings the extra object to the front itself, hence the return.
            if (forced || GetListId(2) != kSubCategoryList) {
                found.dialog->SetSearchState(2);
                ShowStep(dialogId, false);
                return;
            }
            OpenCategoryList();
            break;
        case 4: {
            HideLists({found.country, first});
            ShowList(fourth);
            const SwitchTo back = {68, kConfirmationDialog, callerObject};
            // Only this step hands SetStepCommand the switch to the confirmation dialog; steps 0
            // and 1 go without.
            SetStepCommand(stepButton, dialogId, found.ids, &back);
            SetListSelection(selectionButton, dialogId, found.ids, 0, kStepButton, 0);
            break;
        }
        case 6:
            Queue(Switch({68, kConfirmationDialog, callerObject}));
            break;
        default:
            break;
    }
    BringToFront(extra);
}

void CZorvatPoiSearchCityDialogFillerCmd::OpenCategoryList() {
    static constexpr int32_t kCategoryMode = 2;
    static constexpr uint32_t kPageSize = 15;
    static constexpr int32_t kSelectValue = 1;
    SearchDialogData data;
    std::wstring title;
    if (GetFormatter() != nullptr && GetFormatter()->GetData(data)) {
        title = GUIStringToWString(data.lines[1].text) + L":";
    }
    upper::ListBoxRequest request;
    request.title = title;
    request.text = L"Abort Button";
    request.callback = upper::poiSubCategorySelectCmd.Create(kSelectValue);
    request.formatter = new CPoiSubCategoryFormatter();
    request.request = SearchRequestPtr(new CPoiCategorySearchRequest(CGUIString(), kCategoryMode, kPageSize));
    QueueListBox(request);
}

// In a country.

CZorvatPoiSearchNationDialogFillerCmd::CZorvatPoiSearchNationDialogFillerCmd(int32_t targetId,
                                                                             std::unique_ptr<CFormatter> formatter,
                                                                             const SearchDialogFillerIds& ids,
                                                                             int32_t extraObjectId)
    : CSearchDialogFillerCmd(targetId, std::move(formatter), ids), extraObjectId_(extraObjectId) {}

void CZorvatPoiSearchNationDialogFillerCmd::Do() {
    fillers::RunLogged("CZorvatPoiSearchNationDialogFillerCmd::Do: Something bad happened.\n", [this] { Fill(); });
}

void CZorvatPoiSearchNationDialogFillerCmd::Fill() {
    static constexpr const char* kPrefix = "CZorvatPoiSearchNationDialogFillerCmd::Do: ";
    SearchDialogData data;
    if (!Begin(data)) return;
    CZorvatSearchDialogBase* dialog = FindDialog(GetTargetID());
    if (dialog == nullptr) return;
    // List 1 is not this dialog's.
    for (int line : {1, kZorvatPoiSearchFillersCountry}) FindList(line, kPrefix);
    static_cast<void>(ButtonInRoot(kStepButton, kPrefix));
    static_cast<void>(ButtonInRoot(kSelectionButton, kPrefix));
    for (int line : {1, kZorvatPoiSearchFillersCountry}) {
        if (CNavComplexList* list = GetList(line)) FillList(*list, data.lines[line], false);
    }
    // As in the city dialog, 7 and 9 have no case in ShowStep and are replaced first. Here 9
    // becomes 2, the step that shows list 1.
    const int32_t step = dialog->GetSearchState();
    if (step == 7) dialog->SetSearchState(0);
    if (step == 9) dialog->SetSearchState(2);
    ShowStep(GetTargetID(), false);
    dialog->InvalidateArea();
}

// The country list belongs to steps 0 and 1, list 1 to step 2; steps 4 and 6 change no list and
// queue the switch to the confirmation dialog.
void CZorvatPoiSearchNationDialogFillerCmd::ShowStep(const int32_t& dialogId, bool forced) {
    static constexpr const char* kPrefix = "CZorvatPoiSearchNationDialogFillerCmd::ShowStep: ";
    static constexpr int32_t kNationDialog = 74;
    static constexpr int32_t kCategoryList = CZorvatPoiSearchCityDialogFillerCmd::kCategoryList;
    if (dialogId == 0) return;
    PoiDialog found = Resolve(*this, dialogId);
    if (found.dialog == nullptr) return;
    CGUIButton& stepButton = ButtonInRoot(kStepButton, kPrefix);
    CGUIButton& selectionButton = ButtonInRoot(kSelectionButton, kPrefix);
    CNavComplexList* const second = found.lists[1];
    const SwitchTo toConfirmation = {kNationDialog, kConfirmationDialog, found.dialog->GetNextDialogID()};

    switch (found.dialog->GetSearchState()) {
        case 1:
            // With the category list as list 0, the wizard command is queued and the state stays
            // 1, so the lists and buttons are left as they were.
            if (!forced && GetListId(0) == kCategoryList) {
                Queue(ControlCommandMaker::MakeZorvatWizardListCommand(kCategoryList));
                break;
            }
            // Shows the same list as step 0, but the selection button gets a list selection here.
            // The state is already 0, so another call in that state gives the button the dialog
            // switch instead.
            found.dialog->SetSearchState(0);
            HideLists({second});
            ShowList(found.country);
            SetStepCommand(stepButton, dialogId, found.ids);
            SetListSelection(selectionButton, dialogId, found.ids, 0, 0, 0);
            break;
        case 0:
            HideLists({second});
            ShowList(found.country);
            SetStepCommand(stepButton, dialogId, found.ids);
            SetCommand(selectionButton, Switch({67, 8, 48}));
            break;
        case 2:
            HideLists({found.country});
            ShowList(second);
            SetStepCommand(stepButton, dialogId, found.ids, &toConfirmation);
            SetListSelection(selectionButton, dialogId, found.ids, 0, kStepButton, 0);
            break;
        case 4:
        case 6:
            Queue(Switch(toConfirmation));
            break;
        default:
            break;
    }
    BringToFront(Extra(extraObjectId_));
}

// Near the position, by name.

CZorvatPoiSearchNearbyByNameDialogFillerCmd::CZorvatPoiSearchNearbyByNameDialogFillerCmd(
    int32_t targetId, std::unique_ptr<CFormatter> formatter, const SearchDialogFillerIds& ids, int32_t extraObjectId)
    : CSearchDialogFillerCmd(targetId, std::move(formatter), ids), extraObjectId_(extraObjectId) {}

void CZorvatPoiSearchNearbyByNameDialogFillerCmd::Do() {
    fillers::RunLogged("CZorvatPoiSearchNearbyByNameDialogFillerCmd::Do: Something bad happened.\n",
                       [this] { Fill(); });
}

// Takes no record and fills no list: it only arms the step button with the switch to the
// confirmation dialog, raises the extra object and queues the input release last.
void CZorvatPoiSearchNearbyByNameDialogFillerCmd::Fill() {
    static constexpr const char* kPrefix = "CZorvatPoiSearchNearbyByNameDialogFillerCmd::Do: ";
    static constexpr SwitchTo kToConfirmation = {78, kConfirmationDialog, 497};
    CGUIButton& stepButton = ButtonInRoot(kStepButton, kPrefix);
    const PoiDialog found = Resolve(*this, GetTargetID());
    SetStepCommand(stepButton, GetTargetID(), found.ids, &kToConfirmation);
    BringToFront(Extra(extraObjectId_));
    Queue(new CEnableInputCmd());
}

// Neither the search state nor the forced flag matters here; list 1 is the one shown.
void CZorvatPoiSearchNearbyByNameDialogFillerCmd::ShowStep(const int32_t& dialogId, bool) {
    static constexpr const char* kPrefix = "CZorvatPoiSearchNearbyByNameDialogFillerCmd::ShowStep: ";
    if (dialogId == 0) return;
    static_cast<void>(ButtonInRoot(kStepButton, kPrefix));
    static_cast<void>(ButtonInRoot(kSelectionButton, kPrefix));
    PoiDialog found = Resolve(*this, dialogId);
    ShowList(found.lists[1]);
    BringToFront(Extra(extraObjectId_));
}
