#pragma once
// The device's popup menu opening: the popup opens as with CNavOpenAnimatePopupCommand
// (never modal), object A hides and object B shows in front at the start, and once the
// popup is fully open B is enabled and focussable and the end command is queued.
#include <cstdint>

#include "app/dialogs/navigation/CNavOpenAnimatePopupCommand.h"

class CZorvatOpenAnimatePopupMenuCommand : public CNavOpenAnimatePopupCommand {
public:
    CZorvatOpenAnimatePopupMenuCommand() = default;
    // Takes the end command (may be null), which the destructor removes.
    CZorvatOpenAnimatePopupMenuCommand(int32_t objectAId, int32_t objectBId, int32_t popupId, int32_t fadeRectangleId,
                                       CGUICommand* endCommand);
    ~CZorvatOpenAnimatePopupMenuCommand() override;

    // Version, object B, object A, end command, then the opening's whole stream.
    void ReadFromStream() override;
    void Do() override;

private:
    int32_t objectBId_ = 0;
    int32_t objectAId_ = 0;
    CGUICommand* endCommand_ = nullptr;
    bool started_ = false;
};
