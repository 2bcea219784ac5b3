#include "app/dialogs/navigation/CNavCheckGPSSignalDoneCmd.h"

#include <algorithm>
#include <utility>

#include "app/dialogs/fillers/CWaitForGPSFillerCmd.h"
#include "app/formatters/map/MapViewCommands.h"
#include "app/shell/CStopFillerUpdatesCmd.h"
#include "app/shell/CommandRemoval.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUICompositeObject.h"

namespace {

// Neither it nor a parent grayed out, invisible or disabled. The GUI root (no parent) is
// the screen's container, built disabled; its flag says nothing about the map screen.
bool IsActiveUpToTheRoot(CGUIObject* object) {
    for (CGUIObject* at = object; at != nullptr && at->GetParent() != nullptr; at = at->GetParent()) {
        if (!at->IsUsable()) return false;
    }
    return true;
}

}  // namespace

CNavCheckGPSSignalDoneCmd::CNavCheckGPSSignalDoneCmd(CGUICommand* owner) : CGUICommand(0), owner_(owner) {}

CNavCheckGPSSignalDoneCmd::~CNavCheckGPSSignalDoneCmd() {
    const std::vector<CWaitForGPSFillerCmd*> watchers = std::move(watchers_);
    for (CWaitForGPSFillerCmd* watcher : watchers) watcher->ForgetDoneCommand(this);
    if (owner_ != nullptr) RemoveFromCommandHandler(owner_);
}

void CNavCheckGPSSignalDoneCmd::AddWatcher(CWaitForGPSFillerCmd* watcher) {
    if (std::find(watchers_.begin(), watchers_.end(), watcher) == watchers_.end()) watchers_.push_back(watcher);
}

void CNavCheckGPSSignalDoneCmd::RemoveWatcher(CWaitForGPSFillerCmd* watcher) {
    watchers_.erase(std::remove(watchers_.begin(), watchers_.end(), watcher), watchers_.end());
}

void CNavCheckGPSSignalDoneCmd::Do() {
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    if (handler == nullptr) return;
    static_cast<void>(handler->AddCommand(new CStopFillerUpdatesCmd(kPopupObject)));
    // A second press (or a fix after the press) finds the owner handed on already.
    CGUICommand* owner = owner_;
    owner_ = nullptr;
    if (owner != nullptr) {
        if (gpsFound_) {
            static_cast<void>(handler->AddCommand(owner));
        } else {
            handler->RemoveCommand(owner);
        }
    }
    CGUI* root = CGUI::GetInstance();
    CGUIObject* mapView = root ? root->GetObjectByID(kMapViewObject) : nullptr;
    if (mapView != nullptr && !IsActiveUpToTheRoot(mapView)) static_cast<void>(handler->AddCommand(new CAdjustMapViewCmd(0)));
}
