#include "engine/routing/plan/RouteManagerImpl.h"

#include <new>

#include "engine/routing/plan/RoutePlanCoreLink.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/errors/DebugTrace.h"

RouteManagerImpl::RouteManagerImpl(const quor::IntfPtr<IRariDidCoreLink>& coreLink) : RariDidComponent(coreLink) {
    DebugTrace(L"Constructor RouteManagerImpl\n");
}

RouteManagerImpl::~RouteManagerImpl() { DebugTrace(L"Destructor RouteManagerImpl\n"); }

IRouteManagerPtr RouteManagerImpl::Create(const quor::IntfPtr<IRariDidCoreLink>& coreLink) {
    return quor::MakeIntfPtr<IRouteManager>(
        quor::RefCntPtr<RouteManagerImpl>(new (std::nothrow) RouteManagerImpl(coreLink)));
}

RoutePlanCoreLink* RouteManagerImpl::Link() const { return dynamic_cast<RoutePlanCoreLink*>(CoreLink().Get()); }

int RouteManagerImpl::GetCount() {
    RecursiveLockGuard guard(lock_);
    return static_cast<int>(stops_.size());
}

ITargetPtr RouteManagerImpl::GetAt(unsigned index) {
    RecursiveLockGuard guard(lock_);
    return index < stops_.size() ? stops_[index] : ITargetPtr();
}

bool RouteManagerImpl::Insert(ITargetPtr target, int position) {
    if (!target) return false;
    if (target->GetKind() == ITarget::kCurrentPosition && position > 0) return false;
    RecursiveLockGuard guard(lock_);
    size_t at = stops_.size();
    if (position != kAppend) {
        // Other negative positions name no place in the plan.
        if (position < 0 || static_cast<size_t>(position) > stops_.size()) return false;
        at = static_cast<size_t>(position);
    }
    stops_.insert(stops_.begin() + static_cast<std::ptrdiff_t>(at), std::move(target));
    ResetRoutes();
    ResetReached();
    description_.clear();
    modified_ = true;
    return true;
}

bool RouteManagerImpl::RemoveAt(unsigned index, bool reset) {
    RecursiveLockGuard guard(lock_);
    if (index >= stops_.size()) return false;
    stops_.erase(stops_.begin() + index);
    modified_ = true;
    if (reset) {
        ResetRoutes();
        ResetReached();
    }
    return true;
}

void RouteManagerImpl::Clear() {
    RecursiveLockGuard guard(lock_);
    modified_ = !stops_.empty();
    description_.clear();
    stops_.clear();
}

bool RouteManagerImpl::Move(unsigned index, int delta) {
    RecursiveLockGuard guard(lock_);
    const size_t count = stops_.size();
    // Unsigned on purpose: a step before the first target wraps and is refused.
    const unsigned to = index + static_cast<unsigned>(delta);
    if (delta == 0 || count < 2 || index >= count || to >= count) return false;
    if (stops_[index]->GetKind() == ITarget::kCurrentPosition) return false;
    ITargetPtr moved = std::move(stops_[index]);
    stops_.erase(stops_.begin() + index);
    stops_.insert(stops_.begin() + to, std::move(moved));
    ResetRoutes();
    ResetReached();
    modified_ = true;
    return true;
}

bool RouteManagerImpl::IsModified() {
    RecursiveLockGuard guard(lock_);
    return modified_;
}

int RouteManagerImpl::CurrentIndex() const {
    for (size_t i = 1; i < stops_.size(); ++i) {
        if (!stops_[i]->IsReached()) return static_cast<int>(i);
    }
    return -1;
}

bool RouteManagerImpl::GetCurrentTarget(ITargetPtr* out) {
    RecursiveLockGuard guard(lock_);
    const int current = CurrentIndex();
    if (out != nullptr) *out = current >= 0 ? stops_[current] : ITargetPtr();
    return current >= 0;
}

int RouteManagerImpl::GetCurrentIndex() {
    RecursiveLockGuard guard(lock_);
    return CurrentIndex();
}

bool RouteManagerImpl::SetReachedCount(unsigned count) {
    RecursiveLockGuard guard(lock_);
    if (count == 0 || count >= stops_.size()) return false;
    for (size_t i = 0; i < stops_.size(); ++i) stops_[i]->SetReached(i < count);
    return true;
}

bool RouteManagerImpl::GetNextTarget(ITargetPtr* out) {
    RecursiveLockGuard guard(lock_);
    const int current = CurrentIndex();
    const bool found = current >= 0 && static_cast<size_t>(current) + 1 < stops_.size();
    if (out != nullptr) *out = found ? stops_[current + 1] : ITargetPtr();
    return found;
}

void RouteManagerImpl::MarkCurrentReached() {
    RecursiveLockGuard guard(lock_);
    const int current = CurrentIndex();
    if (current >= 0) stops_[current]->SetReached(true);
}

void RouteManagerImpl::ResetReached() {
    RecursiveLockGuard guard(lock_);
    for (size_t i = 0; i < stops_.size(); ++i) stops_[i]->SetReached(i == 0);
}

void RouteManagerImpl::ResetRoutes() {
    RecursiveLockGuard guard(lock_);
    for (const ITargetPtr& stop : stops_) stop->ResetRoute();
}

int RouteManagerImpl::SumOfAll(LegValue value) {
    RecursiveLockGuard guard(lock_);
    int sum = 0;
    for (const ITargetPtr& stop : stops_) {
        const int leg = (stop.Get()->*value)();
        if (leg != -1) sum += leg;
    }
    return sum == 0 ? -1 : sum;
}

int RouteManagerImpl::SumAfterCurrent(LegValue value) {
    RecursiveLockGuard guard(lock_);
    const int current = CurrentIndex();
    if (current < 0) return 0;
    int sum = 0;
    for (size_t i = static_cast<size_t>(current) + 1; i < stops_.size(); ++i) {
        const int leg = (stops_[i].Get()->*value)();
        if (leg == -1) return 0;
        sum += leg;
    }
    return sum;
}

int RouteManagerImpl::GetTotalLength() { return SumOfAll(&ITarget::GetRouteLength); }
int RouteManagerImpl::GetTotalTime() { return SumOfAll(&ITarget::GetRouteTime); }
int RouteManagerImpl::GetLengthAfterCurrent() { return SumAfterCurrent(&ITarget::GetRouteLength); }
int RouteManagerImpl::GetTimeAfterCurrent() { return SumAfterCurrent(&ITarget::GetRouteTime); }

int RouteManagerImpl::GetStopCountAfterCurrent() {
    RecursiveLockGuard guard(lock_);
    const int current = CurrentIndex();
    return current < 0 ? 0 : static_cast<int>(stops_.size()) - 1 - current;
}

void RouteManagerImpl::GetRouteResultsAhead(std::vector<RouteResult>* out) {
    if (out == nullptr) return;
    out->clear();
    RecursiveLockGuard guard(lock_);
    const int current = CurrentIndex();
    if (current < 0) return;
    RouteResult leg;
    for (size_t i = static_cast<size_t>(current); i < stops_.size(); ++i) {
        stops_[i]->GetRouteResult(&leg);
        if (leg.status == RouteResult::kRouteAvailable) out->push_back(leg);
    }
}

std::wstring* RouteManagerImpl::GetDescription() {
    RecursiveLockGuard guard(lock_);
    return &description_;
}
