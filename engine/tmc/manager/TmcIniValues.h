#pragma once
// The last station the traffic manager heard, kept in the "TMC" section of "RariDid.ini".
// Values outside their range or not wholly a number count as absent.
#include <cstdint>
#include <optional>
#include <string>

struct TmcIniValues {
    static constexpr int32_t kMinFrequency = 875;   // 87.5 MHz
    static constexpr int32_t kMaxFrequency = 1080;  // 108.0 MHz
    static constexpr int32_t kMaxPiCode = 0xFFFF;

    std::optional<int32_t> frequency;
    std::optional<int32_t> piCode;

    static TmcIniValues Read(const std::wstring& iniPath);
    // Replaces or adds the present keys in the section and leaves every other line as it
    // was. The file is written beside and renamed over the old one: false, and the old
    // file untouched, when that fails.
    [[nodiscard]] bool Write(const std::wstring& iniPath) const;
};
