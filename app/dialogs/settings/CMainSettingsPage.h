#pragma once
// The device's main settings page (type 2): sound, map display, units and time, language,
// backlight, address input, demo mode, the POI warner and the action items that open
// further dialogs. Volume, backlight and action items take effect while the user edits;
// everything else when the page is saved.
#include <array>

#include "foundation/settings/CSettingsPage.h"

class CSettingsListEntry;

class CMainSettingsPage final : public CSettingsPage {
public:
    static constexpr int kPageType = 2;
    static constexpr int kInfoShownCode = 642;

    // The installed voice languages are looked for in this order.
    struct VoiceLanguage {
        int language;
        const wchar_t* archive;
        int caption;
        int picture;
    };
    static const std::array<VoiceLanguage, 20> kVoiceLanguages;

    CMainSettingsPage();

    int GetPageType() const override { return kPageType; }
    // Applies a changed volume, backlight level or mode and runs a changed action item's
    // command; always true.
    bool UpdateRows(SettingsRowList& rows) override;
    // Writes every item and applies what the items set, whether or not anything changed.
    bool Save() override;
    // 642 marks the information as shown and refreshes the page; every code is handled.
    bool HandleCommand(int code) override;

    int GetCurrentVolume() const { return currentVolume_; }

private:
    // The action items with their own last value, in this order.
    enum Action { kPoiWarnerAction, kOption0, kOption1, kOption2, kSwitch55, kAddressInput, kBluetooth, kActionCount };

    void AddPoiWarnerRows();
    void ProgramBacklight(int mode);
    // True when the action's value changed (and takes the new one).
    bool ActionChanged(Action action, bool value);
    void OnAddressInputAction(const SettingsRowList& rows);

    int currentVolume_ = 0;
    int volumeLevelCount_ = 0;
    int dayLevel_ = 0;
    int nightLevel_ = 0;
    int brightnessMode_ = 2;
    std::array<bool, kActionCount> lastValues_{};
};
