#include "app/dialogs/navigation/CNavActiveCallRequester.h"

#include "app/formatters/base/BluetoothUpdates.h"
#include "app/shell/UpperClasses.h"

CNavActiveCallRequester::CNavActiveCallRequester(int32_t value, const CGUIString& textA, const CGUIString& textB,
                                                 bool flag)
    : CCallPopupRequester(kOneButtonAnimated, kPopupDialogId, textA, textB, kEndCallTextId,
                          upper::zorvatBluetoothEndCallCommand.Create(kEndCallMode), true),
      value_(value),
      flag_(flag) {
    SetPopupObjectId(kPopupObjectId);
}

void CNavActiveCallRequester::Do() {
    if (!ShowOnce(kPopupObjectId)) return;
    // Bluetooth events 15, 4 and 8 with the event-action modes 1, 1 and 6.
    QueueEventAction<CBluetoothEvent15UpdateCmd>(kPopupObjectId, 1, nullptr);
    QueueEventAction<CBluetoothEvent4UpdateCmd>(kPopupObjectId, 1, nullptr);
    QueueEventAction<CBluetoothEvent8UpdateCmd>(kPopupObjectId, 6, nullptr);
}
