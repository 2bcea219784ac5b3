#include "app/shell/CFillerUpdateCmd.h"

#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CFillerUpdateRegistry.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/UpdateServiceHandle.h"

CFillerUpdateCmd::CFillerUpdateCmd(CBaseFillerCmd* filler) : CGUICommand(0), filler_(filler) {}

CFillerUpdateCmd::~CFillerUpdateCmd() = default;

void CFillerUpdateCmd::SetServiceHandle(std::unique_ptr<UpdateServiceHandle> handle) {
    handle_ = std::move(handle);
}

void CFillerUpdateCmd::Do() {
    if (handle_ != nullptr) {
        CountedPtr<CFillerUpdateRegistry> registry = CFillerUpdateRegistry::GetInstance();
        if (registry && registry->Register(filler_, handle_->Clone())) {
            filler_->SetAutoUpdate(true);
            registered_ = true;
        }
    }
    RemoveFromCommandHandler(this);
}
