#include "app/formatters/input/CInsertTargetIntoRouteCmd.h"
#include "app/formatters/input/SearchSelectionCommands.h"

#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/input/CSearchInputFormatter.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/controller/CNavAppController.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/targets/ITarget.h"
#include "app/search/SearchManager.h"

namespace {

constexpr int32_t kSelectRecentDestinations = 0;
constexpr int32_t kSelectFavourites = 1;

CountedPtr<CNavAppController> SelectionCmdController() {
    return CNavAppController::HasInstance() ? CNavAppController::GetInstance() : nullptr;
}

}  // namespace

void CInsertTargetIntoRouteCmd::Do() {
    RunCaught("CInsertTargetIntoRouteCmd", [this] {
        const CountedPtr<CNavAppController> controller = SelectionCmdController();
        if (!controller) return;
        const IRouteManagerPtr plan = controller->GetRouteManager();
        ITargetPtr last;
        if (!plan || !controller->GetLastTarget(last) || !last) return;
        int32_t index = position_;
        if (position_ == kAfterCurrent) index = plan->GetCurrentIndex() + 1;
        if (position_ == kAtCurrent) index = plan->GetCurrentIndex();
        static_cast<void>(plan->Insert(last->Clone(), index));
        controller->NotifyRouteManagerChanged();
    });
    RemoveFromCommandHandler(this);
}

void CUseSelectedResultAsTargetCmd::Do() {
    RunCaught("CUseSelectedResultAsTargetCmd", [] {
        const GeoResultPtr selection = CSearchInputFormatter::Selection();
        const CountedPtr<CNavAppController> controller = SelectionCmdController();
        if (!selection || !controller) return;
        ITargetPtr last;
        if (controller->GetLastTarget(last) && last) static_cast<void>(last->SetKind(0, nullptr));
        static_cast<void>(controller->SetLastTargetFromResult(selection));
    });
    RemoveFromCommandHandler(this);
}

void CSetSelectedResultIdCmd::Do() {
    RunCaught("CSetSelectedResultIdCmd", [this] {
        if (const SearchManagerPtr manager = SearchManager::GetInstance()) manager->SetSelectedResultId(resultId_);
    });
    RemoveFromCommandHandler(this);
}

void CSelectSearchModeCmd::Do() {
    RunCaught("CSelectSearchModeCmd", [this] {
        if (mode_ != kSelectRecentDestinations && mode_ != kSelectFavourites) return;
        const SearchManagerPtr manager = SearchManager::GetInstance();
        const CountedPtr<CNavAppController> controller = SelectionCmdController();
        if (manager) manager->SetTargetListKind(mode_);
        // The controller's flag says the opposite: set while the recent destinations are meant.
        if (controller) controller->SetSearchMode(mode_ == kSelectRecentDestinations ? 1 : 0);
    });
    RemoveFromCommandHandler(this);
}

void CRecalculateRouteCmd::Do() {
    RunCaught("CRecalculateRouteCmd", [] {
        if (const CountedPtr<CNavAppController> controller = SelectionCmdController()) controller->StartRecalculation();
    });
    RemoveFromCommandHandler(this);
}
