#pragma once
// The confirming button of an address book's erase popup: erases the selected entry (335,
// 143) or all entries (334), gives the address book its input back and closes the popup,
// refilling the list of the address book dialogs 134 and 320 afterwards.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavCloseEraseTargetCommand final : public CGUICommand {
public:
    CNavCloseEraseTargetCommand() : CGUICommand(0) {}
    CNavCloseEraseTargetCommand(int32_t popupId, int32_t fadeRectangleId, int32_t dialogId, int32_t checkObjectId,
                                int32_t targetObjectId)
        : CGUICommand(0),
          popupId_(popupId),
          fadeRectangleId_(fadeRectangleId),
          dialogId_(dialogId),
          checkObjectId_(checkObjectId),
          targetObjectId_(targetObjectId) {}

    // Version, popup, fade rectangle, dialog, check object, target object.
    void ReadFromStream() override;
    // A dialog that is not there ends the command; the popup stays open then.
    void Do() override;

private:
    int32_t popupId_ = 0;
    int32_t fadeRectangleId_ = 0;
    int32_t dialogId_ = 0;
    int32_t checkObjectId_ = 0;
    int32_t targetObjectId_ = 0;
};

// Refills an address book dialog (134 or 320) with its list filler when it runs: the
// dialog's own filler while the command handler still holds it, else a new one where the
// dialog can make one.
class CNavRefillAddressbookCmd final : public CGUICommand {
public:
    explicit CNavRefillAddressbookCmd(int32_t dialogId) : CGUICommand(0), dialogId_(dialogId) {}
    void Do() override;
    int32_t GetDialogId() const { return dialogId_; }

private:
    int32_t dialogId_;
};
