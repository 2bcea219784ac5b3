#pragma once
// The device edition's traffic list (12) and traffic status (103), the name search with the
// on-screen keyboard (78) and the selection of a recent or favourite destination (89).
#include <cstdint>

#include "app/dialogs/navigation/CNavBaseSwitchDialogCommand.h"

class CGUICompositeObject;
class CGUIObject;

class CZorvatSwitchToTMCDialogCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 12;
    static constexpr int32_t kMessageList = 441;

    CZorvatSwitchToTMCDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId);
    void Do() override;
};

class CZorvatSwitchToTMCStatusDialogCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 103;
    static constexpr int32_t kStatusObject = 1105;
    static constexpr int32_t kDetailsObject = -5;
    // No table has a row for it yet: the switch logs and releases the input.
    static constexpr int32_t kDetailsDialog = 104;

    CZorvatSwitchToTMCStatusDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId);
    // A missing 1105 is logged and thrown; a missing -5 is logged and skipped.
    void Do() override;
};

class CZorvatSwitchToNameSearchDialogCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 78;
    static constexpr int32_t kDialogObject = 967;
    static constexpr int32_t kNameList = 124;
    static constexpr int32_t kStepButton = 936;
    static constexpr int32_t kSideButton = 1150;
    static constexpr int32_t kExtraObject = 937;

    CZorvatSwitchToNameSearchDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId,
                                           const int32_t& triggerObjectId);
    // A keyboard that cannot be loaded and a missing step button are logged and thrown.
    void Do() override;

    int32_t GetTriggerObjectId() const { return triggerObjectId_; }

private:
    void Wire(CGUICompositeObject& dialog);

    int32_t triggerObjectId_;
};

class CZorvatSwitchToRecentTargetsSelectionDialogCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 89;
    static constexpr int32_t kListContainer = 1106;
    static constexpr int32_t kBackButton = 321;
    static constexpr int32_t kList = 1107;

    CZorvatSwitchToRecentTargetsSelectionDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId,
                                                       const int32_t& triggerObjectId);
    // A missing 1106 is logged and thrown; a missing input label is logged and skipped.
    void Do() override;

    int32_t GetTriggerObjectId() const { return triggerObjectId_; }
    bool IsRecentTargetsMode() const { return recentMode_; }
    // 8, or the later of the two destination menus on the dialog state stack above it.
    static int32_t BackTarget();

private:
    int32_t triggerObjectId_;
    int32_t originDialogId_;
    bool recentMode_;
};

namespace devicekeyboard {
// Loads the keyboard dialog (128) with the device layouts 71, 73 and 72 into the host; a
// keyboard that cannot be had logs the message and throws.
CGUIObject* AddKeyboard(CGUICompositeObject& host, const char* missingMessage);
}  // namespace devicekeyboard
