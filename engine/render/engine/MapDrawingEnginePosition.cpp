// Position-driven view control: every N-th valid position goes to the drawing thread,
// which applies the installed view controllers and draws when they moved the view.
#include "engine/render/engine/DrawRequest.h"
#include "engine/render/engine/IMapDrawingSite.h"
#include "engine/render/engine/MapDrawingEngine.h"
#include "engine/render/engine/MapOverlays.h"
#include "engine/render/engine/ViewController.h"

namespace {

// Controller kinds of the factory.
constexpr int kNorthUpKind = 0;
constexpr int kHeadingUpKind = 1;
// The zoom, follow and position-watch slots each take one kind: slot + 1.
constexpr int kSlotKindOffset = 1;

// Operations of SetController.
constexpr int kInstall = 0;
constexpr int kRemove = 1;
constexpr int kOrientationNone = 2;

}  // namespace

bool MapDrawingEngine::InitControllers() {
    RecursiveLockGuard state(stateLock_);
    controllersReady_ = true;
    autoZoom_ = DefaultAutoZoomTable();
    SetController(kOrientationSlot, kOrientationNone);
    SetController(kFollowSlot, kRemove);
    SetController(kZoomSlot, kRemove);
    SetController(kPositionWatchSlot, kRemove);
    return true;
}

void MapDrawingEngine::InstallController(int slot, int kind) {
    controllers_[slot] = MakeViewController(*this, kind, perspective_);
}

void MapDrawingEngine::RenewController(int slot) {
    if (controllers_[slot] && controllers_[slot]->RenewOnModeChange()) {
        controllers_[slot] = nullptr;
        InstallController(slot, slot + kSlotKindOffset);
    }
}

void MapDrawingEngine::SetController(int slot, int operation) {
    RecursiveLockGuard state(stateLock_);
    if (!controllersReady_ || slot < 0 || slot >= kControllerSlots) return;
    if (slot == kOrientationSlot) {
        if (operation == kInstall) InstallController(slot, kNorthUpKind);
        if (operation == kRemove) InstallController(slot, kHeadingUpKind);
        if (operation == kOrientationNone) controllers_[slot] = nullptr;
        return;
    }
    if (operation == kInstall && !controllers_[slot]) InstallController(slot, slot + kSlotKindOffset);
    if (operation == kRemove) controllers_[slot] = nullptr;
}

ViewControllerPtr MapDrawingEngine::GetController(int slot) {
    RecursiveLockGuard state(stateLock_);
    return slot >= 0 && slot < kControllerSlots ? controllers_[slot] : ViewControllerPtr();
}

bool MapDrawingEngine::SetAutoZoomTable(const AutoZoomTable& table) {
    RecursiveLockGuard state(stateLock_);
    autoZoom_ = table;
    return !autoZoom_.empty();
}

bool MapDrawingEngine::ApplyViewControllers(const DrawRequest& request) {
    if (!request.IsValid()) return false;
    bool changed = false;
    for (int slot = 0; slot < kControllerSlots; ++slot) {
        RecursiveLockGuard state(stateLock_);
        if (controllers_[slot] && controllers_[slot]->Apply(request)) changed = true;
    }
    return changed;
}

bool MapDrawingEngine::CheckRedraw() {
    PositionInfo record;
    if (site_ == nullptr || !site_->GetCurrentPosition(record)) return false;
    return ApplyViewControllers(PositionDrawRequest(record));
}

void MapDrawingEngine::OnPosition(const PositionInfo& record) {
    // The drawing thread reads the route section and the countdown too: both change under
    // the state lock.
    RecursiveLockGuard state(stateLock_);
    if (routeOverlay_) routeOverlay_->OnPosition(record);
    if (!thread_) return;
    if (redrawCountdown_-- == 1) {
        thread_->PostRequest(record);
        thread_->Wake(false);
        redrawCountdown_ = redrawInterval_;
    }
}

bool MapDrawingEngine::SetPositionRedrawInterval(int interval) {
    // Below 1 no position would ever reach the thread again.
    if (interval < 1) return false;
    if (interval > 1 && animated_) SetAnimatedDrawing(false);
    RecursiveLockGuard state(stateLock_);
    redrawInterval_ = interval;
    redrawCountdown_ = 1;
    return true;
}

void MapDrawingEngine::SetAnimatedDrawing(bool on) {
    if (on == animated_) return;
    if (on) static_cast<void>(SetPositionRedrawInterval(1));
    StopThread();
    RecursiveLockGuard state(stateLock_);
    // The new thread has drawn nothing: the view's frame is owed, else it waits for a change.
    if (CreateDrawingThread(on)) thread_->OweFrame();
    animated_ = on;
}

bool MapDrawingEngine::CreateDrawingThread(bool animated) {
    RecursiveLockGuard state(stateLock_);
    thread_ = std::make_unique<DrawingThread>(*this, animated);
    PositionInfo record;
    if (site_ != nullptr) static_cast<void>(site_->GetCurrentPosition(record));
    thread_->PostRequest(record);
    return thread_->Start(DrawingThread::kPriority);
}
