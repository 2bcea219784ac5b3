#pragma once
// The save-destination popup (111): initialising wires cancel and OK, OK stores the
// destination the kind names (the dialog the popup was opened from) as a favourite under the
// typed name and closes the popup; action 2 refreshes the address book afterwards.
// Dialog files name it under factory ID 40.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavHandleSaveTargetPopupCmd : public CGUICommand {
public:
    static constexpr int32_t kPopupDialogId = 111;

    CNavHandleSaveTargetPopupCmd() : CGUICommand(0) {}
    CNavHandleSaveTargetPopupCmd(int32_t action, int32_t kind, int32_t fadeObjectId, bool destroyKeyboard,
                                 bool storeSelectedEntry = false, bool routeStop = false, bool replaceEntry = false);

    // Version, action, kind, fade object, "DestroyKeyboard".
    void ReadFromStream() override;
    void Do() override;

    int32_t GetAction() const { return action_; }
    int32_t GetKind() const { return kind_; }
    int32_t GetFadeObjectId() const { return fadeObjectId_; }
    bool DestroysKeyboard() const { return destroyKeyboard_; }
    bool StoresSelectedEntry() const { return storeSelectedEntry_; }
    bool StoresRouteStop() const { return routeStop_; }
    bool ReplacesEntry() const { return replaceEntry_; }

private:
    void InitializeDialog();
    void SaveDestination();
    void ExecuteAddressbookFillerCmd();

    int32_t action_ = 0;
    int32_t kind_ = 0;
    int32_t fadeObjectId_ = 0;
    bool destroyKeyboard_ = false;
    bool storeSelectedEntry_ = false;
    bool routeStop_ = false;
    bool replaceEntry_ = false;
};
