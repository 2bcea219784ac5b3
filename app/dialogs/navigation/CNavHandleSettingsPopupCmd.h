#pragma once
// The settings value popup (119): under the title of the settings button that opened it, the
// values of one settings page; OK applies the page, cancel restores it. Every action first
// wires OK and cancel again. Dialog files name it under factory ID 44; the settings and map
// commands make it in code as the follow-up of the popup's load.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavHandleSettingsPopupCmd : public CGUICommand {
public:
    static constexpr int32_t kPopupDialogId = 119;
    static constexpr int32_t kCancel = 4;
    static constexpr int32_t kOk = 5;

    CNavHandleSettingsPopupCmd() : CGUICommand(0) {}
    // Pressed button 0: none, no title is written.
    CNavHandleSettingsPopupCmd(int32_t pressedButtonId, int32_t action, int32_t fadeObjectId);

    // Version, pressed button, action, fade object.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetPressedButtonId() const { return pressedButtonId_; }
    int32_t GetAction() const { return action_; }
    int32_t GetFadeObjectId() const { return fadeObjectId_; }
    // The settings page list kind that actions 0 to 3 fill (1, 4, 2, 3); 0 for other actions.
    static int32_t ListKindOf(int32_t action);

private:
    void Run();

    int32_t pressedButtonId_ = 0;
    int32_t action_ = 0;
    int32_t fadeObjectId_ = 0;
};
