/*
 * Queues a list box for a wizard step, choosing its formatter and, where needed, a new search
 * request. Do takes the list id from the command or derives it from the current search, reads the
 * text typed into that list, and lets PartsOf pick the pieces by list id, kind of current search
 * and dialog state. A null request in the result means that no new search is made for the box.
 * Nothing is queued if no list id or formatter is found.
 */
#include "app/dialogs/commands/CZorvatWizardListCommand.h"

#include <string>

#include "app/controls/base/ControlStream.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/dialogs/commands/WizardSteps.h"
#include "app/formatters/input/InputMessages.h"
#include "app/formatters/input/PoiListCommands.h"
#include "app/formatters/search/CPlaceEntrySearchRequest.h"
#include "app/formatters/search/CPoiByNameSearchRequest.h"
#include "app/formatters/search/CPoiCategorySearchRequest.h"
#include "app/formatters/search/CPoiSearchRequest.h"
#include "app/formatters/search/CStreetSearchRequest.h"
#include "app/formatters/search/SearchListFormatters.h"
#include "app/formatters/search/SearchResultRowFormatters.h"
#include "app/formatters/search/WizardListRequests.h"
#include "app/search/Forward.h"
#include "app/search/ISearchRequest.h"
#include "app/search/SearchManager.h"
#include "app/shell/CFormatter.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/states/CDialogStateStack.h"
#include "search/results/GeoResultProxy.h"

namespace {

constexpr uint32_t kWizardBatch = 15;
constexpr int32_t kWizardListTitleText = 1000;
constexpr const wchar_t* kWizardAbortText = L"Abort Button";
constexpr int32_t kCategoryState = 74;
constexpr int32_t kAroundState = 75;
constexpr int32_t kRouteState = 78;

// What a list box is made of: the new request (null: the current search serves) and the
// formatter, the requester's text and its list flag.
struct WizardListParts {
    SearchRequestPtr request;
    CFormatter* formatter = nullptr;
    bool withText = true;
    bool listFlag = false;
};

// -1: no current search.
WizardListParts PartsOf(int32_t listId, const CGUIString& text, int currentKind, int32_t stateType) {
    // Used by lists 123 and 124 below, which build a request only if there is no current search at
    // all, whatever its kind.
    const bool none = currentKind == -1;
    WizardListParts parts;
    switch (listId) {
        case 52:
            // With no current search the kind is -1, which differs from the list's own kind, so a
            // request is built; with a search of the same kind the request stays null and that
            // search is kept.
            if (currentKind != CNameTreeSearchRequest::kRequestKind) {
                parts.request = SearchRequestPtr(new CNameTreeSearchRequest(text, kWizardBatch));
            }
            parts.formatter = new CNameTreeListFormatter();
            break;
        case 131:
            // Two request kinds serve this list, as in ListOfRequestKind.
            if (currentKind != 1 && currentKind != 2) {
                parts.request = SearchRequestPtr(new CStreetSearchRequest(text, kWizardBatch));
            }
            parts.formatter = new CStreetListFormatter();
            break;
        case 49:
            if (currentKind != 3) parts.request = SearchRequestPtr(new CPlaceEntrySearchRequest(text, kWizardBatch));
            parts.formatter = new CPlaceEntryListFormatter();
            break;
        case 50:
            if (currentKind != CHouseNumberSearchRequest::kRequestKind) {
                parts.request = SearchRequestPtr(new CHouseNumberSearchRequest(text, kWizardBatch));
            }
            parts.formatter = new CHouseNumberListFormatter();
            break;
        case 51:
            if (currentKind != CCrossingSearchRequest::kRequestKind) {
                parts.request = SearchRequestPtr(new CCrossingSearchRequest(text, kWizardBatch));
            }
            parts.formatter = new CCrossingListFormatter();
            break;
        case 122:
            // Unlike the other lists, this one gets a new request every time, even if the current
            // search is already of kind 9.
            parts.request = SearchRequestPtr(new CPoiByNameSearchRequest(text, 0, kWizardBatch));
            parts.formatter = new CPoiCategoryFormatter();
            parts.withText = false;
            parts.listFlag = true;
            break;
        case 123:
            // State 74 gives mode 0 and state 75 mode 2; in other states, 78 included, no request
            // is built.
            if (none && (stateType == kCategoryState || stateType == kAroundState)) {
                parts.request = SearchRequestPtr(
                    new CPoiCategorySearchRequest(text, stateType == kCategoryState ? 0 : 2, kWizardBatch));
            }
            parts.formatter = new CPoiCategoryFormatter();
            parts.withText = false;
            break;
        case 124:
            // State 78 counts here as well, so the last branch of the mode choice, kAlongRoute,
            // can only be reached in that state.
            if (none && (stateType == kCategoryState || stateType == kAroundState || stateType == kRouteState)) {
                const int32_t mode = stateType == kCategoryState ? CPoiSearchRequest::kBelowSelection
                                     : stateType == kAroundState ? CPoiSearchRequest::kAroundSelection
                                                                 : CPoiSearchRequest::kAlongRoute;
                parts.request = SearchRequestPtr(new CPoiSearchRequest(text, mode, kWizardBatch, 0));
            }
            parts.formatter = new CPoiResultFormatter();
            break;
        // The formatter stays null for an unknown list, which makes Do return without queuing a
        // box.
        default: break;
    }
    return parts;
}

}  // namespace

void CZorvatWizardListCommand::ReadFromStream() {
    ReadControlVersion("CZorvatWizardListCommand::ReadFromStream");
    listId_ = ReadControlInt();
}

// Kinds 1 and 2 share list 131, and kinds 11 to 13 share list 124. Kinds without a case, such as
// 5, or -1 for no search, give 0, on which Do stops. The pairs have to agree with the kinds
// PartsOf compares: kind 3 gives list 49, where PartsOf then keeps the current search.
int32_t CZorvatWizardListCommand::ListOfRequestKind(int kind) {
    switch (kind) {
        case 0: return 52;
        case 1:
        case 2: return 131;
        case 3: return 49;
        case 4: return 50;
        case 7: return 51;
        case 9: return 122;
        case 10: return 123;
        case 11:
        case 12:
        case 13: return 124;
        default: return 0;
    }
}

void CZorvatWizardListCommand::Do() {
    SearchManagerPtr manager = SearchManager::GetInstance();
    SearchRequestPtr current = manager ? manager->GetCurrentSearch() : nullptr;
    const int currentKind = current ? current->GetRequestKind() : -1;
    const int32_t listId = listId_ != 0 ? listId_ : ListOfRequestKind(currentKind);
    if (listId == 0) return;
    CNavComplexList* list = wizardsteps::FindList(listId);
    // A missing list counts as an empty input.
    const CGUIString text = list != nullptr ? list->GetInputText() : CGUIString();
    const CountedPtr<CDialogStateStack> states = CDialogStateStack::GetInstance();
    const int32_t stateType = states ? states->GetCurrentType() : 0;
    WizardListParts parts = PartsOf(listId, text, currentKind, stateType);
    if (parts.formatter == nullptr) return;
    upper::ListBoxRequest box;
    if (parts.withText) box.title = GUIStringToWString(text);
    // Reached with an empty input, and also for lists 122 and 123, whose text never becomes the
    // title.
    if (box.title.empty()) box.titleTextId = kWizardListTitleText;
    box.text = kWizardAbortText;
    // The new-search flag: a search made for this list goes when the list box is left.
    box.callback = new CPoiListResultCmd(parts.request ? 1 : 0);
    box.formatter = parts.formatter;
    box.request = parts.request;
    box.secondValue = 0;
    box.flag = parts.listFlag;
    QueueListBox(box);
}
