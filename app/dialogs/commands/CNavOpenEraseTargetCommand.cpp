#include "app/dialogs/commands/CNavOpenEraseTargetCommand.h"

#include "app/controls/animated/CNavAnimatedPopup.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/containers/CNavRollMenu.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/shell/CEnableInputCmd.h"

namespace mc = mapcommands;

namespace {

constexpr int32_t kOpenEraseSelectedPopup = 143;
constexpr int32_t kOpenEraseAllPopup = 334;
constexpr int32_t kOpenEraseCheckedPopup = 335;

}  // namespace

void CNavOpenEraseTargetCommand::ReadFromStream() {
    ReadControlVersion("CNavOpenEraseTargetCommand::ReadFromStream");
    optionsButtonId_ = ReadControlInt();
    noButtonId_ = ReadControlInt();
    rollMenuId_ = ReadControlInt();
    unused_ = ReadControlInt();
    CNavOpenAnimatePopupCommand::ReadFromStream();
}

void CNavOpenEraseTargetCommand::Do() {
    try {
        Step();
    } catch (...) {
        // Otherwise the input stays blocked and the failing run repeats on every pass.
        SetExecuteOnce(true);
        started_ = false;
        mc::RunOnce(new CEnableInputCmd());
        throw;
    }
}

void CNavOpenEraseTargetCommand::Step() {
    if (!started_) {
        Start();
        return;
    }
    if (rollMenu_ != nullptr && rollMenu_->IsClosed()) Finish();
}

void CNavOpenEraseTargetCommand::Start() {
    started_ = true;
    SetExecuteOnce(false);
    CGUIObject* options = mc::Find(optionsButtonId_);
    if (options == nullptr) mc::Fail("CNavOpenEraseTargetCommand::Do: the options button pointer is NULL.\n");
    mc::Click(*options);
    if (rollMenu_ == nullptr) {
        rollMenu_ = dynamic_cast<CNavRollMenu*>(mc::Find(rollMenuId_));
        if (rollMenu_ == nullptr) mc::Fail("CNavOpenEraseTargetCommand::Do: the roll menu pointer is NULL.\n");
        rollMenu_->Close();
    }
    CNavOpenAnimatePopupCommand::Do();
    // The popup command ends its own runs once the popup is open; this one waits for the menu.
    SetExecuteOnce(false);
}

void CNavOpenEraseTargetCommand::Finish() {
    if (FindPopup() == nullptr) mc::Fail("CNavOpenEraseTargetCommand::Do: the animated pop-up pointer is NULL.\n");
    started_ = false;
    SetExecuteOnce(true);
    const int32_t popupId = GetPopupId();
    if (popupId != kOpenEraseSelectedPopup && popupId != kOpenEraseAllPopup && popupId != kOpenEraseCheckedPopup) {
        mc::Fail("CNavOpenEraseTargetCommand::Do: Invalid Animated Popup.\n");
    }
    CGUIObject* no = mc::Find(noButtonId_);
    if (no == nullptr) mc::Fail("CNavOpenEraseTargetCommand::Do: Could not find the 'No' button.\n");
    static_cast<void>(no->RequestFocus());
    mc::RunOnce(new CEnableInputCmd());
}
