/*
 * Chooses between the serial line and a recording by the form of the name alone; neither is opened
 * here.
 */
#include "engine/tmc/device/GpsTmcDevice.h"

#include <cwctype>

#include "engine/tmc/device/GpsTmcRecordingDevice.h"
#include "engine/tmc/device/GpsTmcSerialDevice.h"

bool GpsTmcDevice::IsSerialName(const std::wstring& name) {
    // Five characters is the shortest match: "COM1:" passes and so does "com12:", while "COM:" and
    // "COM1" count as recording names.
    if (name.size() < 5 || name.back() != L':') return false;
    for (size_t i = 0; i < 3; ++i) {
        if (static_cast<wchar_t>(std::towupper(static_cast<wint_t>(name[i]))) != L"COM"[i]) return false;
    }
    for (size_t i = 3; i + 1 < name.size(); ++i) {
        if (name[i] < L'0' || name[i] > L'9') return false;
    }
    return true;
}

std::unique_ptr<GpsTmcDevice> GpsTmcDevice::ForName(const std::wstring& name) {
    if (IsSerialName(name)) return std::make_unique<GpsTmcSerialDevice>();
    return std::make_unique<GpsTmcRecordingDevice>();
}
