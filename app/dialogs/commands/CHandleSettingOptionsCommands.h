#pragma once
// The fixed options of the settings menu: the version box (0), the touch-screen
// calibration (1), the question whether to restore the factory settings (2) and the
// restore itself (3), which keeps the interface language.
#include <cstdint>
#include <string>

#include "gui/framework/CGUICommand.h"

class CHandleSettingOptionsCommands : public CGUICommand {
public:
    static constexpr int32_t kVersionInfo = 0;
    static constexpr int32_t kCalibrateTouchscreen = 1;
    static constexpr int32_t kAskFactorySettings = 2;
    static constexpr int32_t kRestoreFactorySettings = 3;
    // What the factory's command does until the stream gives its option.
    static constexpr int32_t kNoAction = 4;

    static constexpr int32_t kSettingsDialog = 427;
    static constexpr int32_t kSettingsList = 430;

    explicit CHandleSettingOptionsCommands(int32_t option = kNoAction);

    // Version, option.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetOption() const { return option_; }
    // "major.minor" of the device information driver's answer; "unknown" without one.
    static std::wstring PlatformVersion();

private:
    void ShowVersionInfo();
    void AskFactorySettings();
    void RestoreFactorySettings();

    int32_t option_;
};
