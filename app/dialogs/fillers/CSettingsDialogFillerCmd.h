#pragma once
// Fills the scrollable list of a settings page with one settings control per row of the
// page, or refreshes the selections and grayed-out states of the rows it made.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CGUIObject;
class CNavScrollableList;
class CNavSettingsControl;
class CSettingsListEntry;
struct SettingsPageData;

class CSettingsDialogFillerCmd final : public CBaseFillerCmd {
public:
    static constexpr int32_t kList = 430;
    static constexpr int32_t kRowTemplateDialog = 127;
    // The switch row that follows the volume-zero flag.
    static constexpr int32_t kVolumeSwitchText = 749;
    static constexpr int32_t kPlainValueImage = 444;
    static constexpr int32_t kListOpenDuration = 100;

    CSettingsDialogFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);
    ~CSettingsDialogFillerCmd() override;
    void Do() override;

private:
    void Fill();
    void Refresh(CNavScrollableList& list, const SettingsPageData& data);
    void Build(CNavScrollableList& list, const SettingsPageData& data);
    // The control of row k, or a new one in a new row; null for a refill without row k.
    CNavSettingsControl* RowControl(CNavScrollableList& list, int32_t row, bool refill, CGUIObject*& newRow);
    void AddValues(CNavSettingsControl& control, const CSettingsListEntry& entry, const CGUIString& volumeSwitch);
    const CNavSettingsControl& Template();

    // Loaded on the first new row of a run, deleted at its end.
    std::unique_ptr<CGUIObject> templateDialog_;
    CNavSettingsControl* template_ = nullptr;
};
