#include "foundation/components/BluetoothAccess.h"

#include "foundation/components/RegisteredProvider.h"

namespace {

// Asked from the GUI thread and the library's threads.
RegisteredProvider<BluetoothAccess> gBluetoothProvider;

}  // namespace

void SetBluetoothAccessProvider(BluetoothAccessProvider provider) { gBluetoothProvider.Set(provider); }

CountedPtr<BluetoothAccess> GetBluetoothAccess() { return gBluetoothProvider.Get(); }
