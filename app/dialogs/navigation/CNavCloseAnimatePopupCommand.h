#pragma once
// Closes an animated popup: blocks input, shrinks the popup and fades out behind it; once
// the popup is closed the dialog below gets its input back (modal stack or enabled flags),
// the focus goes to the focus object (else to the first object that takes it), and the
// follow-up and a CEnableInputCmd are queued.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavAnimatedPopup;

class CNavCloseAnimatePopupCommand : public CGUICommand {
public:
    // For the factory: no popup, no follow-up; the stream sets them.
    CNavCloseAnimatePopupCommand() = default;
    // Take the follow-up (may be null), which the destructor removes. Focus object 0: none.
    CNavCloseAnimatePopupCommand(int32_t popupId, int32_t fadeRectangleId, int32_t focusObjectId,
                                 CGUICommand* followUp);
    // A popup with an ID is looked up by it at every run; one without is kept itself.
    CNavCloseAnimatePopupCommand(CNavAnimatedPopup* popup, int32_t fadeRectangleId, int32_t focusObjectId,
                                 CGUICommand* followUp);
    ~CNavCloseAnimatePopupCommand() override;

    // Version, popup, fade rectangle, focus object, follow-up command.
    void ReadFromStream() override;
    void Do() override;
    int32_t GetPopupId() const { return popupId_; }
    CGUICommand* GetFollowUp() const { return followUp_; }

protected:
    // The stored popup, else the one with the popup ID; none when missing.
    CNavAnimatedPopup* FindPopup() const;

private:
    void Step(CNavAnimatedPopup& popup);
    void Finish(CNavAnimatedPopup& popup);

    int32_t popupId_ = 0;
    CNavAnimatedPopup* popup_ = nullptr;
    int32_t fadeRectangleId_ = 0;
    int32_t focusObjectId_ = 0;
    CGUICommand* followUp_ = nullptr;
    bool started_ = false;
};
