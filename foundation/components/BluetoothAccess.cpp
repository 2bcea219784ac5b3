#include "foundation/components/BluetoothAccess.h"

#include <atomic>

namespace {

// Asked from the GUI thread and the library's threads.
std::atomic<BluetoothAccessProvider> gBluetoothProvider{nullptr};

}  // namespace

void SetBluetoothAccessProvider(BluetoothAccessProvider provider) { gBluetoothProvider.store(provider); }

CountedPtr<BluetoothAccess> GetBluetoothAccess() {
    BluetoothAccessProvider provider = gBluetoothProvider.load();
    return provider ? provider() : CountedPtr<BluetoothAccess>();
}
