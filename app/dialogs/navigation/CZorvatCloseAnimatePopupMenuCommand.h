#pragma once
// The device's popup menu closing: the popup closes as with CNavCloseAnimatePopupCommand;
// once it is closed the end command is queued and object A hides while object B shows in
// front.
#include <cstdint>

#include "app/dialogs/navigation/CNavCloseAnimatePopupCommand.h"

class CZorvatCloseAnimatePopupMenuCommand : public CNavCloseAnimatePopupCommand {
public:
    CZorvatCloseAnimatePopupMenuCommand() = default;
    // Takes the end command (may be null), which the destructor removes.
    CZorvatCloseAnimatePopupMenuCommand(int32_t objectAId, int32_t objectBId, int32_t popupId,
                                        int32_t fadeRectangleId, int32_t focusObjectId, CGUICommand* endCommand);
    ~CZorvatCloseAnimatePopupMenuCommand() override;

    // Version, object B, object A, end command, then the closing's whole stream.
    void ReadFromStream() override;
    // A popup missing after the closing's run logs and throws.
    void Do() override;

private:
    int32_t objectBId_ = 0;
    int32_t objectAId_ = 0;
    CGUICommand* endCommand_ = nullptr;
};
