#pragma once
// The application functionality's required operations answering as a program that speaks
// nothing, from its root folder: the test stand-ins override only what they record.
#include <string>

#include "engine/routing/component/IAppFunctionality.h"

class QuietAppFunctionality : public IAppFunctionality {
public:
    void GetVoice(VoiceInfo&) override {}
    int GetVoiceLanguageId() override { return 0; }
    bool IsImperialUnits() override { return false; }
    std::wstring GetProgramDirectory() override { return L"\\"; }
    void ReleaseMapData() override {}
    void Speak(const wchar_t*, bool, bool, bool) override {}
    void SetRouteType(int) override {}
    int VoiceLanguage(int, std::wstring&) override { return 0; }
};
