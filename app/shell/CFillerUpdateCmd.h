#pragma once
// The base of the update commands: run once, it puts its filler into the filler-update
// registry under its service handle, marks it auto-updated and removes itself. A derived
// Do calls this Do first and, when IsRegistered, adds the filler to its service's list;
// the handler deletes the running command only after that Do has returned.
#include <memory>

#include "gui/framework/CGUICommand.h"

class CBaseFillerCmd;
class UpdateServiceHandle;

class CFillerUpdateCmd : public CGUICommand {
public:
    // The filler is not owned: the command handler owns it.
    explicit CFillerUpdateCmd(CBaseFillerCmd* filler);
    // Deletes the service handle.
    ~CFillerUpdateCmd() override;

    void Do() override;

    CBaseFillerCmd* GetFiller() const { return filler_; }
    // True once this command's Do has newly registered the filler.
    bool IsRegistered() const { return registered_; }

protected:
    // Set by the derived constructor; a null handle makes Do only remove the command.
    void SetServiceHandle(std::unique_ptr<UpdateServiceHandle> handle);
    // Null when the derived constructor found no service.
    UpdateServiceHandle* GetServiceHandle() const { return handle_.get(); }

private:
    CBaseFillerCmd* filler_;
    bool registered_ = false;
    std::unique_ptr<UpdateServiceHandle> handle_;
};
