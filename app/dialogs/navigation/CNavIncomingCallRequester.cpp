#include "app/dialogs/navigation/CNavIncomingCallRequester.h"

#include <memory>

#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/dialogs/UpperClasses.h"
#include "app/formatters/base/BluetoothUpdates.h"
#include "app/formatters/base/CCallerInfoFormatter.h"
#include "app/shell/CStopFillerUpdatesCmd.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/UpperClasses.h"
#include "foundation/strings/CGUIString.h"

namespace {

template <class Update>
void QueueIncomingCallAction(int32_t mode, CGUICommand* command) {
    CBaseFillerCmd* filler =
        upper::zorvatEventActionFillerCmd.Create(CNavIncomingCallRequester::kPopupObjectId, mode, command);
    if (filler) QueueCommand(new Update(filler));
}

}  // namespace

CNavIncomingCallRequester::CNavIncomingCallRequester(int32_t value)
    : CCallPopupRequester(kTwoButtons, kPopupDialogId, CGUIString(" "), CGUIString(" "), kRejectTextId,
                          upper::zorvatBluetoothRejectCallCommand.Create(), kAcceptTextId,
                          upper::zorvatBluetoothAcceptCallCommand.Create(), true),
      value_(value) {
    SetPopupObjectId(kPopupObjectId);
    CBaseFillerCmd* caller =
        upper::zorvatBTIncomingCallDialogFillerCmd.Create(kCallerObjectId, std::make_unique<CCallerInfoFormatter>());
    if (caller) QueueCommand(new CCallerInfoUpdateCmd(caller));
}

void CNavIncomingCallRequester::Do() {
    if (animationsteps::Find(kPopupObjectId)) {
        EndUnshown();
        return;
    }
    // The event actions refer to the popup and its destructor command: without the popup
    // they would act on nothing, or on a command already gone.
    if (!ShowPopup()) {
        EndUnshown();
        return;
    }
    // Bluetooth events 15, 4 and 8 with event-action mode 3; event 19 with mode 5 ends the
    // popup through its destructor command.
    QueueIncomingCallAction<CBluetoothEvent15UpdateCmd>(3, nullptr);
    QueueIncomingCallAction<CBluetoothEvent4UpdateCmd>(3, nullptr);
    QueueIncomingCallAction<CBluetoothEvent8UpdateCmd>(3, nullptr);
    QueueIncomingCallAction<CCallStateUpdateCmd>(5, GetDestructorCommand());
}

void CNavStopIncomingCallFillersCmd::Do() {
    QueueCommand(new CStopFillerUpdatesCmd(CNavIncomingCallRequester::kCallerObjectId));
    QueueCommand(new CStopFillerUpdatesCmd(CNavIncomingCallRequester::kPopupObjectId));
}
