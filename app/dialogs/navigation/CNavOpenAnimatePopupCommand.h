#pragma once
// Opens an animated popup: blocks input, starts the popup's growth and the fade behind it,
// puts both in front and makes the dialog below inert (disabled, or the popup modal); once
// the popup is fully open it queues its follow-up and a CEnableInputCmd that ends the block.
// A run while the popup is opening or open waits for the open state without restarting it.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavAnimatedPopup;

class CNavOpenAnimatePopupCommand : public CGUICommand {
public:
    // For the factory: no popup, no follow-up; the stream sets them.
    CNavOpenAnimatePopupCommand() = default;
    // Take the follow-up (may be null); the destructor removes it only with removeFollowUp.
    CNavOpenAnimatePopupCommand(int32_t popupId, int32_t fadeRectangleId, CGUICommand* followUp, bool removeFollowUp);
    // A popup with an ID is looked up by it at every run; one without is kept itself.
    CNavOpenAnimatePopupCommand(CNavAnimatedPopup* popup, int32_t fadeRectangleId, CGUICommand* followUp,
                                bool removeFollowUp);
    ~CNavOpenAnimatePopupCommand() override;

    // Version, popup, fade rectangle, modal, remove-follow-up, follow-up command.
    void ReadFromStream() override;
    void Do() override;
    // Modal: the popup goes on the modal-dialog stack instead of disabling its parent.
    void SetModalDialog(bool modal) { modal_ = modal; }
    int32_t GetPopupId() const { return popupId_; }

protected:
    // The stored popup, else the one with the popup ID; none when missing.
    CNavAnimatedPopup* FindPopup() const;

private:
    void Step(CNavAnimatedPopup& popup);
    void StartOpening(CNavAnimatedPopup& popup);

    int32_t popupId_ = 0;
    CNavAnimatedPopup* popup_ = nullptr;
    int32_t fadeRectangleId_ = 0;
    bool modal_ = false;
    bool removeFollowUp_ = false;
    CGUICommand* followUp_ = nullptr;
    // Set while an opening this command started holds the popup on the modal stack.
    bool madeModal_ = false;
};
