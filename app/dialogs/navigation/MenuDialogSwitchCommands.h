#pragma once
// The switches of the target selection dialog's menu: the POI search dialog (4), the
// recent destinations (5) and the settings (11). Each runs the wait animation while it
// wires the dialog and stops it on every way out.
#include <cstdint>

#include "app/dialogs/navigation/CNavBaseSwitchDialogCommand.h"

class CNavSwitchToPoiSearchDialogCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 4;
    static constexpr int32_t kTargetInputMode = 3;
    // Marks the dialog variant that asks for a POI name at once.
    static constexpr int32_t kNameRequestObject = 115;
    static constexpr int32_t kSearchMode = 1;
    static constexpr uint32_t kPageSize = 15;

    CNavSwitchToPoiSearchDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId,
                                       const int32_t& triggerObjectId);
    void Do() override;

    int32_t GetTriggerObjectId() const { return triggerObjectId_; }

private:
    int32_t triggerObjectId_;
};

class CNavSwitchToRecentTargetsCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 5;
    static constexpr int32_t kTargetInputMode = 1;
    static constexpr int32_t kDialogObject = 320;
    static constexpr int32_t kList = 140;
    static constexpr int32_t kStartButton = 503;

    CNavSwitchToRecentTargetsCommand(const int32_t& oldDialogId, const int32_t& parentObjectId,
                                     const int32_t& triggerObjectId);
    // Object 320 missing ends it quietly; button 503 missing is logged and thrown.
    void Do() override;

    int32_t GetTriggerObjectId() const { return triggerObjectId_; }

private:
    void SetUpStartButton() const;

    int32_t triggerObjectId_;
};

class CNavSwitchToSettingsDialogCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 11;
    static constexpr int32_t kRootObject = 471;
    // Coming back from this dialog, the settings page is restored from the store.
    static constexpr int32_t kRestoringDialog = 55;

    CNavSwitchToSettingsDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId);
    // Object 471 missing is logged and thrown before any panel is added.
    void Do() override;
};
