/*
 * Saves, renames and deletes stored routes through the route storage, and asks the user when a
 * save or rename is refused or a selected route is to be deleted. The yes button holds a new
 * command with the overwrite or delete state set, so its run goes straight to the work. Route
 * numbers are 1-based with 0 for none, while the storage counts from 0, so a number is tested for
 * being positive before one is subtracted.
 */
#include "app/formatters/route/RouteStorageCommands.h"

#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/route/RouteEngine.h"
#include "app/formatters/route/RouteMessages.h"
#include "app/formatters/route/RoutePlanAccess.h"
#include "app/formatters/search/CRemoveCommandCmd.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"
#include "engine/routing/plan/IRouteStorage.h"

namespace {

CGUICommand* DestroyRenamePopup(CGUICommand* followUp) {
    return upper::navDestroyPopupCmdFor.Create(stored_routes::kRenamePopup, nullptr, false, followUp);
}

CGUICommand* SwitchToRoutes() {
    return upper::navSwitchDialogCommand.Create(stored_routes::kRoutesDialog, stored_routes::kRoutesDialogSwitch, 0,
                                                nullptr, false);
}

void NotifyRoutesChanged() {
    if (CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) controller->NotifySearchChanged();
}

}  // namespace

void CRenameSelectedRouteCmd::Do() {
    RunCaught("CRenameSelectedRouteCmd", [this] { Run(); });
    RemoveFromCommandHandler(this);
}

void CRenameSelectedRouteCmd::Run() {
    // The selection is only read here, because the overwriting run after a question needs the same
    // id again.
    const StoredSelection selection = SelectedStoredEntry(false);
    IRouteStoragePtr routes = CurrentRouteEngine().RouteStorage();
    if (selection.id <= 0 || !routes) return;
    if (routes->RenameRoute(static_cast<unsigned>(selection.id - 1), name_.c_str(), overwrite_)) {
        NotifyRoutesChanged();
    } else if (!overwrite_) {
        // A refusal without overwriting is treated as a name already in use. Button 127 closes the
        // rename popup with the switch to the routes dialog as its follow-up; the selection stays
        // as it is.
        QueueQuestion(stored_routes::kNameExistsText, new CRenameSelectedRouteCmd(name_, true),
                      DestroyRenamePopup(SwitchToRoutes()));
        return;
    }
    ClearSelectedResultId();
    RunOnce(DestroyRenamePopup(nullptr));
    RunOnce(SwitchToRoutes());
}

void CSaveRoutePlanCmd::Do() {
    RunCaught("CSaveRoutePlanCmd", [this] { Run(); });
    RemoveFromCommandHandler(this);
}

void CSaveRoutePlanCmd::Run() {
    if (name_.empty()) return;
    const PlanContext context = CurrentPlan();
    IRouteStoragePtr routes = CurrentRouteEngine().RouteStorage();
    if (!routes || routes->SaveRoute(context.plan, name_.c_str(), overwrite_)) return;
    // The first refusal leads to the question and the overwriting run it creates; a refusal of
    // that run has no further step to offer, so only a notice follows.
    if (overwrite_) {
        QueueOneButtonBox(stored_routes::kSaveFailedText, route_message::kOkButton);
    } else {
        QueueQuestion(stored_routes::kNameExistsText, new CSaveRoutePlanCmd(name_, true));
    }
}

void CDeleteSelectedRouteCmd::Do() {
    RunCaught("CDeleteSelectedRouteCmd", [this] { Run(); });
    RemoveFromCommandHandler(this);
}

void CDeleteSelectedRouteCmd::Run() {
    if (mode_ != kAsk && mode_ != kDelete) return;
    // Asking with nothing selected falls through to the read below, where id 0 ends the run
    // without a box.
    if (mode_ == kAsk && SelectedStoredEntry(false).id != 0) {
        // On a no the deletion never runs, so the follow-up that waits for it has to be taken off
        // the handler by this command.
        CGUICommand* discard = followUp_ != nullptr ? new CRemoveCommandCmd(followUp_) : nullptr;
        QueueQuestion(stored_routes::kDeleteQuestionText, new CDeleteSelectedRouteCmd(kDelete, followUp_), discard);
        return;
    }
    // Reading and clearing in one step keeps a later command from using the same id for another
    // route.
    const StoredSelection selection = SelectedStoredEntry(true);
    IRouteStoragePtr routes = CurrentRouteEngine().RouteStorage();
    if (selection.id <= 0 || !routes) return;
    static_cast<void>(routes->DeleteRoute(static_cast<unsigned>(selection.id - 1)));
    QueueRouteCommand(followUp_);
    NotifyRoutesChanged();
}

void CDeleteRouteCmd::Do() {
    RunCaught("CDeleteRouteCmd", [this] {
        IRouteStoragePtr routes = CurrentRouteEngine().RouteStorage();
        // Number 1 deletes entry 0; number 0 must stop here, as subtracting one and casting would
        // give a huge index.
        if (index_ <= 0 || !routes) return;
        static_cast<void>(routes->DeleteRoute(static_cast<unsigned>(index_ - 1)));
        // Lists the route files again.
        static_cast<void>(routes->GetCount());
    });
}
