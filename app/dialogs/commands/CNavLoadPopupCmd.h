#pragma once
// Loads a popup dialog into a parent composite (and, when asked, the on-screen keyboard
// beside it), opens it with its animation and, once it is fully open, queues the follow-up.
// It stays in the working queue while the popup opens; a second queueing meanwhile goes on
// with the running sequence. Dialog files name it under factory ID 34.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CGUIObject;

class CNavLoadPopupCmd : public CGUICommand {
public:
    static constexpr int32_t kKeyboardDialogId = 128;
    static constexpr int32_t kFastAccessPopupId = 77;

    // For the factory; the stream sets the rest.
    CNavLoadPopupCmd() : CGUICommand(0) {}
    // The follow-up (may be null) is owned: the destructor takes it off the command handler.
    CNavLoadPopupCmd(int32_t popupDialogId, int32_t parentObjectId, int32_t fadeRectangleId, bool loadKeyboard,
                     CGUICommand* followUp);
    ~CNavLoadPopupCmd() override;

    // Version, popup dialog, parent object, fade rectangle, "LoadKeyboard", "SetModalDialog",
    // follow-up command.
    void ReadFromStream() override;
    void Do() override;
    // Loads the popup (and keyboard) into the parent; throws on failure.
    void LoadPopup();
    void StartOpenAnimation();
    void SetModalDialog(bool modal) { modal_ = modal; }

    int32_t GetPopupDialogId() const { return popupDialogId_; }
    int32_t GetParentObjectId() const { return parentObjectId_; }
    int32_t GetFadeRectangleId() const { return fadeRectangleId_; }
    bool LoadsKeyboard() const { return loadKeyboard_; }
    bool IsModal() const { return modal_; }
    CGUICommand* GetFollowUp() const { return followUp_; }
    bool IsStarted() const { return started_; }

private:
    void Step();
    void QueueFastAccessCommands();
    void ReleaseOpenCommand();

    int32_t popupDialogId_ = 0;
    int32_t parentObjectId_ = 0;
    int32_t fadeRectangleId_ = 0;
    bool loadKeyboard_ = false;
    CGUICommand* followUp_ = nullptr;
    bool started_ = false;
    CGUICommand* open_ = nullptr;
    bool raised_ = false;
    bool modal_ = false;
};
