#pragma once
// The guidance parameters an advisor is made with (route mode, voice column, route
// profile, archive variants, text-to-speech voice and what the spoken texts may contain).
// Not the map component's advice parameters, which carry other fields.
#include <cstdint>

struct ZiduvavParams {
    // Bits of announceFlags.
    static constexpr uint32_t kReadSignposts = 0x1;
    static constexpr uint32_t kSignpostsInVoiceLanguage = 0x2;
    static constexpr uint32_t kReadStreetNames = 0x4;
    static constexpr uint32_t kStreetNamesInVoiceLanguage = 0x8;

    int32_t mode = 0;
    int32_t language = 0;  // voice-language index, the phrase-table column
    int32_t profile = 0;   // route-profile code, the SOD column; 1, 3 and 5 are imperial
    uint8_t altArchive = 0;
    uint8_t footArchive = 0;
    uint8_t destinationCheck = 0;
    uint8_t tts = 0;
    uint32_t announceFlags = 0;

    bool Imperial() const { return profile == 1 || profile == 3 || profile == 5; }
    bool operator==(const ZiduvavParams&) const = default;
};
