// libFuzzer entry for the traffic manager's own INI reading: the input is "RariDid.ini". The
// last station is read, written back with values that the file's lines must make room for,
// and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/tmc/manager/TmcIniValues.h"
#include "fuzz/FuzzInputFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::WriteDeviceFile("RariDid.ini", data, size);
    const std::wstring path = L"\\RariDid.ini";
    TmcIniValues values = TmcIniValues::Read(path);
    if (values.frequency && (*values.frequency < TmcIniValues::kMinFrequency ||
                             *values.frequency > TmcIniValues::kMaxFrequency))
        std::abort();
    if (values.piCode && (*values.piCode < 0 || *values.piCode > TmcIniValues::kMaxPiCode)) std::abort();
    // Another frequency in range, so that the line must change.
    const int32_t read = values.frequency.value_or(TmcIniValues::kMinFrequency);
    values.frequency = read < TmcIniValues::kMaxFrequency ? read + 1 : TmcIniValues::kMinFrequency;
    if (!values.piCode) values.piCode = 0x1234;
    if (!values.Write(path)) return 0;
    // What was written reads back.
    const TmcIniValues again = TmcIniValues::Read(path);
    if (again.frequency != values.frequency || again.piCode != values.piCode) std::abort();
    return 0;
}
