#include "app/shell/controller/CDemoIdleTimer.h"

#include <mutex>
#include <new>

#include "app/shell/CGeneralHelper.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/states/CDialogStateStack.h"
#include "engine/routing/component/IRouting.h"
#include "foundation/settings/SettingsStore.h"
#include "gui/framework/CGUI.h"
#include "libs/hwabstraction/DeviceInfo.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "platform/time/Clock.h"

namespace {

std::mutex g_timerMutex;
CountedPtr<CDemoIdleTimer> g_timer;
CDemoIdleTimer::CoreQuery g_coreQuery;

CDemoIdleTimer::CoreState QueryCoreFacade() {
    CDemoIdleTimer::CoreState state;
    RariDidCoreImpl::Ptr core = RariDidCoreImpl::GetInstance();
    if (!core || !core->IsOpen()) return state;
    state.open = true;
    quor::IntfPtr<IRouting> routing = core->GetRouting(true);
    state.routeActive = routing && routing->IsRouteActive();
    return state;
}

CDemoIdleTimer::CoreState QueryCore() {
    CDemoIdleTimer::CoreQuery query;
    {
        std::lock_guard<std::mutex> guard(g_timerMutex);
        query = g_coreQuery;
    }
    return query ? query() : QueryCoreFacade();
}

// A missing map control, or one whose mode cannot be asked, is not in the calculation view.
bool MapInRouteCalculationView() {
    CGUI* root = CGUI::GetInstance();
    CGUIObject* map = root ? root->GetObjectByID(CDemoIdleTimer::kMapControlId) : nullptr;
    if (map == nullptr || !upper::navMapGetMapMode.IsFilled()) return false;
    return upper::navMapGetMapMode.Call(map) == CDemoIdleTimer::kRouteCalculationMapMode;
}

}  // namespace

uint32_t GetTickCountMs() { return platform::GetTickCount(); }

CountedPtr<CDemoIdleTimer> CDemoIdleTimer::GetInstance() {
    std::lock_guard<std::mutex> guard(g_timerMutex);
    if (!g_timer) g_timer = CountedPtr<CDemoIdleTimer>(new (std::nothrow) CDemoIdleTimer());
    return g_timer;
}

void CDemoIdleTimer::ReleaseInstance() {
    CountedPtr<CDemoIdleTimer> last;
    std::lock_guard<std::mutex> guard(g_timerMutex);
    last = std::move(g_timer);
}

void CDemoIdleTimer::SetCoreQuery(CoreQuery query) {
    std::lock_guard<std::mutex> guard(g_timerMutex);
    g_coreQuery = std::move(query);
}

CDemoIdleTimer::CDemoIdleTimer() : startTick_(GetTickCountMs()), lastTick_(startTick_) {}

CDemoIdleTimer::~CDemoIdleTimer() = default;

void CDemoIdleTimer::RestartIdlePeriod() {
    startTick_ = GetTickCountMs();
    lastTick_ = startTick_;
}

void CDemoIdleTimer::Reset() {
    autoRunStarted_ = false;
    RestartIdlePeriod();
}

void CDemoIdleTimer::SetTimeout(const uint32_t& milliseconds) { timeoutMs_ = milliseconds; }

void CDemoIdleTimer::SetDemoModeActive(bool active) {
    demoActive_ = active;
    if (!active) Reset();
}

void CDemoIdleTimer::Tick(uint32_t now) {
    if (IsBlocked()) return;
    lastTick_ = now;
    // Unsigned difference: a wrap of the tick count is harmless.
    if (autoRunStarted_ || lastTick_ - startTick_ <= timeoutMs_) return;
    if (IsAutoRunEnabled()) {
        autoRunStarted_ = true;
        StartDemo();
    } else {
        Reset();
    }
}

bool CDemoIdleTimer::IsBlocked() {
    const CoreState core = QueryCore();
    // Closed core: the idle period keeps its start, so time spent closed counts.
    if (!core.open) return true;
    if (core.routeActive || MapInRouteCalculationView()) {
        RestartIdlePeriod();
        return true;
    }
    return demoActive_;
}

void CDemoIdleTimer::StartDemo() {
    const int32_t switchType = GetDeviceType() == 1 ? kDemoSwitchTypeDevice1 : kDemoSwitchType;
    CGUICommand* command =
        upper::zorvatSwitchDialogCommand.Create(dialogstack::CurrentType(), switchType, 0, nullptr, true);
    if (command != nullptr) CGeneralHelper::GetInstance().ExecuteOnce(command);
}

bool CDemoIdleTimer::IsAutoRunEnabled() {
    bool on = false;
    CountedPtr<SettingsStore> settings = SettingsStore::GetInstance();
    return settings && settings->GetBool(SettingsStore::kUserSettings, kAutoRunKey, on) && on;
}
