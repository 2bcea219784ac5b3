#include "app/formatters/base/CEditRecentCallsCmd.h"

#include "app/formatters/base/CaughtRun.h"
#include "foundation/components/BluetoothAccess.h"

void CEditRecentCallsCmd::Do() {
    RunCaught("CEditRecentCallsCmd", [this] {
        if (const CountedPtr<BluetoothAccess> manager = GetBluetoothAccess()) manager->DeleteRecentCalls(mode_, index_);
    });
}
