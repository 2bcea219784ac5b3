/*
 * Shows the popup of a running call once and lets Bluetooth events act on it. The loading, binding
 * and animation come from the base class with its one-button type; this class adds the popup's
 * object ID, a check against a second popup and the event fillers. The fillers are queued only
 * after the popup was shown, because they address it by that ID.
 */
#include "app/dialogs/navigation/CNavActiveCallRequester.h"

#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/dialogs/UpperClasses.h"
#include "app/formatters/base/BluetoothUpdates.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/UpperClasses.h"

namespace {

// The template argument picks the event and the mode picks the action. No update command is queued
// when no filler can be created.
template <class Update>
void QueueActiveCallAction(int32_t mode) {
    CBaseFillerCmd* filler =
        upper::zorvatEventActionFillerCmd.Create(CNavActiveCallRequester::kPopupObjectId, mode, nullptr);
    if (filler) QueueCommand(new Update(filler));
}

}  // namespace

CNavActiveCallRequester::CNavActiveCallRequester(int32_t value, const CGUIString& textA, const CGUIString& textB,
                                                 bool flag)
    : CCallPopupRequester(kOneButtonAnimated, kPopupDialogId, textA, textB, kEndCallTextId,
                          upper::zorvatBluetoothEndCallCommand.Create(kEndCallMode), true),
      value_(value),
      flag_(flag) {
    // This is the ID that Do looks for, so a second requester finds the first one's popup and ends
    // itself.
    SetPopupObjectId(kPopupObjectId);
}

void CNavActiveCallRequester::Do() {
    if (animationsteps::Find(kPopupObjectId)) {
        EndUnshown();
        return;
    }
    // The event actions refer to the popup: without it they would act on nothing.
    if (!ShowPopup()) {
        EndUnshown();
        return;
    }
    // Bluetooth events 15, 4 and 8 with the event-action modes 1, 1 and 6.
    QueueActiveCallAction<CBluetoothEvent15UpdateCmd>(1);
    QueueActiveCallAction<CBluetoothEvent4UpdateCmd>(1);
    QueueActiveCallAction<CBluetoothEvent8UpdateCmd>(6);
}
