#pragma once
// The GPS wait box's button command: stops the box's GPS updates, then hands on the action
// that waited for a position when a fix was found, or drops it when the user ended the box.
#include <cstdint>
#include <vector>

#include "gui/framework/CGUICommand.h"

class CWaitForGPSFillerCmd;

class CNavCheckGPSSignalDoneCmd : public CGUICommand {
public:
    static constexpr int32_t kPopupObject = 562;
    static constexpr int32_t kMapViewObject = 22;

    // The owner command (may be null) is handed on or dropped once.
    explicit CNavCheckGPSSignalDoneCmd(CGUICommand* owner);
    // An owner never handed on (the box went without a run of this command) goes too; the
    // watcher is told, so that it never reaches this command again.
    ~CNavCheckGPSSignalDoneCmd() override;
    void Do() override;

    void SetGPSFound() { gpsFound_ = true; }
    bool IsGPSFound() const { return gpsFound_; }
    CGUICommand* GetOwner() const { return owner_; }
    // The fillers that watch the GPS for this box; each side tells the other when it goes.
    void AddWatcher(CWaitForGPSFillerCmd* watcher);
    void RemoveWatcher(CWaitForGPSFillerCmd* watcher);

private:
    CGUICommand* owner_;
    std::vector<CWaitForGPSFillerCmd*> watchers_;
    bool gpsFound_ = false;
};
