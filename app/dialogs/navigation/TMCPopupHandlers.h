#pragma once
// The traffic receiver's status popup (121) and the traffic information selection popup
// (123). The status popup's seek buttons make the tuner look for another station, its OK
// applies the traffic settings page and cancel restores it; the selection popup's OK makes
// the chosen information the one the traffic dialog lists. Dialog files name them under
// factory IDs 49 and 54.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavHandleTMCStatusPopupCmd : public CGUICommand {
public:
    static constexpr int32_t kPopupDialogId = 121;
    static constexpr int32_t kCancel = 1;
    static constexpr int32_t kOk = 2;

    CNavHandleTMCStatusPopupCmd() : CGUICommand(0) {}
    // The settings dialog is the one whose controls the popup's settings controls update.
    CNavHandleTMCStatusPopupCmd(int32_t action, int32_t settingsDialogId, int32_t fadeObjectId);

    // Version, action, settings dialog, fade object.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetAction() const { return action_; }
    int32_t GetSettingsDialogId() const { return settingsDialogId_; }
    int32_t GetFadeObjectId() const { return fadeObjectId_; }

private:
    void Run();
    void Close(CGUICommand* settingsCommand);

    int32_t action_ = 0;
    int32_t settingsDialogId_ = 0;
    int32_t fadeObjectId_ = 0;
};

class CNavHandleTMCInformationSelectionPopupCmd : public CGUICommand {
public:
    static constexpr int32_t kPopupDialogId = 123;
    static constexpr int32_t kOk = 1;
    static constexpr int32_t kClose = 2;

    CNavHandleTMCInformationSelectionPopupCmd() : CGUICommand(0) {}
    CNavHandleTMCInformationSelectionPopupCmd(int32_t action, int32_t fadeObjectId);

    // Version, action, fade object.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetAction() const { return action_; }
    int32_t GetFadeObjectId() const { return fadeObjectId_; }

private:
    void Run();

    int32_t action_ = 0;
    int32_t fadeObjectId_ = 0;
};
