#include "tests/support/FakeBluetoothAccess.h"

namespace {

CountedPtr<FakeBluetoothAccess>& InstalledFake() {
    static CountedPtr<FakeBluetoothAccess> fake;
    return fake;
}

CountedPtr<BluetoothAccess> ProvideFake() { return InstalledFake(); }

}  // namespace

CountedPtr<FakeBluetoothAccess> FakeBluetoothAccess::Install() {
    InstalledFake() = CountedPtr<FakeBluetoothAccess>(new FakeBluetoothAccess());
    SetBluetoothAccessProvider(&ProvideFake);
    return InstalledFake();
}

void FakeBluetoothAccess::Uninstall() {
    SetBluetoothAccessProvider(nullptr);
    InstalledFake() = nullptr;
}

bool FakeBluetoothAccess::ReadLastUsedDeviceAddress(BluetoothAddress& address) {
    if (!lastUsedAddress) return false;
    address = *lastUsedAddress;
    return true;
}

CGUICommand* FakeBluetoothAccess::MakeExecSyncCommand(int action) {
    lastExecSyncAction = action;
    lastExecSyncAddress.reset();
    return nullptr;
}

CGUICommand* FakeBluetoothAccess::MakeExecSyncAddressCommand(int action, const BluetoothAddress& address,
                                                             bool remember) {
    lastExecSyncAction = action;
    lastExecSyncAddress = address;
    lastExecSyncRemember = remember;
    return nullptr;
}

CGUICommand* FakeBluetoothAccess::MakeRealStopCommand(int mode) {
    lastRealStopMode = mode;
    return nullptr;
}
