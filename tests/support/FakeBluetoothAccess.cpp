/*
 * Keeps one fake in a static slot and hands it out through a provider function, so a test and the
 * code it exercises work on the same object. The Make methods only note their arguments in public
 * fields for the test to check. The update lists and the caller's number and name share one mutex,
 * while the public fields are read and written without it.
 */
#include "tests/support/FakeBluetoothAccess.h"

#include <algorithm>

namespace {

CountedPtr<FakeBluetoothAccess>& InstalledFake() {
    static CountedPtr<FakeBluetoothAccess> fake;
    return fake;
}

CountedPtr<BluetoothAccess> ProvideFake() { return InstalledFake(); }

}  // namespace

CountedPtr<FakeBluetoothAccess> FakeBluetoothAccess::Install() {
    // The slot is filled before the provider is set, so the provider has a fake to return from its
    // first call. Uninstall goes the other way round for the same reason.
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
    // An empty address tells a test that the variant without an address was the last one asked
    // for.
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

bool FakeBluetoothAccess::RegisterUpdateCommand(int kind, CGUICommand* command) {
    // Valid kinds are 0 to 19. A command may be listed more than once, as duplicates are not
    // checked.
    if (command == nullptr || kind < 0 || kind >= kUpdateKinds) return false;
    std::lock_guard<std::mutex> guard(mutex_);
    updateLists_[static_cast<size_t>(kind)].push_back(command);
    return true;
}

bool FakeBluetoothAccess::UnregisterUpdateCommand(CGUICommand* command) {
    std::lock_guard<std::mutex> guard(mutex_);
    for (std::vector<CGUICommand*>& list : updateLists_) {
        const auto found = std::find(list.begin(), list.end(), command);
        if (found != list.end()) {
            // Removes a single entry, searching from the lowest kind up; a command registered
            // twice needs two calls.
            list.erase(found);
            return true;
        }
    }
    return false;
}

std::vector<CGUICommand*> FakeBluetoothAccess::UpdateList(int kind) {
    std::lock_guard<std::mutex> guard(mutex_);
    return updateLists_.at(static_cast<size_t>(kind));
}

// The lock is held while queue runs and std::mutex is not recursive, so queue must not register,
// unregister or read the caller on this fake. A kind outside the range makes at() throw.
void FakeBluetoothAccess::RaiseUpdate(int kind, const std::function<void(CGUICommand*)>& queue) {
    std::lock_guard<std::mutex> guard(mutex_);
    for (CGUICommand* command : updateLists_.at(static_cast<size_t>(kind))) queue(command);
}

void FakeBluetoothAccess::SetCaller(std::wstring number, std::wstring name) {
    std::lock_guard<std::mutex> guard(mutex_);
    callerNumber_ = std::move(number);
    callerName_ = std::move(name);
}

std::wstring FakeBluetoothAccess::GetCallerNumber() {
    std::lock_guard<std::mutex> guard(mutex_);
    return callerNumber_;
}

std::wstring FakeBluetoothAccess::GetCallerName() {
    std::lock_guard<std::mutex> guard(mutex_);
    return callerName_;
}

// Mode 0 clears the list, 1 removes one entry and 2 changes nothing but still counts as a save. A
// bad index or another mode returns before the count.
void FakeBluetoothAccess::DeleteRecentCalls(int mode, int index) {
    if (mode == 0) {
        recentCalls.clear();
    } else if (mode == 1) {
        if (index < 0 || static_cast<size_t>(index) >= recentCalls.size()) return;
        recentCalls.erase(recentCalls.begin() + index);
    } else if (mode != 2) {
        return;
    }
    ++recentCallSaves;
}
