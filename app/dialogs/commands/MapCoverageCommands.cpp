#include "app/dialogs/commands/MapCoverageCommands.h"

#include <mutex>
#include <new>
#include <utility>

#include "app/dialogs/commands/CMessageBoxRequester.h"
#include "app/dialogs/commands/CNavLoadPopupCmd.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "app/shell/controller/MapBounds.h"
#include "app/shell/states/CDialogStateStack.h"
#include "engine/routing/position/IGPSManager.h"
#include "foundation/geo/GeoRect.h"
#include "gui/framework/CGUIObject.h"
#include "navcore/core/RariDidCoreImpl.h"

namespace mc = mapcommands;

namespace {

// The GPS manager's position listeners.
class GpsManagerFeed final : public MapCoveragePositionFeed {
public:
    bool Add(const void* owner, Callback callback) override {
        quor::IntfPtr<IGPSManager> gps = Gps();
        return gps && gps->GetPositionListeners().AddCall(owner, std::move(callback));
    }
    void Remove(const void* owner) override {
        if (quor::IntfPtr<IGPSManager> gps = Gps()) {
            gps->GetPositionListeners().RemoveTarget(owner);
            gps->GetPositionListeners().AwaitNotifications();
        }
    }
    bool IsMapChanging() override {
        quor::IntfPtr<IGPSManager> gps = Gps();
        return gps && gps->IsMapChanging();
    }

private:
    static quor::IntfPtr<IGPSManager> Gps() {
        RariDidCoreImpl::Ptr core = RariDidCoreImpl::GetInstance();
        return core ? core->GetGPSManager(false) : quor::IntfPtr<IGPSManager>();
    }
};

std::mutex g_feedLock;
std::shared_ptr<MapCoveragePositionFeed> g_feed;

std::shared_ptr<MapCoveragePositionFeed> CurrentFeed() {
    std::lock_guard<std::mutex> guard(g_feedLock);
    if (g_feed) return g_feed;
    return std::make_shared<GpsManagerFeed>();
}

// GUI thread only.
CNavMapCoverageListener* g_watch = nullptr;

void FreeWatch() {
    CNavMapCoverageListener* watch = std::exchange(g_watch, nullptr);
    delete watch;
}

}  // namespace

void SetMapCoveragePositionFeed(std::shared_ptr<MapCoveragePositionFeed> feed) {
    std::lock_guard<std::mutex> guard(g_feedLock);
    g_feed = std::move(feed);
}

CNavMapCoverageListener::CNavMapCoverageListener(std::shared_ptr<MapCoveragePositionFeed> feed)
    : feed_(std::move(feed)) {
    registered_ = feed_ && feed_->Add(this, [this](const quor::IntfPtr<IGPSPosition>& position) {
        OnPositionUpdate(position);
    });
}

CNavMapCoverageListener::~CNavMapCoverageListener() { Unregister(); }

void CNavMapCoverageListener::Unregister() {
    if (!registered_) return;
    registered_ = false;
    feed_->Remove(this);
}

bool CNavMapCoverageListener::IsMapChanging() { return feed_ && feed_->IsMapChanging(); }

bool CNavMapCoverageListener::TakeHandOver() { return handedOver_.exchange(false); }

void CNavMapCoverageListener::OnPositionUpdate(const quor::IntfPtr<IGPSPosition>& position) {
    if (handedOver_.load() || !position) return;
    const GPSPositionData* data = position.Get()->GetData();
    const bool valid = data != nullptr && data->quality > -1.0f;
    fixValid_.store(valid);
    if (!valid) return;
    if (IsMapChanging()) return;
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    const GeoRect bounds = controller ? controller->Core().GetMapBounds() : GeoRect{};
    const float x = data->longitude, y = data->latitude;
    const bool outside = !IsInsideMapBounds(bounds, x, y);
    outsideMap_.store(outside);
    if (x == 0.0f || y == 0.0f || !outside) return;
    // One notice only; the dialogs are looked at on the GUI thread.
    if (handedOver_.exchange(true)) return;
    if (CGUICommand* notice = new (std::nothrow) CNavMapCoverageNoticeCmd(this)) {
        CGeneralHelper::GetInstance().ExecuteOnce(notice);
    } else {
        handedOver_.store(false);
    }
}

CNavMapCoverageCheckCmd::~CNavMapCoverageCheckCmd() {
    RemoveFromCommandHandler(std::exchange(followUp_, nullptr));
}

void CNavMapCoverageCheckCmd::Do() {
    // A second confirmation of the disclaimer keeps the one watch.
    if (g_watch == nullptr) {
        auto* watch = new CNavMapCoverageListener(CurrentFeed());
        if (watch->IsRegistered()) {
            g_watch = watch;
        } else {
            delete watch;
        }
    }
    if (followUp_ != nullptr) mc::Queue(followUp_);
}

CNavMapCoverageListener* CNavMapCoverageCheckCmd::GetInstalledWatch() { return g_watch; }

void CNavMapCoverageCheckCmd::RemoveInstalledWatch() { FreeWatch(); }

void CNavMapCoverageNoticeCmd::Do() {
    // A watch freed since the notice was queued.
    if (listener_ == nullptr || listener_ != g_watch) return;
    if (listener_->IsMapChanging()) {
        listener_->TakeHandOver();
        return;
    }
    listener_->Unregister();
    try {
        Offer();
    } catch (...) {
        mc::LogError("CNavMapCoverageNoticeCmd::Do: Caught an exception.\n");
    }
    // Nothing refers to the watch any more.
    FreeWatch();
}

void CNavMapCoverageNoticeCmd::Offer() {
    const int32_t type = CDialogStateStack::GetInstance() ? CDialogStateStack::GetInstance()->GetCurrentType() : 0;
    const int32_t root = CMyGUI::GetDialogObjectHandle(type);
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    const bool demoRunning = controller && controller->IsDemoRunning();
    CGUIObject* demoButton = mc::Find(kDemoButton);
    const bool suppressed = demoButton != nullptr && !demoButton->IsInvisible();
    if (!demoRunning && !suppressed) {
        auto* settings = new CNavLoadPopupCmd(kSettingsPopup, root, 0, false,
                                              upper::navHandleSettingsPopupCmdFor.Create(0, 0, 0));
        mc::Queue(new CMessageBoxRequester(kMessageText, kLeftText, nullptr, kRightText, settings, true));
    }
}
