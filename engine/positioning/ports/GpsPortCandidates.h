#pragma once
// The COM ports on which the port detection looks for a receiver: the GPS Intermediate
// Driver's port when it names one, else the active serial drivers whose names look like a
// GPS receiver or a plain (or, with bluetooth, a Bluetooth) serial port.
#include <string>
#include <vector>

struct GpsPortNames {
    std::vector<std::wstring> gps{L"GPS", L"Gps", L"NAVI", L"Navi", L"S2410 IRDA2410"};
    std::vector<std::wstring> serial{L"serial", L"Serial"};
    std::vector<std::wstring> bluetooth{L"BT", L"Bt", L"Bluetooth", L"BlueTooth", L"BLUETOOTH", L"bluetooth"};
    std::vector<std::wstring> excluded{L"Ir", L"IR", L"USB", L"usb", L"BTIB", L"BtIB", L"Data", L"Cmd"};

    // Appends every non-empty "|"-separated piece of "OptCFNames" of section "GPS" of the
    // given profile file to the GPS names.
    void AddOptionalNames(const std::wstring& iniPath);
};

[[nodiscard]] bool FindGpsDriverPort(std::vector<int>& ports);
// True when the list is not empty (always: port 1 is the last resort).
bool BuildCandidatePorts(std::vector<int>& ports, bool bluetooth, const GpsPortNames& names = {});
