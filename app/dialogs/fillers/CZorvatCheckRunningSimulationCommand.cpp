/*
 * Creates the command that switches to the map, then decides how it is run. Without a running
 * simulation it is executed at once; otherwise it becomes the follow-up of a stop command behind
 * the first button of a question box. On the paths where it will not be used, it is taken out of
 * the command handler again. Errors from Run end in Do, which logs them.
 */
#include "app/dialogs/fillers/CZorvatCheckRunningSimulationCommand.h"

#include "app/controls/base/ControlStream.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/LocalisedText.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "app/shell/routing/CStopNavigationCmd.h"

namespace {

// The box opens and closes with its animation.
constexpr int32_t kAnimatedBox = 1;

}  // namespace

void CZorvatCheckRunningSimulationCommand::ReadFromStream() {
    ReadControlVersion("CZorvatCheckRunningSimulationCommand::ReadFromStream");
}

void CZorvatCheckRunningSimulationCommand::Do() {
    try {
        Run();
    } catch (...) {
        fillers::LogCaught("CZorvatCheckRunningSimulationCommand::Do: Caught an exception. Something bad happened.\n");
    }
}

void CZorvatCheckRunningSimulationCommand::Run() {
    CGUICommand* toMap = upper::zorvatSwitchDialogCommand.Create(kFromDialog, kMapDialog, kTriggerObject, nullptr, true);
    bool running = false;
    try {
        CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
        if (!controller) fillers::Fail("CZorvatCheckRunningSimulationCommand::Do: No navigation core.\n");
        running = controller->Core().IsSimulationRunning();
    } catch (...) {
        // Nothing is queued when the question cannot be decided.
        RemoveFromCommandHandler(toMap);
        // Passed on so that Do logs it; only the clean-up belongs here.
        throw;
    }
    if (!running) {
        CGeneralHelper::GetInstance().ExecuteOnce(toMap);
        return;
    }
    upper::MessageBoxRequest request;
    request.popupId = kQuestionPopup;
    request.mode = kAnimatedBox;
    request.text = LocalisedText(kQuestionText);
    request.button = LocalisedText(kStopButtonText);
    // The stop command carries toMap, so the map follows only when the user agrees to stop. The
    // second button gets a text but no command in this request.
    request.followUp = new CStopNavigationCmd(toMap);
    request.secondButton = LocalisedText(kKeepButtonText);
    CGUICommand* box = upper::messageBoxRequest.Create(request);
    // Without a box nobody can trigger either command, so both are removed, the stop command first
    // and then the one it was given.
    if (box == nullptr) {
        RemoveFromCommandHandler(request.followUp);
        RemoveFromCommandHandler(toMap);
        return;
    }
    QueueCommand(box);
}
