#pragma once
// The GPS status popup (124): initialising binds the receiver data filler and wires close and
// save-position; saving the position makes it the last destination and opens the
// save-destination popup in the GPS popup's place. The device edition's variant has its own
// close action and keeps the status objects of the topmost dialog in front. Dialog files
// name them under factory IDs 36 and (device edition) 115.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavHandleGPSPopupCmd : public CGUICommand {
public:
    static constexpr int32_t kPopupDialogId = 124;

    CNavHandleGPSPopupCmd() : CGUICommand(0) {}
    CNavHandleGPSPopupCmd(int32_t action, int32_t fadeObjectId);

    // Version, action, fade object.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetAction() const { return action_; }
    int32_t GetFadeObjectId() const { return fadeObjectId_; }

private:
    void Run();

    int32_t action_ = 0;
    int32_t fadeObjectId_ = 0;
};

class CZorvatHandleGPSPopupCmd : public CGUICommand {
public:
    static constexpr int32_t kPopupDialogId = 124;

    CZorvatHandleGPSPopupCmd() : CGUICommand(0) {}
    CZorvatHandleGPSPopupCmd(int32_t action, int32_t fadeObjectId);

    // Version, action, fade object.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetAction() const { return action_; }
    int32_t GetFadeObjectId() const { return fadeObjectId_; }

private:
    void Run();

    int32_t action_ = 0;
    int32_t fadeObjectId_ = 0;
};
