#pragma once
// The click command of a settings control: a list-kind control opens its selection popup,
// an inline or level control steps to its next entry. The entry labelled with text 749
// (the volume switch) goes through the settings store's volume-zero flag: its images show
// whether the volume is off.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavSettingsControl;

class CNavHandleSettingsControlCommands : public CGUICommand {
public:
    // In the settings dialog (state 11) only the four rows from the list's first visible
    // one take clicks.
    static constexpr int32_t kSettingsDialogState = 11;
    static constexpr int32_t kSettingsList = 430;
    static constexpr uint32_t kVisibleRowsBelow = 3;
    static constexpr int32_t kDefaultControlId = 492;
    static constexpr int32_t kSelectionPopup = 120;
    static constexpr int32_t kVolumeSwitchText = 749;
    static constexpr int32_t kVolumeOffImage = 557;
    static constexpr int32_t kVolumeOnImage = 558;

    CNavHandleSettingsControlCommands();

    // Version, object ID of the control.
    void ReadFromStream() override;
    void Do() override;
    // The control (not owned) and its object ID.
    void SetControl(CNavSettingsControl* control);

    CNavSettingsControl* GetControl() const { return control_; }
    int32_t GetObjectId() const { return objectId_; }

private:
    bool IsRowVisible(const CNavSettingsControl& control) const;
    void OpenSelectionPopup(CNavSettingsControl& control);
    void StepEntry(CNavSettingsControl& control);

    CNavSettingsControl* control_ = nullptr;
    int32_t objectId_ = 0;
};
