#pragma once
// The switches into the selection dialogs of the settings and the first start: the
// language list (55) shows only the languages whose voice archive is on the device, the
// distance units (56) put the chosen language and the sound settings into effect, the time
// notation (58) records the program folder and where its next button leads, the dimmer
// (60) puts the chosen distance unit into effect. Each dialog must have its check object;
// a missing one is logged and thrown after what was done before it.
#include <cstdint>

#include "app/dialogs/navigation/CNavBaseSwitchDialogCommand.h"

class CZorvatSwitchToLanguageSelectionDialogCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 55;
    static constexpr int32_t kPanel = 810;
    static constexpr int32_t kList = 1024;
    static constexpr int32_t kBusyAnimation = 372;
    static constexpr int32_t kLanguageButton = 1141;
    static constexpr int32_t kLanguageCount = 20;

    CZorvatSwitchToLanguageSelectionDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId);
    void Do() override;

    // The list entry object and the voice archive's name of each row.
    struct Language {
        int32_t entryId;
        const wchar_t* name;
    };
    static const Language kLanguages[kLanguageCount];
    // The base path followed directly by "/Settings/SoundPath" ("sound" when it is empty).
    static std::wstring SoundFolder();

private:
    static void StopBusyAnimation();
    static void ShowAvailableLanguages(CGUIObject* panel);
};

class CZorvatSwitchToDistanceunitSelectionDialogCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 56;
    static constexpr int32_t kCheckObject = 841;
    // Speed-dependent volume leaves room above this.
    static constexpr int32_t kSpeedDependentVolumeLimit = 60;

    CZorvatSwitchToDistanceunitSelectionDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId);
    void Do() override;

private:
    static void ApplyLanguage();
    static void ApplySound();
};

class CZorvatSwitchToTimenotationSelectionDialogCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 58;
    static constexpr int32_t kCheckObject = 855;
    static constexpr int32_t kNextButton = 1021;

    CZorvatSwitchToTimenotationSelectionDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId);
    void Do() override;

private:
    // The address input style, after the program folder became the settings' base path.
    static int32_t RecordProgramFolder();
};

class CZorvatSwitchToDimmerSelectionDialogCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 60;
    static constexpr int32_t kCheckObject = 869;

    CZorvatSwitchToDimmerSelectionDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId);
    void Do() override;
};
