#include "app/shell/CBaseFillerCmd.h"

#include "app/shell/CFillerUpdateRegistry.h"
#include "app/shell/CFormatter.h"
#include "app/shell/CommandRemoval.h"
#include "gui/framework/CGUI.h"

CBaseFillerCmd::CBaseFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter)
    : CGUICommand(0), formatter_(std::move(formatter)), targetId_(targetId) {}

CBaseFillerCmd::~CBaseFillerCmd() {
    // A filler deleted by anyone but the registry must not stay behind in its map or in a
    // service's event list.
    if (autoUpdate_) {
        if (CountedPtr<CFillerUpdateRegistry> registry = CFillerUpdateRegistry::GetInstance()) {
            registry->Unregister(this);
        }
    }
}

CGUIObject* CBaseFillerCmd::FindTarget(int32_t targetId) {
    CGUI* root = CGUI::GetInstance();
    return root ? root->GetObjectByID(targetId) : nullptr;
}

void CBaseFillerCmd::Do() {
    target_ = FindTarget(targetId_);
    if (target_ == nullptr) targetMissing_ = true;
    // An auto-updated filler with its target stays for the service's next event.
    if (autoUpdate_ && !targetMissing_) return;
    static_cast<void>(Finish());
}

bool CBaseFillerCmd::IsTargetPresent() {
    // Only a missing target is marked, so that fillers whose object survives a dialog
    // switch go on updating it.
    const bool present = FindTarget(targetId_) != nullptr;
    if (!present) targetMissing_ = true;
    return present;
}

int32_t CBaseFillerCmd::Finish() {
    if (CountedPtr<CFillerUpdateRegistry> registry = CFillerUpdateRegistry::GetInstance()) {
        registry->Unregister(this);
    }
    RemoveFromCommandHandler(this);
    return 0;
}
