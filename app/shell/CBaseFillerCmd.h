#pragma once
// The base of every filler command: it owns its formatter, finds its target object by ID
// at each run and decides whether it ends after the run or stays for automatic updates.
// A derived Do calls this Do first, then works with the target and the formatter.
#include <cstdint>
#include <memory>

#include "gui/framework/CGUICommand.h"

class CFormatter;
class CGUIObject;

class CBaseFillerCmd : public CGUICommand {
public:
    CBaseFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter);
    // Deletes the formatter. A filler still registered for updates leaves the registry too.
    ~CBaseFillerCmd() override;

    void Do() override;

    int32_t GetTargetID() const { return targetId_; }
    CFormatter* GetFormatter() const { return formatter_.get(); }
    void SetAutoUpdate(bool on) { autoUpdate_ = on; }
    bool IsAutoUpdate() const { return autoUpdate_; }
    // Whether the target object exists now; a missing one marks the target as missing.
    bool IsTargetPresent();
    // Leaves the registry and the command handler (deleted after the current run).
    int32_t Finish();

protected:
    // The object found by the last Do; valid only during that Do.
    CGUIObject* GetTarget() const { return target_; }
    bool IsTargetMissing() const { return targetMissing_; }

private:
    static CGUIObject* FindTarget(int32_t targetId);

    std::unique_ptr<CFormatter> formatter_;
    CGUIObject* target_ = nullptr;
    int32_t targetId_;
    bool autoUpdate_ = false;
    bool targetMissing_ = false;  // never cleared once set
};
