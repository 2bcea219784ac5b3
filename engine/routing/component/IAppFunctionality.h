#pragma once
// The application functionality: speech output with its voice, volume and mute, the
// guidance parameters that follow the voice and the units, the POI category file, the
// address cache and the program's folder. It is built in the guidance and reached through
// the core link. The operations routing does not call answer here as with a closed core,
// so that partial stand-ins stay small.
#include <cstdint>
#include <string>

struct VoiceInfo;
class CAutoVolumeTable;

class IAppFunctionality {
public:
    virtual ~IAppFunctionality() = default;
    // Null: the program folder's "poi.cat".
    virtual bool LoadPoiCategories(const wchar_t* /*path*/) { return false; }
    virtual void SelectVoice(int /*languageId*/, int /*variantId*/) {}
    virtual void SetVoice(const VoiceInfo& /*voice*/) {}
    // The current voice, its effective id (the variant's, else the language's) in place of
    // the variant id.
    virtual void GetVoice(VoiceInfo& out) = 0;
    // The current voice's language id.
    virtual int GetVoiceLanguageId() = 0;
    virtual void SetImperialUnits(int /*value*/) {}
    // The alternative units (miles and yards).
    virtual bool IsImperialUnits() = 0;
    // The alternative phrase archive; its texts are spoken after an attention beep.
    virtual void SetAltArchive(uint8_t /*on*/) {}
    virtual uint8_t GetAltArchive() { return 0; }
    // 0 louder, 1 quieter, 2 attention, 3 traffic on the route, 4 traffic jam on the route,
    // 5 speed camera; other types play nothing.
    virtual void PlayEventSound(int /*type*/) {}
    virtual bool PlaySoundFile(const wchar_t* /*file*/, const wchar_t* /*secondText*/) { return false; }
    // While not empty it is spoken in place of every text.
    virtual void SetReplacementText(const wchar_t* /*text*/) {}
    // Percent; 0 or less mutes.
    virtual void SetVolume(int /*percent*/) {}
    virtual int GetVolume() { return -1; }
    // Raises the volume with the speed, by the steps of the table.
    virtual void SetAutoVolume(uint8_t /*on*/) {}
    virtual uint8_t IsAutoVolume() { return 0; }
    virtual void SetAutoVolumeTable(const CAutoVolumeTable& /*table*/) {}
    virtual bool SetVolumeMode(int /*mode*/) { return false; }
    virtual int GetVolumeMode() { return 0; }
    virtual void StopSpeech() {}
    virtual void SetMute(uint8_t /*on*/) {}
    virtual uint8_t IsMute() { return 0; }
    // The running program's folder, with its trailing backslash.
    virtual std::wstring GetProgramDirectory() = 0;
    // Null or empty: the program folder's "sound".
    virtual void SetSoundDirectory(const wchar_t* /*path*/) {}
    // Lets the address database drop its cached search state.
    virtual void ReleaseMapData() = 0;

    // Speaks a phrase text; the speech output frames it. flush stops what is playing first,
    // noBeep leaves out the attention beep, force speaks even when muted.
    virtual void Speak(const wchar_t* text, bool flush, bool noBeep, bool force) = 0;
    // The guidance follows the vehicle type and passes its advice parameters on.
    virtual void SetRouteType(int vehicleType) = 0;
    // The voice-language index of a language id (the advices' language), with its voice name.
    virtual int VoiceLanguage(int languageId, std::wstring& name) = 0;
};
