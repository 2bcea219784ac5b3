/*
 * Finds one device by its key in the Bluetooth manager's map and writes its name and address as
 * two text lines, under the formatter's lock.
 */
#include "app/formatters/status/CBluetoothDeviceListFormatter.h"

#include <cwchar>
#include <string>

#include "foundation/components/BluetoothAccess.h"

bool CBluetoothDeviceListFormatter::GetEntry(SearchListRow& row, int32_t key) {
    RecursiveLockGuard guard(Lock());
    row.Reset();
    const CountedPtr<BluetoothAccess> manager = GetBluetoothAccess();
    if (!manager) return false;
    // A local copy of the map; the reference taken below points into it.
    const std::map<int32_t, BluetoothDevice> devices = manager->GetDevices();
    const auto found = devices.find(key);
    if (found == devices.end()) return false;
    const BluetoothDevice& device = found->second;
    if (!device.name.empty()) row.firstLine = WStringToGUIString(device.name);
    std::wstring address;
    for (uint8_t byte : device.address) {
        // Room for two hex digits, a space and the terminator: byte 10 becomes "0a ", so the
        // address ends in a space.
        wchar_t pair[4] = {};
        std::swprintf(pair, 4, L"%02x ", static_cast<unsigned>(byte));
        address += pair;
    }
    row.secondLine = WStringToGUIString(address);
    row.id = key;
    return true;
}
