/*
 * Works out the yes or no by which the base class picks its command. The stored-device condition
 * reads only the user settings, while the others ask the Bluetooth access object; a condition that
 * cannot be looked up counts as false.
 */
#include "app/formatters/route/CZorvatBluetoothConditionCmd.h"

#include <string>

#include "foundation/components/BluetoothAccess.h"
#include "foundation/settings/SettingsStore.h"

namespace {

constexpr const wchar_t* kLastDeviceByteKey = L"/Settings/Bluetooth/LastUsedDeviceBTAddrByte";
constexpr int kAddressBytes = 6;
constexpr int32_t kLowByte = 0xFF;

// Any of the six stored address bytes is non-zero in its low 8 bits.
bool IsLastDeviceStored() {
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store) return false;
    for (int i = 1; i <= kAddressBytes; ++i) {
        int32_t value = 0;
        // The keys end in 1 to 6, not 0 to 5. A byte that cannot be read counts as zero, and so
        // does a stored 256, whose low 8 bits are all clear.
        if (store->GetInt(SettingsStore::kUserSettings, kLastDeviceByteKey + std::to_wstring(i), value) &&
            (value & kLowByte) != 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool CZorvatBluetoothConditionCmd::Test() {
    // Decided before the Bluetooth access is fetched, so this condition can hold even when there
    // is none.
    if (condition_ == kLastDeviceStored) return IsLastDeviceStored();
    CountedPtr<BluetoothAccess> bluetooth = GetBluetoothAccess();
    if (!bluetooth) return false;
    switch (condition_) {
        case kPhoneBookFull:
            // The bound is included: 499 entries give false, 500 give true.
            return bluetooth->GetPhoneBookSize() >= kFullPhoneBook;
        case kPreferenceFlag:
            return bluetooth->GetPreferenceFlag();
        case kPhoneConnected:
            return bluetooth->IsConnected();
        case kPreferenceAndConnected:
            return bluetooth->GetPreferenceFlag() && bluetooth->IsConnected();
        default:
            return false;
    }
}
