/*
 * Takes a snapshot of the list's rows and runs one delete command per stored route. After deleting
 * checked routes it also switches dialogs, depending on whether rows remain. The store action
 * deletes nothing: it hands the checked route's id to the search manager and opens a popup.
 * Without the list, or with an unknown action, nothing happens.
 */
#include "app/dialogs/commands/CZorvatEraseRoutesCommand.h"

#include <vector>

#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/commands/CNavLoadPopupCmd.h"
#include "app/dialogs/commands/CheckedListRows.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/dialogs/navigation/CNavHandleStoreRoutePopupCmd.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/formatters/route/RouteStorageCommands.h"
#include "app/search/SearchManager.h"

namespace mc = mapcommands;

namespace {

constexpr int32_t kRoutesDeleteRoutesDialog = 79;
constexpr int32_t kRoutesLoadRouteDialog = 81;
constexpr int32_t kRoutesRoutePlanningDialog = 6;
constexpr int32_t kRoutesRoutePlanningTrigger = 978;
constexpr int32_t kRoutesNoTrigger = 0;
constexpr int32_t kRoutesDeleteRoutesPanel = 985;
// The store-route popup, initialised for renaming the selected stored route.
constexpr int32_t kRoutesStorePopupInitialise = 0;
constexpr int32_t kRoutesStorePopupStoredRoute = 1;
constexpr int32_t kRoutesStorePopupFade = 0;

void QueueRouteDeletions(const std::vector<CheckedListRow>& rows, bool checkedOnly) {
    for (int32_t id : DeletionOrder(rows, checkedOnly)) mc::RunOnce(new CDeleteRouteCmd(id));
}

}  // namespace

void CZorvatEraseRoutesCommand::ReadFromStream() {
    values_ = ReadEraseCommandValues("CZorvatEraseRoutesCommand::ReadFromStream");
}

void CZorvatEraseRoutesCommand::Do() {
    auto* list = dynamic_cast<CNavScrollableList*>(mc::Find(values_.listId));
    if (list == nullptr) return;
    switch (values_.action) {
        case kEraseChecked:
            EraseChecked(*list);
            break;
        case kEraseAll:
            // Deletes every row's route whether checked or not, and leaves the dialog as it is.
            QueueRouteDeletions(ReadCheckedListRows(*list), false);
            break;
        case kStoreCheckedRoute:
            OpenStorePopup(*list);
            break;
        default:
            break;
    }
}

void CZorvatEraseRoutesCommand::EraseChecked(const CNavScrollableList& list) {
    // The rows are read before the deletions, so the comparison below still sees the counts from
    // before them.
    const std::vector<CheckedListRow> rows = ReadCheckedListRows(list);
    QueueRouteDeletions(rows, true);
    // With 3 of 3 rows checked the switch goes from dialog 81 to 6; with 2 of 3 it goes from 79 to
    // 81. An empty list compares 0 with 0 and takes the first branch.
    if (CountChecked(rows) == static_cast<int32_t>(rows.size())) {
        mc::RunOnce(new CNavSwitchDialogCommand(kRoutesLoadRouteDialog, kRoutesRoutePlanningDialog, kRoutesRoutePlanningTrigger, nullptr,
                                                true));
    } else {
        mc::RunOnce(new CNavSwitchDialogCommand(kRoutesDeleteRoutesDialog, kRoutesLoadRouteDialog, kRoutesNoTrigger, nullptr, true));
    }
}

void CZorvatEraseRoutesCommand::OpenStorePopup(const CNavScrollableList& list) {
    const std::vector<CheckedListRow> rows = ReadCheckedListRows(list);
    // The search runs from the end, so with rows 1 and 4 checked, row 4 is taken. With none
    // checked the selected id stays as it was and the popup still opens.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (!row->checked) continue;
        if (const SearchManagerPtr manager = SearchManager::GetInstance()) manager->SetSelectedResultId(row->entryId);
        break;
    }
    mc::RunOnce(new CNavLoadPopupCmd(CNavHandleStoreRoutePopupCmd::kPopupDialogId, kRoutesDeleteRoutesPanel, 0, true,
                                     new CNavHandleStoreRoutePopupCmd(kRoutesStorePopupInitialise, kRoutesStorePopupStoredRoute,
                                                                      kRoutesStorePopupFade, true)));
}
