#pragma once
// The loudspeaker volume, its muting and the radio's audio line.
#include "libs/hwabstraction/HwZorvatApi.h"

inline namespace hwzorvat {

// Clamped to 100; a volume above 0 ends the muting. True.
HW_ZORVAT_API bool SetVolume(unsigned percent);
// The level (clamped to 100) that the next unmute restores.
HW_ZORVAT_API void SetMutedVolume(unsigned percent);
// True mutes (the level to restore is kept; muting again changes nothing); false
// restores that level when muted. True.
HW_ZORVAT_API bool Mute(bool mute);
HW_ZORVAT_API void MuteRadio(bool mute);
HW_ZORVAT_API bool IsRadioMuted();

}  // namespace hwzorvat
