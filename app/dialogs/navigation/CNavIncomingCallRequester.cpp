#include "app/dialogs/navigation/CNavIncomingCallRequester.h"

#include <memory>

#include "app/dialogs/UpperClasses.h"
#include "app/formatters/base/BluetoothUpdates.h"
#include "app/formatters/base/CCallerInfoFormatter.h"
#include "app/shell/CStopFillerUpdatesCmd.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/UpperClasses.h"
#include "foundation/strings/CGUIString.h"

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
    if (!ShowOnce(kPopupObjectId)) return;
    // Bluetooth events 15, 4 and 8 with event-action mode 3; event 19 with mode 5 ends the
    // popup through its destructor command, which goes with the popup.
    QueueEventAction<CBluetoothEvent15UpdateCmd>(kPopupObjectId, 3, nullptr);
    QueueEventAction<CBluetoothEvent4UpdateCmd>(kPopupObjectId, 3, nullptr);
    QueueEventAction<CBluetoothEvent8UpdateCmd>(kPopupObjectId, 3, nullptr);
    QueueEventAction<CCallStateUpdateCmd>(kPopupObjectId, 5, GetDestructorCommand());
}

void CNavStopIncomingCallFillersCmd::Do() {
    QueueCommand(new CStopFillerUpdatesCmd(CNavIncomingCallRequester::kCallerObjectId));
    QueueCommand(new CStopFillerUpdatesCmd(CNavIncomingCallRequester::kPopupObjectId));
}
