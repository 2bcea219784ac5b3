#pragma once
// How the GPS receiver is connected, as the settings describe it. A plain value.
#include <cstddef>
#include <cstdint>

struct GpsModeConfig {
    // Modes.
    static constexpr int32_t kNone = -1;
    static constexpr int32_t kSerial = 0;
    static constexpr int32_t kCombinedTmc = 1;  // one receiver for GPS and TMC
    static constexpr int32_t kSerialAndTmc = 2;
    static constexpr int32_t kDriverAndTmc = 3;  // GPS through the system's intermediate driver
    static constexpr size_t kPrefixLength = 4;   // the terminating NUL included

    int32_t mode = kNone;
    uint16_t gpsPort = 1;
    uint16_t tmcPort = 0;  // 0: 2 when gpsPort is 1, else 1
    uint16_t baudRate = 4800;
    wchar_t portPrefix[kPrefixLength] = {L'C', L'O', L'M', L'\0'};

    // Copies at most three characters, so the prefix always ends within its array; null
    // leaves the prefix as it is.
    void SetPortPrefix(const wchar_t* prefix) noexcept {
        if (prefix == nullptr) return;
        size_t i = 0;
        for (; i + 1 < kPrefixLength && prefix[i] != L'\0'; ++i) portPrefix[i] = prefix[i];
        for (; i < kPrefixLength; ++i) portPrefix[i] = L'\0';
    }
    // The TMC port in modes 2 and 3.
    uint16_t EffectiveTmcPort() const noexcept {
        if (tmcPort != 0) return tmcPort;
        return gpsPort == 1 ? 2 : 1;
    }
};
