/*
 * Translates a button number of the options menu into either a directly queued command or a popup
 * with its handler. The popup cases go through OpenPopup, which wraps the handler in a
 * CNavLoadPopupCmd as its follow-up, so the handler is queued once the popup has finished opening.
 * The save-target case also inspects the route plan first.
 */
#include "app/dialogs/commands/CNavHandleMapOptionsCmd.h"

#include <memory>

#include "app/controls/base/ControlStream.h"
#include "app/dialogs/commands/CNavLoadPopupCmd.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/dialogs/fillers/GpsCheckFillers.h"
#include "app/dialogs/navigation/CNavHandleSaveTargetPopupCmd.h"
#include "app/dialogs/navigation/CNavHandleStoreRoutePopupCmd.h"
#include "app/dialogs/navigation/GpsPopupHandlers.h"
#include "app/formatters/route/GuidanceCommands.h"
#include "app/formatters/route/RoutePlanFormatters.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/errors/CGUIException.h"

namespace mc = mapcommands;

namespace {

constexpr int32_t kOptionsMapDialog = 149;
constexpr int32_t kOptionsFadeRectangle = 2;
constexpr int32_t kOptionsSimulationButtonObject = 217;
constexpr int32_t kOptionsSettingsPopup = 119;
constexpr int32_t kOptionsGpsPopup = 124;
constexpr int32_t kOptionsStoreRoutePopup = 118;
constexpr int32_t kOptionsSaveTargetPopup = 111;
constexpr int kOptionsRoutePlanTargetKind = 1;

}  // namespace

void CNavHandleMapOptionsCmd::ReadFromStream() {
    ReadControlVersion("CNavHandleMapOptionsCmd::ReadFromStream");
    button_ = ReadControlInt();
}

void CNavHandleMapOptionsCmd::Do() {
    try {
        Run();
    } catch (const CGUIException&) {
        // Marks the command as finished even when Run was left early by an exception.
        SetExecuteOnce(true);
        mc::LogError(
            "CNavHandleMapOptionsCmd::Do: An exception happens by trying tohandle the clicked button event with enum "
            "ID " +
            CGUIString(button_) + ".\n");
    }
}

void CNavHandleMapOptionsCmd::Run() {
    switch (button_) {
        case kSettingsButton:
            OpenPopup(kOptionsSettingsPopup, false, upper::navHandleSettingsPopupCmdFor.Create(11, 3, 0));
            break;
        case kGpsButton: OpenPopup(kOptionsGpsPopup, false, new CNavHandleGPSPopupCmd(0, 0)); break;
        case kSimulationButton:
            // No popup is requested here: the check command gets the button's object ID and takes
            // over the formatter through the unique_ptr.
            mc::Queue(new CCheckSimulationFillerCmd(kOptionsSimulationButtonObject,
                                                    std::make_unique<CSimulationDistanceFormatter>()));
            break;
        case kStoreRouteButton:
            // This case and the save-target one pass true for the keyboard, so the on-screen
            // keyboard is loaded along with the popup.
            OpenPopup(kOptionsStoreRoutePopup, true, new CNavHandleStoreRoutePopupCmd(0, 0, 0, true));
            break;
        case kSaveTargetButton:
            OpenPopup(kOptionsSaveTargetPopup, true,
                      new CNavHandleSaveTargetPopupCmd(0, 3, 0, true, false, PlanHasKindOneTarget(), false));
            break;
        case kSkipStopButton: mc::Queue(new CSkipNextRoutePointCmd()); break;
        default: break;
    }
}

void CNavHandleMapOptionsCmd::OpenPopup(int32_t dialogId, bool withKeyboard, CGUICommand* handler) {
    // The load command owns the handler and takes it off the command handler in its destructor, so
    // callers must pass a fresh object and not keep it.
    mc::RunOnce(new CNavLoadPopupCmd(dialogId, kOptionsMapDialog, kOptionsFadeRectangle, withKeyboard, handler));
}

bool CNavHandleMapOptionsCmd::PlanHasKindOneTarget() {
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    IRouteManagerPtr plan = controller ? controller->GetRouteManager() : nullptr;
    // A missing controller and a missing plan both end here and count as no such target.
    if (!plan) return false;
    const int count = plan->GetCount();
    for (int i = 0; i < count; ++i) {
        ITargetPtr target = plan->GetAt(static_cast<unsigned>(i));
        // Empty slots are skipped and the first match ends the search: for kinds 0, 1, 2 the
        // answer comes at index 1. An empty plan skips the loop and gives false.
        if (target && target->GetKind() == kOptionsRoutePlanTargetKind) return true;
    }
    return false;
}
