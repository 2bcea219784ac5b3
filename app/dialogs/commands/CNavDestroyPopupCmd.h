#pragma once
// Closes a popup with its animation, deletes it (and, when asked, the on-screen keyboard
// dialog) once it is closed, then queues the follow-up. A popup that is not on screen ends
// the command at once, without the follow-up. Dialog files name it under factory ID 35.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavDestroyPopupCmd : public CGUICommand {
public:
    // For the factory; the stream sets the rest.
    CNavDestroyPopupCmd() : CGUICommand(0) {}
    // The follow-up (may be null) is owned: the destructor takes it off the command handler.
    CNavDestroyPopupCmd(int32_t popupDialogId, int32_t fadeRectangleId, bool destroyKeyboard, CGUICommand* followUp);
    ~CNavDestroyPopupCmd() override;

    // Version, popup dialog, fade rectangle, "DestroyKeyboard", follow-up command.
    void ReadFromStream() override;
    void Do() override;
    void StartCloseAnimation();
    // Deletes the popup and, with DestroyKeyboard, the keyboard dialog; missing ones are skipped.
    void DestroyPopup();

    int32_t GetPopupDialogId() const { return popupDialogId_; }
    int32_t GetFadeRectangleId() const { return fadeRectangleId_; }
    bool DestroysKeyboard() const { return destroyKeyboard_; }
    CGUICommand* GetFollowUp() const { return followUp_; }

private:
    void Step();
    void ReleaseCloseCommand();

    int32_t popupDialogId_ = 0;
    int32_t fadeRectangleId_ = 0;
    bool destroyKeyboard_ = false;
    CGUICommand* followUp_ = nullptr;
    bool started_ = false;
    CGUICommand* close_ = nullptr;
};
