/*
 * Polls the GPS status on each run and, once the state counts as a fix, marks the done command and
 * queues the command of the box's button. The filler registers as a watcher of the done command,
 * which reports its own end through ForgetDoneCommand. From then on Do only finishes the filler
 * and no longer looks at the GPS.
 */
#include "app/dialogs/fillers/CWaitForGPSFillerCmd.h"

#include "app/dialogs/fillers/FillerFailure.h"
#include "app/dialogs/navigation/CNavCheckGPSSignalDoneCmd.h"
#include "app/shell/CFormatter.h"
#include "app/shell/controller/CStatusGPSFormatter.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICompositeObject.h"

namespace {

CGUIObject* GpsWaitChild(CGUIObject* object, int32_t index) {
    auto* composite = dynamic_cast<CGUICompositeObject*>(object);
    return composite ? composite->GetChild(index) : nullptr;
}

}  // namespace

CWaitForGPSFillerCmd::CWaitForGPSFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter,
                                           CNavCheckGPSSignalDoneCmd* done)
    : CBaseFillerCmd(objectId, std::move(formatter)), done_(done) {
    if (done_ != nullptr) done_->AddWatcher(this);
}

CWaitForGPSFillerCmd::~CWaitForGPSFillerCmd() {
    if (done_ != nullptr) done_->RemoveWatcher(this);
}

void CWaitForGPSFillerCmd::ForgetDoneCommand(CNavCheckGPSSignalDoneCmd* done) {
    if (done != done_) return;
    done_ = nullptr;
    // Kept apart from a null done_, which is also valid from construction: such a filler goes on
    // checking, while this flag ends it.
    doneGone_ = true;
}

void CWaitForGPSFillerCmd::Do() {
    if (doneGone_) {
        static_cast<void>(Finish());
        return;
    }
    fillers::RunLogged("CWaitForGPSFillerCmd::Do: Caught an exception. Something bad happened.\n", [this] { Check(); });
}

void CWaitForGPSFillerCmd::Check() {
    CBaseFillerCmd::Do();
    if (GetTarget() == nullptr || GetFormatter() == nullptr) return;
    StatusGPSRecord status;
    if (!GetFormatter()->GetData(status) || !CStatusGPSFormatter::IsFix(status.state)) return;
    // The box's button: child 0 of child 0 of its child 2.
    auto* button = dynamic_cast<CGUIButton*>(GpsWaitChild(GpsWaitChild(GpsWaitChild(GetTarget(), 2), 0), 0));
    // Tested before the mark is set, so that without a button neither step happens and a later run
    // can try again.
    if (button == nullptr) return;
    if (done_ != nullptr) done_->SetGPSFound();
    fillers::Queue(button->GetCommand());
}
