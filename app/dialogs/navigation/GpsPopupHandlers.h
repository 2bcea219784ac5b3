#pragma once
// The GPS status popup (124): initialising binds the receiver data filler and wires close and
// save-position; saving the position makes it the last destination and opens the
// save-destination popup in the GPS popup's place. The device edition's variant has its own
// close action and keeps the status objects of the topmost dialog in front. Dialog files
// name them under factory IDs 36 and (device edition) 115.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

// Both editions stream and guard the same way; only the actions differ.
class GpsPopupHandlerBase : public CGUICommand {
public:
    static constexpr int32_t kPopupDialogId = 124;

    // Version, action, fade object.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetAction() const { return action_; }
    int32_t GetFadeObjectId() const { return fadeObjectId_; }

protected:
    GpsPopupHandlerBase(const char* className, int32_t action, int32_t fadeObjectId)
        : CGUICommand(0), className_(className), action_(action), fadeObjectId_(fadeObjectId) {}

    virtual void Run() = 0;

    const char* className_;
    int32_t action_;
    int32_t fadeObjectId_;
};

class CNavHandleGPSPopupCmd : public GpsPopupHandlerBase {
public:
    CNavHandleGPSPopupCmd() : CNavHandleGPSPopupCmd(0, 0) {}
    CNavHandleGPSPopupCmd(int32_t action, int32_t fadeObjectId)
        : GpsPopupHandlerBase("CNavHandleGPSPopupCmd", action, fadeObjectId) {}

private:
    void Run() override;
};

class CZorvatHandleGPSPopupCmd : public GpsPopupHandlerBase {
public:
    CZorvatHandleGPSPopupCmd() : CZorvatHandleGPSPopupCmd(0, 0) {}
    CZorvatHandleGPSPopupCmd(int32_t action, int32_t fadeObjectId)
        : GpsPopupHandlerBase("CZorvatHandleGPSPopupCmd", action, fadeObjectId) {}

private:
    void Run() override;
};
