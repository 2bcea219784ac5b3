#pragma once
// Checks on what a tuner reports and is asked, shared by the tuners and the controller:
// the values come from the air and are kept within what a station can really send.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/tmc/TmcConstants.h"

// The controller command that tunes to the frequency given with it.
constexpr int32_t kTuneToFrequency = 1;

inline bool IsTunableFrequency(int32_t frequency) {
    return frequency >= tmc::kMinTuneFrequency && frequency <= tmc::kMaxTuneFrequency;
}

inline bool IsPiCode(int32_t piCode) { return piCode >= 0 && piCode <= tmc::kMaxPiCode; }

// At most `limit` characters of a text that may be null or unterminated within the limit.
inline std::wstring BoundedText(const wchar_t* text, size_t limit) {
    std::wstring kept;
    if (text == nullptr) return kept;
    for (size_t i = 0; i < limit && text[i] != L'\0'; ++i) kept.push_back(text[i]);
    return kept;
}
