/*
 * Creates, starts and tears down three data components on request, each kept in a slot together
 * with its runner. Records travel from a receiver through a ServiceDelegate to the message
 * service, and rejected-service notices travel from the live receiver through a
 * SourceEventDelegate to the auxiliary component. The public methods and the destructor take the
 * lock, and the private helpers rely on it being held. On teardown the listeners come off first,
 * then the runner stops, then the slot is emptied.
 */
#include "engine/routing/server/TmcDataComponents.h"

#include <memory>
#include <new>
#include <utility>

#include "engine/tmc/rds/RdsFileReceiver.h"
#include "engine/tmc/rds/RdsReceiverBase.h"
#include "engine/tmc/rds/RdsStreamReceiver.h"
#include "engine/tmc/rds/TunerController.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"

namespace {

constexpr int kNoServiceOrComponent = 9;

// Hands every record of a receiver to the message service.
class ServiceDelegate final : public ListenerDelegate<const RdsTmcRecord*> {
public:
    explicit ServiceDelegate(TmcMessageService* service) : service_(service) {}
    void Detach() override {}
    void Invoke(const RdsTmcRecord* record) override {
        if (service_ != nullptr) service_->PutComponentData(record);
    }
    // The identity of the delegate: Unregister passes a temporary with the same service, not the
    // object that Register added.
    const void* GetTarget() const override { return service_; }

private:
    // Not owned. Release and SetMessageService take the delegate off its receiver while service_
    // still holds the service.
    TmcMessageService* service_;
};

// Passes the live component's rejected-service notice to the auxiliary component, which it
// keeps alive while a notification may still reach it.
class SourceEventDelegate final : public ListenerDelegate<TmcNoValue> {
public:
    explicit SourceEventDelegate(TmcComponentPtr auxiliary) : auxiliary_(std::move(auxiliary)) {}
    void Detach() override {}
    void Invoke(TmcNoValue) override {
        if (auxiliary_) auxiliary_->OnSourceEvent();
    }
    const void* GetTarget() const override { return auxiliary_.Get(); }

private:
    TmcComponentPtr auxiliary_;
};

template <class T>
TmcComponentPtr MakeComponent() {
    // If the memory for the object cannot be had, the result is an empty pointer, which Provide
    // and GetTmcAuxComponent test for.
    return TmcComponentPtr(new (std::nothrow) T());
}

// Null for a component of another type and also for an empty pointer, so Unregister can be called
// on an empty slot.
RdsReceiverBase* AsReceiver(const TmcComponentPtr& component) {
    return dynamic_cast<RdsReceiverBase*>(component.Get());
}

RdsStreamReceiver* AsStreamReceiver(const TmcComponentPtr& component) {
    return dynamic_cast<RdsStreamReceiver*>(component.Get());
}

}  // namespace

TmcDataComponents::Factories TmcDataComponents::DefaultFactories() {
    return Factories{&MakeComponent<RdsFileReceiver>, &MakeComponent<RdsStreamReceiver>,
                     &MakeComponent<TunerController>};
}

TmcDataComponents::TmcDataComponents(Factories factories) : factories_(std::move(factories)) {}

TmcDataComponents::~TmcDataComponents() {
    std::lock_guard guard(lock_);
    Release(replay_);
    Release(live_);
    Release(auxiliary_);
}

void TmcDataComponents::Register(const TmcComponentPtr& component) {
    // Without a service nothing is registered here; SetMessageService catches up on the existing
    // components once there is one.
    if (!component || !service_) return;
    // Records stamped with an older setting would be dropped as stale.
    if (service_->IsOpen()) component->SetReceiverSetting(service_->GetReceiverSetting());
    RdsReceiverBase* receiver = AsReceiver(component);
    if (receiver == nullptr) return;
    (void)receiver->MessageListeners().Add(std::make_unique<ServiceDelegate>(service_.Get()));
}

void TmcDataComponents::Unregister(const TmcComponentPtr& component) {
    RdsReceiverBase* receiver = AsReceiver(component);
    if (receiver == nullptr || !service_) return;
    receiver->MessageListeners().Remove(ServiceDelegate(service_.Get()));
}

void TmcDataComponents::ConnectAuxiliary() {
    RdsStreamReceiver* live = AsStreamReceiver(live_.component);
    if (live == nullptr || !auxiliary_.component) return;
    (void)live->SourceRejectedListeners().Add(std::make_unique<SourceEventDelegate>(auxiliary_.component));
}

void TmcDataComponents::DisconnectAuxiliary() {
    RdsStreamReceiver* live = AsStreamReceiver(live_.component);
    if (live == nullptr || !auxiliary_.component) return;
    live->SourceRejectedListeners().Remove(SourceEventDelegate(auxiliary_.component));
}

void TmcDataComponents::Release(Slot& slot) {
    if (!slot.component) return;
    // Has to run while both slots are still filled, since the receiver and the delegate's target
    // are found through them.
    if (&slot == &auxiliary_ || &slot == &live_) DisconnectAuxiliary();
    if (&slot != &auxiliary_) Unregister(slot.component);
    // The runner stops before its component is withdrawn and the slot lets go of it.
    slot.runner.Stop();
    (void)slot.runner.SetComponent(TmcComponentPtr());
    slot.component = TmcComponentPtr();
}

TmcComponentPtr TmcDataComponents::Provide(Slot& slot, const Factory& factory) {
    if (!slot.component) {
        TmcComponentPtr created = factory ? factory() : TmcComponentPtr();
        // A missing service is recorded as an error, yet the component is still created, started
        // and returned. A missing component leaves the slot empty, so the next call tries the
        // factory again.
        if (!created || !service_) {
            SetThreadErrorInfo(errc::kOnboardServer, kNoServiceOrComponent, 2, L"", L"", __LINE__);
        }
        if (!created) return TmcComponentPtr();
        slot.component = created;
        (void)slot.runner.SetComponent(created);
        // Registered before the runner starts, so that the service hears the records from the
        // first one on.
        Register(created);
        (void)slot.runner.Start();
    }
    return slot.component;
}

TmcComponentPtr TmcDataComponents::GetTmcReplayComponent() {
    std::lock_guard guard(lock_);
    Release(live_);
    Release(auxiliary_);
    return Provide(replay_, factories_.replay);
}

TmcComponentPtr TmcDataComponents::GetTmcLiveComponent() {
    std::lock_guard guard(lock_);
    Release(replay_);
    // Returning early keeps ConnectAuxiliary from adding another delegate for a pair that is
    // already connected.
    if (live_.component) return live_.component;
    TmcComponentPtr live = Provide(live_, factories_.live);
    ConnectAuxiliary();
    return live;
}

TmcComponentPtr TmcDataComponents::GetTmcAuxComponent() {
    std::lock_guard guard(lock_);
    if (!auxiliary_.component) {
        TmcComponentPtr created = factories_.auxiliary ? factories_.auxiliary() : TmcComponentPtr();
        if (!created) return TmcComponentPtr();
        auxiliary_.component = created;
        (void)auxiliary_.runner.SetComponent(created);
        (void)auxiliary_.runner.Start();
        // Whichever of the two components is made second sets up the connection; while the live
        // one is missing this does nothing.
        ConnectAuxiliary();
    }
    return auxiliary_.component;
}

void TmcDataComponents::SetMessageService(quor::RefCntPtr<TmcMessageService> service) {
    std::lock_guard guard(lock_);
    // Must come before the swap, because Unregister builds its delegate from service_ and would
    // otherwise look for the new service.
    Unregister(replay_.component);
    Unregister(live_.component);
    service_ = std::move(service);
    Register(replay_.component);
    Register(live_.component);
}
