#pragma once
// Watches the GPS for the GPS wait box (562): once there is a fix it marks the done command
// and presses the box's button for the user, so that the waiting action goes on.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CNavCheckGPSSignalDoneCmd;

class CWaitForGPSFillerCmd : public CBaseFillerCmd {
public:
    // The done command (may be null) is the box's and is not owned.
    CWaitForGPSFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter, CNavCheckGPSSignalDoneCmd* done);
    ~CWaitForGPSFillerCmd() override;
    void Do() override;

    // The done command goes (with its box): this filler ends at its next run, and never
    // presses the button of a later box with the same ID.
    void ForgetDoneCommand(CNavCheckGPSSignalDoneCmd* done);

    CNavCheckGPSSignalDoneCmd* GetDoneCommand() const { return done_; }

private:
    void Check();

    CNavCheckGPSSignalDoneCmd* done_;
    bool doneGone_ = false;
};
