/*
 * Opens the POI list for the selected place and handles its closing. The popup command first asks
 * the search services for POIs around the place, then queues either a message or a list box whose
 * callback is the result command. That command does its work by queueing further commands, so
 * their order in the queue matters.
 */
#include "app/formatters/input/PoiListCommands.h"

#include <array>
#include <memory>

#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/input/CCommitSearchSelectionCmd.h"
#include "app/formatters/input/CSearchInputFormatter.h"
#include "app/formatters/input/InputMessages.h"
#include "app/formatters/input/ResultKinds.h"
#include "app/formatters/input/SearchInputServices.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/formatters/input/SelectionSearchHooks.h"
#include "app/formatters/search/SearchResultRowFormatters.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"
#include "engine/routing/nearby/GeoResult.h"
#include "app/search/CurrentSearchCommands.h"
#include "app/search/ISearchRequest.h"
#include "search/results/GeoResultProxy.h"

namespace {

// The list selection the no-POI message offers instead: its object and text IDs.
constexpr std::array<int32_t, 9> kPoiListSelection = {939, 52, 131, 122, 123, 124, 0, 936, 0};

bool HasPoisAroundSelectedPlace() {
    const GeoResultPtr selection = CSearchInputFormatter::Selection();
    // A place among the ancestors wins over a city. With neither, the answer is false and the user
    // gets the no-POI message.
    GeoResultPtr place = GeoResult::FindAncestor(selection, input_kind::kPlace);
    if (!place) place = GeoResult::FindAncestor(selection, input_kind::kCity);
    return place && CurrentSearchInputServices().HasPoisAround(place);
}

void QueuePoiListRefill(int32_t refillOnly) {
    int32_t root = 0;
    // Without a current dialog root there is nothing to refill, and the request is dropped
    // silently.
    if (!CurrentDialogRootObject(root)) return;
    QueueInputCommand(upper::zorvatExecSearchDiaFillerCmdFor.Create(root, refillOnly, CPoiListResultCmd::kRefillStep));
}

}  // namespace

void CPoiNearbyPopupCmd::Do() {
    RunCaught("CPoiNearbyPopupCmd", [] {
        if (!HasPoisAroundSelectedPlace()) {
            QueueInputMessage(kNoPoisText, kNoPoisMode, upper::zorvatListSelectionCmd.Create(kPoiListSelection));
            return;
        }
        const SelectionSearchHooks& hooks = SearchSelectionHooks();
        upper::ListBoxRequest list;
        list.titleTextId = kListTitleText;
        list.text = kListText;
        list.value = 0;
        list.callback = new CPoiListResultCmd(1);
        // Without the search hook the list box is still queued, but with neither request nor
        // formatter.
        list.request = hooks.poiByNameSearch ? hooks.poiByNameSearch(L"", kPoiByNameMode, kListPageSize) : nullptr;
        list.formatter = list.request ? new CPoiCategoryFormatter() : nullptr;
        list.secondValue = 0;
        list.flag = true;
        QueueListBox(list);
    });
}

void CPoiListResultCmd::Do() {
    RunCaught("CPoiListResultCmd", [this] {
        if (resultChosen_) {
            // A zero id queues nothing at all, not even the removal of the search.
            if (resultId_ == 0) return;
            // The id is queued before the commit that uses it, and the refill comes last so that
            // it shows the committed selection.
            QueueInputCommand(new CSetSelectedResultIdCmd(resultId_));
            QueueInputCommand(new CCommitSearchSelectionCmd());
            QueuePoiListRefill(0);
        } else {
            QueuePoiListRefill(1);
            if (closeOnCancel_ == 0) return;
        }
        QueueInputCommand(new NavigationManagement::CRemoveSearchCmd(resultId_));
    });
    // The returns above leave only the lambda, so this runs on those paths too. It stays last
    // because no member is used after it.
    RemoveFromCommandHandler(this);
}
