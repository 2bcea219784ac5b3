#include "libs/hwabstraction/DeviceSound.h"

#include "libs/hwabstraction/HwLibrary.h"
#include "platform/audio/RadioLine.h"

using hwabstraction::HwLibrary;

inline namespace hwzorvat {

bool SetVolume(unsigned percent) { return HwLibrary::Instance()->Volume().SetVolume(percent); }

void SetMutedVolume(unsigned percent) { HwLibrary::Instance()->Volume().SetMutedVolume(percent); }

bool Mute(bool mute) { return HwLibrary::Instance()->Volume().Mute(mute); }

void MuteRadio(bool mute) { platform::SetRadioLineMuted(mute); }

bool IsRadioMuted() { return platform::IsRadioLineMuted(); }

}  // namespace hwzorvat
