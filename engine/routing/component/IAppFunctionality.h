#pragma once
// The application functionality as routing calls it: speech output, the address cache,
// the guidance's route type and the program's folder. It is built above the engine and
// reached through the core link.
#include <string>

struct VoiceInfo;

class IAppFunctionality {
public:
    virtual ~IAppFunctionality() = default;
    // Speaks a phrase text; the speech output frames it. flush stops what is playing first,
    // noBeep leaves out the attention beep, force speaks even when muted.
    virtual void Speak(const wchar_t* text, bool flush, bool noBeep, bool force) = 0;
    // Lets the address database drop its cached search state.
    virtual void ReleaseMapData() = 0;
    // The guidance follows the vehicle type and passes its advice parameters on.
    virtual void SetRouteType(int vehicleType) = 0;
    // The running program's folder, with its trailing backslash.
    virtual std::wstring GetProgramDirectory() = 0;
    // The current voice's language id.
    virtual int GetVoiceLanguageId() = 0;
    // The voice-language index of a language id (the advices' language), with its voice name.
    virtual int VoiceLanguage(int languageId, std::wstring& name) = 0;
    // The alternative units (miles and yards).
    virtual bool IsImperialUnits() = 0;
    virtual void GetVoice(VoiceInfo& out) = 0;
};
