#pragma once
// Connecting the program's listeners to the library's notifications. All of them are
// called on the library's notification thread: keys (mapped hardware keys and the two
// device buttons), power changes (the {percentage, state} pair) and storage-card removal.
#include "foundation/components/ICardListener.h"
#include "foundation/components/IHardwareKeyListener.h"
#include "foundation/components/IPMPowerListener.h"
#include "libs/hwabstraction/HwZorvatApi.h"

inline namespace hwzorvat {

// False for null, for a listener already connected, or when the notification thread
// cannot run.
HW_ZORVAT_API bool Connect(IHardwareKeyListener* listener);
HW_ZORVAT_API bool Connect(IPMPowerListener* listener);
HW_ZORVAT_API bool Connect(ICardListener* listener);

// False for a listener that is not connected. Once these return, the listener gets no
// further call; called from another thread they wait for a running call to it to end.
HW_ZORVAT_API bool Disconnect(IHardwareKeyListener* listener);
HW_ZORVAT_API bool Disconnect(IPMPowerListener* listener);
HW_ZORVAT_API bool Disconnect(ICardListener* listener);

}  // namespace hwzorvat
