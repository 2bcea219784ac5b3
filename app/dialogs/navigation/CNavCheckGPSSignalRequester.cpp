#include "app/dialogs/navigation/CNavCheckGPSSignalRequester.h"

#include <memory>

#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/dialogs/fillers/CWaitForGPSFillerCmd.h"
#include "app/dialogs/navigation/CNavCheckGPSSignalDoneCmd.h"
#include "app/formatters/base/ControllerUpdates.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/controller/CStatusGPSFormatter.h"

CNavCheckGPSSignalRequester::CNavCheckGPSSignalRequester(CGUICommand* owner)
    : CMessageBoxRequester(kMessageTextId, kButtonTextId, new CNavCheckGPSSignalDoneCmd(owner), true),
      done_(static_cast<CNavCheckGPSSignalDoneCmd*>(GetLeftCommand())) {
    popupObjectId_ = kPopupObject;
}

void CNavCheckGPSSignalRequester::Do() {
    if (animationsteps::Find(kPopupObject) != nullptr) {
        EndUnshown();
        return;
    }
    CMessageBoxRequester::Do();
    if (GetPopup() == nullptr) return;
    // The box closes by itself once the GPS has a fix.
    auto* wait = new CWaitForGPSFillerCmd(kPopupObject, std::make_unique<CStatusGPSFormatter>(), done_);
    QueueCommand(new CStatusGPSUpdateCmd(wait));
}
