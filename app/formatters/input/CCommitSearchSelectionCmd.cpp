/*
 * Makes the result behind the search manager's selected ID the current selection and, where it is
 * still ambiguous, narrows it down. Commit sets selection and country context, then sends house
 * numbers and some crossings to ResolveEntry when a place or city is among their ancestors, or to
 * ResolvePlace when not. These run searches through replaceable hooks and end in a new selection,
 * a pick list or a message. The selected ID must stay set until they are done, because they read
 * it again.
 */
#include "app/formatters/input/CCommitSearchSelectionCmd.h"

#include <string>

#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/input/CSearchInputFormatter.h"
#include "app/formatters/input/InputMessages.h"
#include "app/formatters/input/NotFoundText.h"
#include "app/formatters/input/ResultKinds.h"
#include "app/formatters/input/SelectionSearchHooks.h"
#include "app/formatters/search/SearchMessageBox.h"
#include "app/shell/CFormatter.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "app/search/ISearchRequest.h"
#include "app/search/SearchManager.h"
#include "search/results/GeoResultProxy.h"

namespace {

// Returns -1 both for a missing attribute and for a stored -1; Commit resolves a crossing only on
// 0, so a crossing without the attribute is taken as it is.
int32_t CommitUniqueAttribute(const GeoResultPtr& result) {
    int32_t value = -1;
    ResultAttributes* attributes = result->GetAttributes();
    if (attributes == nullptr || !attributes->GetInt(ResultAttributes::kCrossingKnown, value)) return -1;
    return value;
}

bool IsCommitResolvedKind(int kind) { return kind == input_kind::kCrossing || kind == input_kind::kHouseNumber; }

}  // namespace

void CCommitSearchSelectionCmd::Do() {
    RunCaught("CCommitSearchSelectionCmd", [this] { Commit(); });
    // Comes last, after Commit has finished with the command's members.
    RemoveFromCommandHandler(this);
}

void CCommitSearchSelectionCmd::Commit() {
    using namespace input_kind;
    const GeoResultPtr result = GetResultById();
    if (!result) return;
    // Must be read before SetSelection overwrites it; ShowPickList passes this older selection to
    // the list's callback.
    savedSelection_ = CSearchInputFormatter::Selection();
    CSearchInputFormatter::SetSelection(result);

    const bool federalStates = CSearchInputFormatter::UsesFederalStates();
    // Taken from the old country context, before the block below may replace it.
    const bool contextHasState =
        static_cast<bool>(GeoResult::FindAncestor(CSearchInputFormatter::CountryContext(), kFederalState));
    const int kind = result->GetKind();
    // A country always becomes the context. A federal state does so only when states are in use,
    // and a city only when, in addition, the context so far has a federal state among its
    // ancestors.
    if (kind == kCountry || (federalStates && kind == kFederalState) ||
        (federalStates && kind == kCity && contextHasState)) {
        CSearchInputFormatter::SetCountryContext(result);
    }
    if (kind == kHouseNumber || (kind == kCrossing && CommitUniqueAttribute(result) == 0)) {
        // With a place or city known the entry can be searched directly; otherwise the place has
        // to be settled first.
        if (GeoResult::FindAncestor(result, kPlace) || GeoResult::FindAncestor(result, kCity)) {
            ResolveEntry(kind);
        } else {
            ResolvePlace(kind);
        }
    }
    // Cleared only now: ResolveEntry and ResolvePlace fetch the crossing through GetResultById,
    // which would return null for ID 0.
    if (const SearchManagerPtr manager = SearchManager::GetInstance()) manager->SetSelectedResultId(0);
}

GeoResultPtr CCommitSearchSelectionCmd::GetResultById() {
    const SearchManagerPtr manager = SearchManager::GetInstance();
    const int32_t id = manager ? manager->GetSelectedResultId() : 0;
    const GeoResultProxyPtr proxy = GeoResultProxy::GetInstance();
    GeoResultPtr result;
    // ID 0 means nothing is selected and is not passed to the proxy.
    if (id == 0 || !proxy || !proxy->GetResult(static_cast<uint32_t>(id), result)) return nullptr;
    return result;
}

void CCommitSearchSelectionCmd::ResolveEntry(int kind) {
    if (!IsCommitResolvedKind(kind)) return;
    SelectionSearchHooks& hooks = SearchSelectionHooks();
    // Stays empty when the hook for the kind is not set, and the test below then ends the method
    // with the selection unchanged.
    SelectionSearch search;
    if (kind == input_kind::kHouseNumber) {
        if (hooks.houseNumberChoice) search = hooks.houseNumberChoice();
    } else {
        // Read by ID rather than from the selection, because ResolvePlace may just have replaced
        // the selection with the place; the crossing's name would be lost there.
        const GeoResultPtr result = GetResultById();
        if (!result) return;
        if (hooks.streetSearch) search = hooks.streetSearch(result->Name(), 0);
    }
    if (!search) return;
    // A single hit needs no question and becomes the selection; any other count goes on to the
    // pick list.
    if (search.countResults() == 1) {
        CSearchInputFormatter::SetSelection(search.firstResult());
        return;
    }
    if (kind == input_kind::kHouseNumber) {
        ShowPickList(kPickEntryText, hooks.placeEntryListFormatter ? hooks.placeEntryListFormatter() : nullptr,
                     search.request);
    } else {
        ShowPickList(kPickStreetText, hooks.streetListFormatter ? hooks.streetListFormatter() : nullptr,
                     search.request);
    }
}

// Searches places with an empty name and acts on the count: 1 selects the place and goes on to its
// entries, 2 to 6 open a pick list, 0 or 7 and more show the not-found message, and -1 ends
// without any message.
void CCommitSearchSelectionCmd::ResolvePlace(int kind) {
    if (!IsCommitResolvedKind(kind)) return;
    SelectionSearchHooks& hooks = SearchSelectionHooks();
    const SelectionSearch places = hooks.citySearch ? hooks.citySearch(L"", kPlacePageSize) : SelectionSearch();
    if (!places) return;
    const int32_t count = places.countResults();
    if (count == 1) {
        CSearchInputFormatter::SetSelection(places.firstResult());
        ResolveEntry(kind);
    } else if (count >= 2 && count <= kMostPlacesListed) {
        if (kind == input_kind::kHouseNumber) {
            // The list shows entries from a second search, not the places counted above, so its
            // own request is what must exist here.
            const SelectionSearch entries =
                hooks.houseNumberPlaceChoice ? hooks.houseNumberPlaceChoice() : SelectionSearch();
            if (!entries.request) return;
            ShowPickList(kPickEntryText, hooks.placeEntryListFormatter ? hooks.placeEntryListFormatter() : nullptr,
                         entries.request);
        } else {
            const GeoResultPtr selected = GetResultById();
            if (!selected || !hooks.crossingPlaceChoice) return;
            const SelectionSearch crossings = hooks.crossingPlaceChoice(selected->Name());
            if (!crossings.request) return;
            ShowPickList(kPickStreetText, hooks.streetListFormatter ? hooks.streetListFormatter() : nullptr,
                         crossings.request);
        }
    } else if (count != -1) {
        ShowNotFound();
    }
}

void CCommitSearchSelectionCmd::ShowPickList(int32_t textId, CFormatter* formatter, const SearchRequestPtr& request) {
    SelectionSearchHooks& hooks = SearchSelectionHooks();
    upper::ListBoxRequest list;
    list.titleTextId = kPickTitleText;
    list.text = SearchMessageText(textId);
    // Without this hook the list is queued with a null callback. The saved selection is the one
    // from before Commit, not the tapped result.
    list.callback = hooks.choiceListCommit ? hooks.choiceListCommit(savedSelection_) : nullptr;
    list.formatter = formatter;
    list.request = request;
    // The request was made for this list.
    list.flag = true;
    QueueListBox(list);
}

void CCommitSearchSelectionCmd::ShowNotFound() {
    const GeoResultPtr selected = CSearchInputFormatter::Selection();
    // The message names the selection followed by its street: selection "12" in "High Street"
    // gives "12 High Street". Without a street the space stays at the end.
    std::wstring place = selected ? selected->Name() : std::wstring();
    const GeoResultPtr street = GeoResult::FindAncestor(selected, input_kind::kStreet);
    place += L" ";
    if (street) place += street->Name();
    int32_t root = 0;
    // The refresh command needs the root of the current dialog; without one the message is queued
    // with a null command.
    CGUICommand* refresh = CurrentDialogRootObject(root) ? upper::navExecSearchDiaFillerCmdFor.Create(root) : nullptr;
    QueueInputMessageText(SubstitutePlaceholder(SearchMessageText(kNotFoundText), place), 1, refresh);
}
