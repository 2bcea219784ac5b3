#pragma once
// The speech output's voice record as the application functionality hands it out.
#include <cstdint>
#include <string>

struct VoiceInfo {
    // A text-to-speech voice; the advice parameters follow it.
    static constexpr int32_t kTextToSpeech = 1;

    int32_t languageId = -1;
    int32_t variantId = -1;
    std::wstring name;
    int32_t kind = 0;
    int32_t extra[2] = {0, 0};  // carried unchanged
    std::wstring fileName;
};
