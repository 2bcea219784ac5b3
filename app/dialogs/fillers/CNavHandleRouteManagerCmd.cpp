/*
 * Maps a button's action number to a route-plan command and runs it through the general helper.
 * The follow-up has one holder at a time: this command, the plan command or the helper. Run clears
 * the member when it passes the pointer on, which keeps the destructor from removing a command
 * that now belongs elsewhere.
 */
#include "app/dialogs/fillers/CNavHandleRouteManagerCmd.h"

#include "app/controls/base/ControlStream.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/route/RoutePlanEditCommands.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/CommandRemoval.h"

namespace {

constexpr int32_t kFirstIndex = 0;
constexpr int32_t kUnconfirmed = 0;

// The route-plan command of the action with its follow-up; none for an unknown action.
CGUICommand* PlanCommand(int32_t action, CGUICommand* followUp) {
    // The default case does not take the follow-up, so the caller still holds it when the result
    // is null.
    switch (action) {
        case CNavHandleRouteManagerCmd::kHomeFirst:
            return new CReplaceWithPositionOrHomeCmd(kFirstIndex, CReplaceWithPositionOrHomeCmd::kHome, kUnconfirmed,
                                                     followUp, 1);
        case CNavHandleRouteManagerCmd::kHomeAdded:
            return new CInsertPositionOrHomeCmd(CInsertPositionOrHomeCmd::kHome, CInsertPositionOrHomeCmd::kAtEnd,
                                                followUp);
        case CNavHandleRouteManagerCmd::kPositionFirst:
            return new CReplaceWithPositionOrHomeCmd(kFirstIndex, CReplaceWithPositionOrHomeCmd::kCurrentPosition,
                                                     kUnconfirmed, followUp, 0);
        case CNavHandleRouteManagerCmd::kDeletePlan:
            return new CDeleteRoutePlanCmd(CDeleteRoutePlanCmd::kAsk, followUp);
        default:
            return nullptr;
    }
}

}  // namespace

CNavHandleRouteManagerCmd::CNavHandleRouteManagerCmd(int32_t action, CGUICommand* followUp, bool passFollowUp)
    : CGUICommand(0), action_(action), followUp_(followUp), passFollowUp_(passFollowUp) {}

// Concerns only a follow-up that was not passed on, as after an unknown action with the pass flag
// set.
CNavHandleRouteManagerCmd::~CNavHandleRouteManagerCmd() { RemoveFromCommandHandler(followUp_); }

void CNavHandleRouteManagerCmd::ReadFromStream() {
    ReadControlVersion("CNavHandleRouteManagerCmd::ReadFromStream");
    action_ = ReadControlInt();
    // The old follow-up is given up before its pointer is cleared; in the other order it would be
    // lost.
    RemoveFromCommandHandler(followUp_);
    followUp_ = nullptr;
    passFollowUp_ = false;
}

void CNavHandleRouteManagerCmd::Do() {
    try {
        Run();
    } catch (...) {
        fillers::LogCaught("CNavHandleRouteManagerCmd::Do: Caught an exception.\n");
    }
}

void CNavHandleRouteManagerCmd::Run() {
    CGeneralHelper& helper = CGeneralHelper::GetInstance();
    // Handed on, the follow-up is the route-plan command's: a second run has none to give.
    CGUICommand* handed = passFollowUp_ ? followUp_ : nullptr;
    CGUICommand* planCommand = PlanCommand(action_, handed);
    // Cleared only if a plan command was really made to take it.
    if (planCommand != nullptr && handed != nullptr) followUp_ = nullptr;
    helper.ExecuteOnce(planCommand);
    if (!passFollowUp_ && followUp_ != nullptr) {
        CGUICommand* followUp = followUp_;
        // Cleared before the call, so an exception from ExecuteOnce cannot leave the destructor a
        // pointer already passed on. A second Do runs the plan command again but has no follow-up.
        followUp_ = nullptr;
        helper.ExecuteOnce(followUp);
    }
}
